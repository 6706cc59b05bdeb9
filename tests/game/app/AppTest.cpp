/*
 * Runs the application's shared services inside a booted game: stored settings, text tables, the
 * loading overlay, fades, dialogs and the lifetime of assets. The cases write their own
 * preferences, tables or scenes first, then boot or open a scene, and let frames pass until the
 * effect can be seen. Several of these services outlive a scene or change the global time scale,
 * so the order of opening, pausing and running frames is part of what is tested.
 */
#include "engine/render/TextureStorage.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/StateKeeper.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/localization/L8nText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/kit/WindowMessage.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/presentation/quality/QualitySettingsController.h"
#include "game/profile/ContainerPlayers.h"
#include "support/Game.h"
#include "support/Probe.h"

namespace talvoran {

namespace {

using PlayApp = Game;

// Each value is out of range for its setting. The file is written before the restart so that the
// new start reads it.
TEST_F(PlayApp, OddStoredSettingsAreHarmless) {
    WriteDataFile("prefs.json",
                  R"({"soundOn": 2, "ControlType": 5, "Quality": 9, "SlotSelected": -4, "language": "xx"})");
    Restart();
    Boot();
    EXPECT_FALSE(StateKeeper::Instance().soundOn);
    EXPECT_EQ(StateKeeper::Instance().mmcontrol, MovementControl::TouchPad);
    EXPECT_EQ(ContainerPlayers::SlotSelected(), 0);
    EXPECT_EQ(LanguageManager::Instance().GetLanguage().code, "en-US");
    EXPECT_EQ(Localization::GlobalStr("MENU_ON"), "On");
    using QualitySettingsController::LevelFor;
    // The second number alone can lower the level: 1299 gives Medium although the first is higher
    // than in the High case.
    EXPECT_TRUE(LevelFor(1499, 2000) == Quality::Low && LevelFor(3000, 1299) == Quality::Medium &&
                LevelFor(2500, 1300) == Quality::High);
}

TEST_F(PlayApp, TablesFallBackAndABrokenOneIsLoggedOnce) {
    // A has English alone and B German alone. With German chosen, A falls back to "one", B gives
    // "zwei", and C, which is in no table, gives its own message.
    WriteContent("text/ZV-GStrings-UTF8XML.xml",
                 "<s><MENU_THIS_LANGUAGE><en-US>E</en-US><de>D</de></MENU_THIS_LANGUAGE><A><en-US>one</en-US></"
                 "A><B><de>zwei</de></B></s>");
    // The repeated key spoils the whole table, so even the first Jet has no text afterwards.
    WriteContent("text/AirpDescrStr.csv", "key;en-US\nJet;a\nJet;b\n");
    Preferences::SetString("language", "de");
    ExpectError("\"Jet\" stands twice");
    OpenYaml();
    // Nothing waits for this task; the four frames below give it time to finish.
    Corvane::Core::TaskExtensions::Forget(Localization::SetupAsync({}));
    RunFrames(4);
    EXPECT_EQ(Localization::GlobalStr("A") + Localization::GlobalStr("B") + Localization::GlobalStr("C"),
              "onezwei[!] Key not found: C");
    EXPECT_EQ(Localization::AirpStr("Jet") + Localization::AirpStr("Jet"),
              "[!]String Key not found[!][!]String Key not found[!]");
    EXPECT_EQ(Logged("stands twice"), 1);

    // The blank line and the row without a key are skipped, spaces around header names, quotes and
    // the backslash are dropped, and the fourth cell has no column. Two rows remain, and SHORT has
    // no German cell.
    const StringTable csv =
        CSVReader::ReadAndParse("key ; en-US;de\n\n;skipped\nHELLO;\"Hello\";Hal\\lo;surplus\nSHORT;x");
    EXPECT_EQ(*csv.TextOf("HELLO", "en-US") + *csv.TextOf("HELLO", "de"), "HelloHallo");
    EXPECT_TRUE(csv.Count() == 2 && !csv.TextOf("SHORT", "de"));
    EXPECT_THROW(XmlLangReader::ReadAndParseResourceAsync("Missing").Result(), std::out_of_range);
}

TEST_F(PlayApp, TheFoundationsComponentsAllRun) {
    BootInto("test/Foundation");
    Run(1s);
    EXPECT_TRUE(Shows("LOADING!"));
    EXPECT_TRUE(Shows("Tip: Off"));
    EXPECT_TRUE(Shows("[ZV] Invoking event for: auto_buy_weapons"));
    EXPECT_EQ(Find<L8nTextMeshWrapped>("Sign").text(), "the quick \nbrown fox ");
    EXPECT_FALSE(ReadDataFile("testfile1.dat").empty());
    EXPECT_EQ(Named("Preloader").ChildCount(), 1);
    EXPECT_TRUE(Named("Usual").IsActive());

    // Set before the scene is opened again, because the choice between Usual and Patched is made
    // for the new scene.
    Device::SetGraphics("Mali-400 MP");
    Open("test/Foundation");
    RunFrames();
    EXPECT_TRUE(!Named("Usual").IsActive() && Named("Patched").IsActive());
    Device::SetGraphics("");
}

TEST_F(PlayApp, ALoadBegunWhileTheOverlayHidesFinishesEvenInAPause) {
    for (const char* name : {"scenes/First.yaml", "scenes/Second.yaml"}) WriteContent(name, "objects: []");
    BootInto("First");
    // Time stands still from here to the end, so the overlay must not depend on scaled time to
    // appear, load or hide.
    Time::SetScale(0);
    // This reference is used across scene changes, which works because the overlay outlives the
    // scenes.
    LoadingScreen& overlay = LoadingScreen::Instance();
    EXPECT_FALSE(Shows("Loading")) << "the overlay waits clear for a load";
    overlay.LoadScene("Second");
    ASSERT_TRUE(RunUntil([this] { return bool(Shows("Loading")); }, 1s)) << "the overlay covers the load";
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Second"; }, 3s));
    RunFrames(3);
    overlay.LoadGameplayScene("First");
    RunFrames();
    // Asked for one frame after the load of First. The later request decides where the game ends
    // up.
    overlay.LoadSceneLockTime("Second");
    EXPECT_TRUE(overlay.IsSwitchingScene());
    ASSERT_TRUE(RunUntil([&] { return !overlay.Owner().IsActive(); }, 5s));
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_FALSE(overlay.IsSwitchingScene());
}

TEST_F(PlayApp, TheOverlaysBackdropIsOnTheDeviceOnlyAroundALoad) {
    for (const char* name : {"scenes/First.yaml", "scenes/Second.yaml"}) WriteContent(name, "objects: []");
    BootInto("First");
    // Draws each frame off screen, so that pictures in view get their chance to reach the device.
    beforeEachFrame = [this] { OffScreenWindow().DrawFrame(); };
    LoadingScreen& overlay = LoadingScreen::Instance();
    const Texture::Storage& backdrop = overlay.panelImg->picture->GetStorage();
    RunFrames(5);
    EXPECT_FALSE(backdrop.uploaded) << "a scene between loads does not hold it";
    overlay.LoadScene("Second");
    ASSERT_TRUE(RunUntil([&] { return backdrop.uploaded; }, 1s)) << "a load shows it";
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == "Second" && !overlay.Owner().IsActive(); }, 5s));
    RunFrames(5);
    EXPECT_FALSE(backdrop.uploaded) << "and lets it go after";
}

TEST_F(PlayApp, TheHoldAfterALoadRestoresOnlyItsOwnTimeScale) {
    const std::string scene = "[{components: {HideSlowdownAfterLoading: {waitFrames: 10}}}]";
    OpenYaml(scene);
    RunFrames(10);
    // The hold lasts for all ten frames and ends with the eleventh.
    EXPECT_LT(Time::Scale(), 0.001);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);

    OpenYaml(scene);
    RunFrames(2);
    // Leaving the scene in the middle of the hold must give the time scale back.
    OpenYaml();
    EXPECT_EQ(Time::Scale(), 1);

    OpenYaml(scene);
    RunFrames(2);
    // Something else pauses during the hold. When the ten frames are over, the hold must leave
    // this 0 alone and not set 1.
    Time::SetScale(0);
    RunFrames(20);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PlayApp, TheLoadingSceneGoesOnWithoutAMissionRecord) {
    WriteContent("scenes/AirBase.yaml", "objects: []");
    BootInto("AirBase");
    // Neither the mission nor the campaign exists, so the loading scene has no record to show and
    // must still reach the air base.
    ContainerPlayers::CurrentSelected()->nextMissionID = 999;
    ContainerPlayers::CurrentSelected()->currentCampaign = "Unknown";
    ExpectError("There is no mission 999");
    Open("LoadingScreen");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "AirBase"; }, 10s));
}

TEST_F(PlayApp, AFadeEndsOnlyAtItsOwnGoal) {
    OpenYaml("[{components: {FadeInOut: {fadeOnStart: false}}}]");
    int finished = 0;
    Time::SetScale(0);
    FadeInOut::Instance()->fadeOut([&] { ++finished; });
    // Frames without passing time must not finish the fade. Afterwards it needs more than 1.6 s
    // and at most 2.6 s, and reports once.
    RunFrames(5);
    Time::SetScale(1);
    Run(1.6s);
    EXPECT_EQ(finished, 0);
    Run(1s);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayApp, TheBackKeyReachesOnlyTheNewestHandlerAndMeansNo) {
    OpenYaml(
        R"([{name: Screen, components: {Probe: , BackButtonEvent: {OnBackButton: [{call: Probe.Note, with: back}]}}}])");
    RunFrames();
    // Drops whatever was noted during the start, so the trace begins with the dialogs.
    Probe::Take();
    const auto note = [](const char* answer) { return [answer] { *Probe::trace += answer; }; };
    // Escape answers No to the first dialog, and that answer opens the second. After "Go" no
    // dialog is left, so the next Escape reaches the screen.
    ConfirmDialogUI::Instance().Show("First", "Sure?", "Yes", "No", note("yes "), [&] {
        ConfirmDialogUI::Instance().Show("Second", "Really?", "Go", "Stay", note("go "), note("stay "), true);
    });
    Tap(Key::Escape);
    ClickText("Go");
    Tap(Key::Escape);
    EXPECT_EQ(Probe::Take(), "go Screen.back ");

    WindowMessage::Instance().Show("Notice", "Read me", note("closed "));
    // A click right after opening leaves the message up; the same click half a second later closes
    // it.
    ClickAt({10, 10});
    EXPECT_TRUE(Shows("Read me"));
    Run(0.5s);
    ClickAt({10, 10});
    EXPECT_EQ(Probe::Take(), "closed ");
}

TEST_F(PlayApp, AnAssetLastsAsLongAsTheSceneThatAskedForItLast) {
    using LodablesWithAutomaticUnload::LoadAssetWithAutomaticUnload;
    const AssetReference picture{"art/ui/Dusk.png"};
    OpenYaml();
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture> loaded = LoadAssetWithAutomaticUnload<Texture>(picture);
    OpenYaml();
    // Asking again in the second scene ties the texture to that scene, though the result is
    // dropped. It must therefore survive the end of the first scene and go with the second.
    LoadAssetWithAutomaticUnload<Texture>(picture);
    RunFrames(2);
    EXPECT_FALSE(loaded.expired());
    OpenYaml();
    RunFrames(2);
    EXPECT_TRUE(loaded.expired());
}

}  // namespace

}  // namespace talvoran
