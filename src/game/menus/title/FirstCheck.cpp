/*
 * Runs the start-up as one chain of routines that Boot awaits in turn, moving the progress bar on
 * as it goes. The login is started first and runs beside the quality and text steps; LoadProfiles
 * then waits for its result. Profiles must be loaded before LoadTitle, since a scene requested in
 * place of the title needs a selected player to receive its mission.
 */
#include "game/menus/title/FirstCheck.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/StateKeeper.h"
#include "game/app/parts/ProgressBar.h"
#include "game/content/GameContentController.h"
#include "game/core/ApplicationUtils.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/profiles/ProfilePanel.h"
#include "game/presentation/quality/QualitySettingsController.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/events/GPlay.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

using namespace Corvane::Core;

namespace {

/// Does what the menus would have done on the way to a scene: chooses the mission that is flown there, or the first.
void ChooseMissionFor(const std::string& scene) {
    const Content& content = *GameContentController::GetContent();
    Player& player = *ContainerPlayers::CurrentSelected();
    using Mode = StateKeeper::gameMode;
    // The order decides between modes that share a scene: campaigns are searched first, so their
    // mission wins over one in survival.
    const std::pair<Mode, const List<Ref<Campaign>>&> modes[] = {{Mode::CAMPAIGN, content.campaigns},
                                                                 {Mode::SURVIVAL, content.survivals},
                                                                 {Mode::FREE_FLIGHT, content.freeFlights},
                                                                 {Mode::LANDING, content.landing}};
    for (const auto& [mode, campaigns] : modes) {
        for (const Ref<Campaign>& campaign : campaigns) {
            for (const Ref<MissionRecord>& mission : campaign->GetMissionsList()) {
                // With no mission selected yet, the first one found is taken whatever its scene,
                // so the player has one even if nothing matches. After that only a match gets
                // through: if the third mission flies the scene, the first is chosen, the second
                // skipped, and the third replaces the first and ends the search.
                if (player.SelectedMission() && mission->scene != scene) continue;
                StateKeeper::Instance().SetGameMode(mode);
                player.ChoosedCampaign(*campaign);
                player.SetNextMission(*mission);
                if (mission->scene == scene) return;
            }
        }
    }
}

}  // namespace

void FirstCheck::Describe(Type<FirstCheck>& type) {
    type.Field<&FirstCheck::progressBar>().Field<&FirstCheck::loadingText>().Field<&FirstCheck::profileRecovery>();
}
TALVORAN_COMPONENT(FirstCheck);

void FirstCheck::Show(float progress, const std::string& status) {
    progressBar->Begin(progress);
    loadingText->text = status;
}

Routine FirstCheck::Boot() {
    GameEventsManager& events = GameEventsManager::Instance();
    ConnectionChecker::Instance();
    GPlay::Instance().Login({}, {}, false);

    Show(0, "Initiliazing Talvoran!");
    co_await Seconds(1);

    QualitySettingsController::InitializeQualitySettings();
    Show(0.1f, "Defining Quality...");
    co_await Seconds(0.2f);

    Show(0.13f, "Loading localizations...");
    const Routine texts =
        TaskExtensions::ToRoutine(Localization::SetupAsync(ApplicationUtils::QuitCancellationToken()));
    co_await texts;
    if (std::exchange(*firstStart, false)) events.OpenedGame();

    Show(0.15f, "Setup games data...");
    LoadingScreen::Instance().Setup();
    progressBar->Begin(0.2f);
    co_await Seconds(0.5f);
    progressBar->Begin(0.25f);
    co_await Seconds(0.5f);

    co_await LoadProfiles();
    co_await LoadTitle();
}

Routine FirstCheck::LoadProfiles() {
    GPlay& services = GPlay::Instance();
    Show(0.3f, "Google Play Games checking logging...");
    // This wait has no time limit, so a login has to set the flag when it fails as well, or the
    // start-up stays here.
    co_await Until([&] { return services.IsLogginCompleted; });
    co_await Seconds(0.5f);

    bool fromPreferences = false;
    if (services.IsLogged()) {
        loadingText->text = "Google Play Games Logged...";
        services.InitialSaveDataFetch();
        // The cloud gets five seconds of real time: with the clock at 12 now, the loop gives up at
        // about 17 and loading goes on.
        const double giveUpAt = Time::Real() + 5;
        while (!services.IsCompletedCloudSave && Time::Real() < giveUpAt) co_await NextFrame();
        fromPreferences = StateKeeper::Instance().IsFirstRunVer2022;
        if (fromPreferences) {
            loadingText->text = "First time running...";
            // The panel is up only while it offers profiles that the account kept; the local service keeps none.
            while (profileRecovery && profileRecovery->WaitingForChoose()) co_await NextFrame();
            // Only a successful recovery clears the flag; without a recovery panel, or with
            // nothing recovered, it reaches LoadAllPlayerSaves as true.
            if (profileRecovery && profileRecovery->RecoverFromCloud()) fromPreferences = false;
        }
    } else {
        loadingText->text = "Reading Saves...";
    }
    ContainerPlayers::LoadAllPlayerSaves(fromPreferences);
    co_await Seconds(0.2f);
}

Routine FirstCheck::LoadTitle() {
    const std::string scene = requestedScene->empty() ? StateKeeper::TitleScreenName : *requestedScene;
    if (scene != StateKeeper::TitleScreenName) ChooseMissionFor(scene);
    const auto load = Scenes::LoadAsync(scene);
    load->allowActivation = false;
    Show(0.5f, "Loading menu scene....");
    while (!load->isDone) {
        load->allowActivation = load->progress >= 0.9f;
        // Half of the bar is already used, so the load fills the rest: a progress of 0.4 shows as
        // 0.5 + 0.2 = 0.7. From 0.9 on the scene may activate, and the bar goes straight to 1.
        progressBar->Begin(load->allowActivation ? 1 : 0.5f + 0.5f * load->progress);
        co_await NextFrame();
    }
}

}  // namespace talvoran
