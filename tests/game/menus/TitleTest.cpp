/*
 * Drives the title screen and the menus behind it with clicks, keys and sensor events, and judges
 * the outcome by the texts on show, the active objects and the stored settings. Tests that begin
 * at the menu go through BootToMenu, while Boot serves where the state before it matters. Restart
 * begins a new run, so a check after it proves that a value was saved and not merely held in
 * memory. PlayTitle and PlayProfileScreens are two names for one fixture and differ only in the
 * suite under which their tests are listed.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/kit/WindowMessage.h"
#include "game/menus/profiles/ProfileNewUI.h"
#include "game/menus/profiles/ProfilePanel.h"
#include "game/menus/title/ChooseLanguage.h"
#include "game/menus/title/GPlayMenu.h"
#include "game/menus/title/OptionScreen.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

using PlayTitle = Game;

TEST_F(PlayTitle, ANewPlayerGetsThreeCoinsAndTheWayToTheTutorialInPlaceOfTheMenu) {
    // Boot is used alone, since the state under test is the one that a new player meets before the
    // usual menu.
    Boot();
    Run(1s);
    EXPECT_EQ(ZarvelIAP::Instance().GetCoinAmount(), 3);
    EXPECT_FALSE(Shows("Campaign"));
    Click("FirstOptions");
    EXPECT_TRUE(Shows("Language"));
    Tap(Key::Escape);
    Click("Begin");
    Tap(Key::Escape);
    // Escape does not lead past the choice of controls: the chooser stays up and the menu remains
    // out of reach.
    EXPECT_TRUE(Named("ControlChooser").IsActive());
    EXPECT_FALSE(Shows("Campaign"));
}

TEST_F(PlayTitle, TheBackKeyGoesOneStepAtATimeAndFinallyAsksToQuit) {
    BootToMenu(*this);
    ClickText("Options");
    // "Sound: On" stands on the options' own page, so it is gone while one of these is open, and
    // its return after one Escape shows that the step back went no further than the options.
    for (const char* button : {"Graphics", "Language", "About", "Play the tutorial", "Reset all profiles"}) {
        ClickText(button);
        RunFrames(2);
        EXPECT_FALSE(Shows("Sound: On")) << button;
        Tap(Key::Escape);
        EXPECT_TRUE(Shows("Sound: On")) << button;
    }
    Tap(Key::Escape);
    Click("Credits");
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Campaign"));
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Quit: "));
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Campaign"));
    EXPECT_FALSE(Engine::IsQuitRequested());
    Click("Quit");
    ClickText("Yes");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(PlayTitle, EveryOptionTakesEffectAndSurvivesARestart) {
    // The tilt sensor is announced before the game starts, because the test switches to the Tilt
    // control later on.
    Send(TiltSensorsEvent{1});
    BootToMenu(*this);
    ClickText("Options");
    Click("Sensitivity");
    for (const char* toggle : {"Music: On", "Sound: On", "Haze and effects: On", "Tilt", "Invert up and down: Off",
                               "Advanced controls: Off"})
        ClickText(toggle);
    // Sound off brings the master volume to 0, while music off must leave no music clip playing at
    // all, so the two are checked separately.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    for (const auto& sound : Audio::Playing()) EXPECT_EQ(sound.clip.find("music"), std::string::npos);
    ClickText("Graphics");
    ClickText("Low");
    Run(0.1s);
    Tap(Key::Escape);
    Tap(Key::Escape);

    Restart();
    BootToMenu(*this);
    const StateKeeper& settings = StateKeeper::Instance();
    EXPECT_FALSE(settings.soundOn || settings.musicOn || settings.useClouds);
    EXPECT_TRUE(settings.invertY && settings.advancedControls);
    EXPECT_EQ(settings.mmcontrol, MovementControl::Accelerometer);
    EXPECT_NEAR(settings.sensitivity, 2.5f, 0.1f);
    EXPECT_EQ(Graphics::settings->quality, Quality::Low);
    // The saved setting has to reach the audio on its own, as the options have not been opened yet
    // in this run.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    ClickText("Options");
    EXPECT_TRUE(Shows("Music: Off"));
}

TEST_F(PlayTitle, OptionsChangedAreKeptWhenTheGameQuitsOnTheirScreen) {
    BootToMenu(*this);
    ClickText("Options");
    Click("Sensitivity");
    ClickText("Music: On");
    ClickText("Advanced controls: Off");
    // There is no Escape before the restart, unlike in the test above: the values must be saved
    // without the options being left.
    Restart();
    BootToMenu(*this);
    const StateKeeper& settings = StateKeeper::Instance();
    EXPECT_FALSE(settings.musicOn);
    EXPECT_TRUE(settings.advancedControls);
    EXPECT_NEAR(settings.sensitivity, 2.5f, 0.1f);
}

TEST_F(PlayTitle, ChoosingALanguageSavesItRebuildsTheTitleAndMarksItInTheList) {
    WriteContent(
        "templates/resources/LanguageManager.yaml",
        "components: {LanguageManager: {languages: [{name: English, code: en-US}, {name: Deutsch, code: de}]}}");
    // Collects every marked name, so a list with no mark or with two fails the comparison just as
    // a wrong mark does.
    const auto marked = [] {
        std::vector<std::string> names;
        for (const Ref<LangButton>& button : FindComponents<LangButton>())
            if (button->currentMark->IsActive()) names.push_back(button->text->text);
        return names;
    };
    BootToMenu(*this);
    ClickText("Options");
    ClickText("Language");
    RunFrames();
    EXPECT_EQ(marked(), std::vector<std::string>{"English"});
    const Ref<Object> before = Named("Title");
    ClickText("Deutsch");
    RunFrames(2);
    // A Ref to a destroyed object tests as false, so this shows that the title was built anew and
    // not merely given new words.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Named("Modes").IsActive());
    EXPECT_EQ(Preferences::GetString("language"), "de");
    ClickText("Optionen");
    ClickText("Sprache");
    RunFrames();
    EXPECT_EQ(marked(), std::vector<std::string>{"Deutsch"});
}

TEST_F(PlayTitle, TheAboutScreenNamesEachMakerOnceWithAllTheRolesTheyFill) {
    BootToMenu(*this);
    Click("Credits");
    Run(1s);
    EXPECT_TRUE(Shows("Production, Game design, Programming - The Talvoran contributors"));
}

TEST_F(PlayTitle, LeavingTheQualityChooserDuringItsNoticeAppliesTheLevelAndLeavesItUsable) {
    // Frames this short keep the notice up until Escape is pressed; with longer ones its time
    // could run out first.
    frameTime = 0.001;
    BootToMenu(*this);
    ClickText("Options");
    ClickText("Graphics");
    RunFrames();
    ClickText("Low");
    ASSERT_TRUE(Shows("One moment"));
    Tap(Key::Escape);
    EXPECT_EQ(Graphics::settings->quality, Quality::Low);
    ClickText("Graphics");
    EXPECT_TRUE(Shows("Medium"));
}

TEST_F(PlayTitle, TheCalibrationPromptAndTheHouseAdHandBackToTheOptions) {
    Send(TiltSensorsEvent{1});
    BootToMenu(*this);
    OptionScreen& screen = Find<OptionScreen>();
    // The prompt is created here and handed to the screen, which must hold it before ConfirmAccel
    // is called.
    screen.adjustAccel = Instantiate(LoadTemplate("ui/CalibrationPrompt"))->Get<AdjustAccelerometer>();
    Instantiate(LoadTemplate("ui/HouseAd"));
    RunFrames();
    ClickText("Options");
    screen.ConfirmAccel();
    Tap(Key::Escape);
    EXPECT_EQ(StateKeeper::Instance().mmcontrol, MovementControl::Accelerometer);
    screen.ShowAdMsg();
    RunFrames();
    Click("ClosePopup");
    EXPECT_TRUE(screen.IsEnabled() && Shows("Sound: On"));
}

TEST_F(PlayTitle, ProfilesAreMadeSwitchedAndDeletedAndAResetLeavesOneFreshProfile) {
    BootToMenu(*this);
    // The 123 tells this first profile from new ones, which start with 40,000.
    ContainerPlayers::CurrentSelected()->SetScore(123);
    Click("Slot2");
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->Score(), 40'000);
    Click("Slot0");
    EXPECT_TRUE(Shows("$123"));
    Click("Slot2/Delete");
    Tap(Key::Escape);
    // Pressing Delete selects the slot, and declining the question does not undo that, so slot 2
    // is now current in place of slot 0.
    EXPECT_EQ(ContainerPlayers::SlotSelected(), 2);
    Click("Slot2/Delete");
    ClickText("Yes");
    EXPECT_FALSE(Shows("Profile 2"));
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->Score(), 123);

    Click("Slot1");
    ClickText("Options");
    ClickText("Reset all profiles");
    ClickText("Yes");
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Shows("Profile 1") || Shows("$123"));
    EXPECT_TRUE(Shows("$40,000"));
}

TEST_F(PlayTitle, SigningInReloadsTheProfilesEvenWhenTheTitleIsLeftMeanwhile) {
    BootToMenu(*this);
    Click("AccountButton");
    Run(0.5s);
    // The reading must still be under way here, or leaving the title in the middle of it would not
    // be tested.
    ASSERT_TRUE(ContainerPlayers::IsReading());
    Click("Slot1");
    ChooseMode(*this, "Campaign");
    EXPECT_FALSE(ContainerPlayers::IsReading());
    // The profile made in slot 1 during the reading is gone, because the reload replaces the
    // profiles held in memory.
    EXPECT_FALSE(ContainerPlayers::HasPlayerData(1));
}

TEST_F(PlayTitle, APlayerWhoSignsOutIsNotAskedAgain) {
    BootToMenu(*this);
    Find<GPlayMenu>().LogIn();
    Run(5s);
    EXPECT_FALSE(Shows("Offline") || Shows("Loading"));
    Click("AccountButton");
    Tap(Key::Escape);
    EXPECT_FALSE(Shows("Sign out") || Shows("Quit: "));
    Click("AccountButton");
    Click("SignOut");
    ClickAt(Find<UiRect>("ConfirmDialogUI/Dialog/Panel/Answers/Confirm").ScreenRect().Center());
    // The same call signed the player in at the start of the test; after a deliberate sign-out it
    // must leave the player offline.
    Find<GPlayMenu>().LogIn();
    Run(1s);
    EXPECT_TRUE(Shows("Offline"));
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Quit: "));
}

TEST_F(PlayTitle, AQuestionWithoutATitleLeavesNoBandForOne) {
    BootToMenu(*this);
    ConfirmDialogUI& dialog = ConfirmDialogUI::Instance();
    const auto pane = [&] { return Find<UiRect>("ConfirmDialogUI/Dialog/Panel").ScreenRect(); };
    dialog.Show("Reset all profiles", "Go on?", "Yes", "No", nullptr, nullptr, true, -1);
    RunFrames(2);
    const Rect titled = pane();
    for (const std::string blank : {"", " "}) {
        // Show is called again on a dialog that is still open, so the band left by the earlier
        // title has to be taken away. A title of a single space counts as none.
        dialog.Show(blank, "Go on?", "Yes", "No", nullptr, nullptr, false, 0.7f);
        RunFrames(2);
        const Rect message = Find<UiRect>("ConfirmDialogUI/Dialog/Panel/Message").ScreenRect();
        // y grows upwards, so this is the gap above the message, which a band for the title would
        // widen.
        EXPECT_LT(pane().Max().y - message.Max().y, 40) << "the question stands at the top";
        EXPECT_LT(pane().height, titled.height - 40);
        EXPECT_EQ(pane().Center(), titled.Center());
    }
    dialog.Deny();

    // The message window likewise.
    WindowMessage::Instance().Show(" ", "No video is ready.", nullptr);
    RunFrames(2);
    const Rect window = Find<UiRect>("MsgWindow/Panel").ScreenRect();
    EXPECT_LT(window.Max().y - Find<UiRect>("MsgWindow/Panel/Message").ScreenRect().Max().y, 40);
}

using PlayProfileScreens = Game;

TEST_F(PlayProfileScreens, TheChooserMakesAProfileThenAsksForTheControlsOnceAndGoesOn) {
    BootToMenu(*this);
    EXPECT_FALSE(Named("SafeAreaGuide").IsActive()) << "a guide for the designer only";
    Click("FlyAs");
    RunFrames(2);
    Click("Pilots/Slots/Slot1");
    EXPECT_TRUE(Shows("Profile 1\nMissions completed: 0\nMoney: $40,000.00"));
    Find<ProfileNewUI>().DelectAct(1);
    Run(0.1s);
    ClickText("Yes");
    RunFrames(2);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Named("Pilots").IsActive());
    EXPECT_FALSE(Shows("Profile 1")) << "the profile row has followed";
    EXPECT_TRUE(Shows("Campaign")) << "back on the title";
    Click("FlyAs");
    RunFrames(2);
    Click("Pilots/Slots/Slot0");
    // Escape at the choice of controls goes back one step to the chooser, so the slot has to be
    // picked again before the controls can be set.
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(Shows("Who is flying?")) << "the controls' way back leads to the chooser";
    Click("Pilots/Slots/Slot0");
    Click("ChooseTouch");
    WaitForScene(*this, "MissionScreen");
    EXPECT_EQ(ContainerPlayers::SlotSelected(), 0);
}

TEST_F(PlayProfileScreens, RecoveryWaitsForAnAnswerHoweverManyProfilesItIsGiven) {
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen") << "the local account keeps no profiles to offer";
    Open("Boot");
    // A score of 5 tells this profile from a fresh one, so the 40,000 at the end shows that
    // Discard began a new one.
    ContainerPlayers::CurrentSelected()->SetScore(5);
    ProfileRecovery& recovery = Find<ProfileRecovery>();
    // Three names find a place. The fourth must be left out without disturbing the others or
    // ending the wait.
    for (const char* found : {"First", "Second", "Third", "Fourth"}) recovery.SetProfileView(0, found);
    RunFrames(2);
    EXPECT_TRUE(recovery.WaitingForChoose() && Shows("First") && Shows("Third") && !Shows("Fourth"));
    Click("Discard");
    EXPECT_FALSE(recovery.WaitingForChoose() || recovery.RecoverFromCloud());
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->Score(), 40'000);
}

TEST_F(PlayProfileScreens, AnOptionsWordsDimWhileItIsOff) {
    BootToMenu(*this);
    ClickText("Options");
    const Text& words = Find<Text>("Options/Controls/Panel/General/Music/Label");
    // This is a copy, because words refers to the live label, whose colour changes with the
    // toggle.
    const Color on = words.color;
    ClickText("Music: On");
    EXPECT_TRUE(Shows("Music: Off"));
    EXPECT_LT(words.color.r, on.r);
    ClickText("Music: Off");
    EXPECT_EQ(words.color.r, on.r);
}

TEST_F(PlayTitle, EveryProfilesNameKeepsClearOfItsDeleteIcon) {
    constexpr float Gap = 10;  // canvas units at 1280 x 720
    for (const char* language : {"jp", "ru", "de"}) {
        // Doubled braces come out single in fmt, so the first round writes {"language": "jp"}. The
        // restart then begins a run that finds the file in place.
        WriteDataFile("prefs.json", fmt::format(R"({{"language": "{}"}})", language));
        Restart();
        BootToMenu(*this);
        // Makes a second profile, so that at least two names stand beside a delete icon.
        Click("Slot1");
        Run(1s);
        int slots = 0;
        for (const ShownText& shown : CanvasTexts()) {
            // The object is tested first because the other conditions read through it.
            if (!shown.object || shown.object->name != "Name" || !shown.object->Parent()->FindChild("Delete")) continue;
            ++slots;
            const Rect icon = shown.object->Parent()->FindChild("Delete")->Get<UiRect>()->ScreenRect();
            // Measured from the end of the drawn letters to the icon's left edge: letters ending
            // at 188 and an icon starting at 200 leave 12, which passes.
            EXPECT_GE(icon.x - shown.letters.Max().x, Gap) << language << ": " << shown.text;
        }
        // Keeps the test from passing with nothing measured, as it would if the objects were
        // renamed.
        EXPECT_GE(slots, 2) << language;
    }
}

TEST_F(PlayTitle, OnlyTheGameThatIsDownloadedDirectlyHasItsOwnButtonToQuitOnTheTitle) {
    BootToMenu(*this);
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Quit").IsActive());
    Click("Title/Menu/Modes/More/Quit");
    EXPECT_TRUE(Shows("Are you sure?")) << "asks first";

    WriteDataFile("platform.json", R"({"store": "Market"})");
    Restart();
    BootToMenu(*this);
    // The menu has to be up, so that an inactive Quit means that this button is withheld and not
    // that the whole menu is hidden.
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_FALSE(Named("Title/Menu/Modes/More/Quit").IsActive()) << "a phone's store build leaves by the phone";
    // Credits sits in the same group as Quit, so the group is still shown without that button.
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Credits").IsActive());
}

}  // namespace

}  // namespace talvoran
