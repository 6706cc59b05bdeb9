/*
 * Runs the tutorial's life from scene creation to its end. Creation switches to the tutorial
 * profile, a delayed setup follows, and `Begin` opens the tutorial either by itself or when the
 * scene calls it. Finishing and skipping both record the progress and switch the profile back
 * before they report the event.
 */
#include "game/missions/tutorial/IngameTutorial.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

// The tutorial state and the tutorial profile change together, so that neither is left on without
// the other.
void SetInTutorial(bool in) {
    StateKeeper::Instance().SetOnTutorial(in);
    ContainerPlayers::UseTutorialPlayer(in);
}

}  // namespace

void IngameTutorial::Describe(Type<IngameTutorial>& type) {
    // Before anything reads the current profile.
    type.Order(-45)
        .Field<&IngameTutorial::onSetup>()
        .Field<&IngameTutorial::onStart>()
        .Field<&IngameTutorial::onFinished>()
        .Field<&IngameTutorial::actionEvents>()
        .Field<&IngameTutorial::beginOnStart>()
        .Field<&IngameTutorial::waitBeforeStart>()
        .Operation("Begin", &IngameTutorial::Begin)
        .Operation("Finished", &IngameTutorial::Finished);
}
TALVORAN_COMPONENT(IngameTutorial);

void IngameTutorial::Created() {
    SetInTutorial(true);
    instance = this;
}

void IngameTutorial::Started() {
    // `onSetup` comes before `onStart`, even when both follow in the same call.
    CallAfter("Setup", waitBeforeStart, [this] {
        onSetup();
        if (beginOnStart) Begin();
    });
}

void IngameTutorial::Begin() {
    onStart();
    GameEventsManager::Instance().TutorialBegin();
}

void IngameTutorial::Finished() {
    TutorialProgress::MarkFinished();
    // Leaves the tutorial profile first, so listeners to `onFinished` already run outside the
    // tutorial.
    SetInTutorial(false);
    onFinished();
    GameEventsManager::Instance().TutorialComplete();
}

void IngameTutorial::PlayerSkipedTutorial() {
    TutorialProgress::MarkSkipped();
    SetInTutorial(false);
    // Progress is recorded even when no tutorial exists; only the report needs one, for the name
    // of the step that was left.
    if (instance) GameEventsManager::Instance().TutorialAbandoned(instance->actionEvents->GetCurrentStateName());
}

}  // namespace talvoran
