/*
 * Turns button events into scene changes. An index is looked up in `sceneNames` and goes on as a
 * name, which is loaded in the background or at once as `runAsync` says.
 */
#include "game/menus/kit/SceneNavigation.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/menus/kit/LoadingScreen.h"

namespace talvoran {

void SceneNavigation::Describe(Type<SceneNavigation>& type) {
    type.Field<&SceneNavigation::sceneNames>()
        .Field<&SceneNavigation::runAsync>()
        .Operation("GoToScene", [](SceneNavigation& self, int index) { self.GoToScene(index); })
        .Operation("GoToScene", [](SceneNavigation& self, std::string scene) { self.GoToScene(scene); })
        .Operation("GoToTitle", &SceneNavigation::GoToTitle);
}
TALVORAN_COMPONENT(SceneNavigation);

void SceneNavigation::GoToScene(int index) {
    // An index outside the list does nothing.
    if (sceneNames.HasIndex(index)) GoToScene(sceneNames[index]);
}

void SceneNavigation::GoToScene(const std::string& scene) {
    if (runAsync)
        Scenes::LoadAsync(scene);
    else
        Scenes::Load(scene);
}

// Goes through the loading screen's lock-time load, whatever `runAsync` says.
void SceneNavigation::GoToTitle() { LoadingScreen::Instance().LoadSceneLockTime(StateKeeper::TitleScreenName); }

}  // namespace talvoran
