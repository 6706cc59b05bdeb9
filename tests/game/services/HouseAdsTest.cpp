/*
 * Plays through the menus and one flight to check when house ads and the banner appear, how they
 * close and what switches them off. Each test first writes its remote or platform settings, as
 * these are read at a start, and then boots. BootAndWait passes the quiet minute after start-up,
 * which other tests set to zero instead. Choose then enters the mission screen, where an
 * interstitial may come, and leaves it open so that the test can inspect it; the shared helpers
 * handle the steps where the ad isn't the subject.
 */
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/flight/AirplaneMotion.h"
#include "game/localization/Localization.h"
#include "game/menus/lists/ScrollSnap.h"
#include "game/missions/GameController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/house/AdMessage.h"
#include "game/services/house/InAdWindow.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

using Corvane::Ads::AdsManager;

class PlayHouseAds : public Game {
protected:
    /// Past the minute after start-up in which no interstitial comes.
    void BootAndWait() {
        BootToMenu(*this);
        // Steps of a tenth of a second pass the 61 seconds in 610 frames instead of 3,660. The
        // usual step has to come back afterwards, because the animations and short waits in the
        // tests are measured with it.
        frameTime = 0.1;
        Run(61s);
        frameTime = 1.0 / 60;
    }
    /// Into the mission screen as a player would, without closing what comes.
    void Choose(const std::string& mode) {
        ClickText(mode);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 10s));
        // Leaves time for an ad to appear, so that a check for no ad is not simply made too early.
        Run(1.5s);
    }
    static bool BannerShown() {
        // A scene without the strip counts as not showing the banner, so the callers need no null
        // check.
        const Ref<Object> strip = Object::Find("Strip");
        return strip && strip->IsActive();
    }
    int Page() { return Find<ScrollSnap>("Popup/Panel/Pager").CurrentIndex(); }
    static bool PinLit(int page) { return Object::Find("Pins")->Child(page).Get<Toggle>()->IsOn(); }
};

TEST_F(PlayHouseAds, TheMissionScreensInterstitialPromotesTheModesPageByPageAndSkipsAtOnce) {
    BootAndWait();
    Choose("Survival");
    ASSERT_TRUE(HouseAdShowing());
    EXPECT_TRUE(AdsManager::Instance()->IsInterstitialAdBeingDisplayed());
    EXPECT_TRUE(Shows("More to fly in Talvoran"));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(PinLit(0));
    EXPECT_FALSE(BannerShown()) << "no banner over the house ad";

    Click("NextPage");
    Run(0.5s);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(PinLit(1) && !PinLit(0));
    EXPECT_TRUE(Shows("Race the gates"));
    // Dragging left, from 60 to 30 percent of the width, moves on to the next page.
    Drag(Screen::Size() * Vec2(0.6f, 0.5f), Screen::Size() * Vec2(0.3f, 0.5f));
    Run(0.5s);
    EXPECT_EQ(Page(), 2) << "a drag turns the page too";

    Tap(Key::Escape);
    EXPECT_FALSE(HouseAdShowing());
    EXPECT_FALSE(AdsManager::Instance()->IsAdBeingDisplayed());
    EXPECT_TRUE(Shows("Island Siege")) << "the mission screen, with no other step";

    // Within the cool-down no house ad comes; after it, the next one opens at the next promotion.
    Tap(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "TitleScreen"; }, 10s));
    Run(1s);
    // This visit falls within the cool-down. It must also leave the turn of the promotions alone,
    // as the later ad shows.
    Choose("Landing");
    EXPECT_FALSE(HouseAdShowing());
    Tap(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "TitleScreen"; }, 10s));
    frameTime = 0.1;
    Run(60s);
    frameTime = 1.0 / 60;
    // Choose would run on for 1.5 seconds and miss the growth, so the wait here ends as soon as
    // the ad shows.
    ClickText("Free flight");
    ASSERT_TRUE(RunUntil(HouseAdShowing, 10s));
    const Object& panel = Named("HouseAds/Popup/Panel");
    float smallest = 1;
    // Takes the smallest scale over 30 frames, half a second. It has to be seen below 0.95 and to
    // end at exactly 1.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) smallest = std::min(smallest, panel.LocalScale().x);
    EXPECT_LT(smallest, 0.95f) << "it grows into place";
    EXPECT_EQ(panel.LocalScale().x, 1);
    // The first ad opened at page 0 and this one opens at 1, although the player had turned the
    // first as far as page 2. The start moves on by one for each ad shown, not with the pages
    // read.
    EXPECT_EQ(Page(), 1);
    Click("Popup/Panel/ClosePopup");
    EXPECT_FALSE(HouseAdShowing());
}

TEST_F(PlayHouseAds, ThePlatformSettingsSwitchThemOffAndMissionsCanComeFirst) {
    WriteDataFile("remote-config.json", R"({"missions_before_interstitial": "1"})");
    BootAndWait();
    Choose("Survival");
    EXPECT_FALSE(HouseAdShowing()) << "no mission has been played";

    WriteDataFile("platform.json", R"({"services": {"ads": {"interstitials": false, "banners": false}}})");
    // Clears the mission condition, and the boot below waits out the minute again, so that the
    // platform settings are the one reason left for no ad to come.
    WriteDataFile("remote-config.json", "{}");
    Restart();
    BootAndWait();
    Choose("Campaign");
    EXPECT_FALSE(HouseAdShowing());
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(AdsManager::Instance()->IsInitialized()) << "the rewarded ads still come";

    WriteDataFile("platform.json",
                  R"({"services": {"ads": {"interstitials": false, "banners": false, "rewarded": false}}})");
    Restart();
    BootToMenu(*this);
    // With all three kinds off, the provider is the dummy one, which never reports itself
    // initialized. With rewarded ads left on, as above, the manager does initialize.
    ASSERT_TRUE(AdsManager::Instance()->Owner().Get<Corvane::Ads::DummyAdProvider>()) << "no ads at all";
    EXPECT_FALSE(AdsManager::Instance()->IsInitialized());
    EXPECT_FALSE(AdsManager::Instance()->AnyAdAvailable());
}

TEST_F(PlayHouseAds, TheBannerStandsBelowTheCampaignsAndKeepsAwayFromTheCardsAndTheHouseAd) {
    WriteDataFile("remote-config.json", R"({"interstitial_cooldown_from_session_start": "0s"})");
    BootToMenu(*this);
    Choose("Campaign");
    ASSERT_TRUE(HouseAdShowing());
    EXPECT_FALSE(BannerShown());
    Tap(Key::Escape);
    EXPECT_TRUE(BannerShown()) << "back once the house ad has gone";
    EXPECT_TRUE(Shows("Hold the sky against wave after wave of raiders.")) << "the first promotion";
    ChooseCampaign(*this, "The Halcyon Isles");
    EXPECT_FALSE(BannerShown()) << "the cards take the foot of the screen";
    // Goes back from the mission cards to the campaigns, where the foot of the screen is free for
    // the banner again.
    Tap(Key::Escape);
    Run(1s);
    EXPECT_TRUE(BannerShown());
}

TEST_F(PlayHouseAds, TheBannerKeepsAGapToTheEdgeAndReadsItsTextsAgainInANewLanguage) {
    WriteDataFile("remote-config.json", R"({"interstitial_cooldown_from_session_start": "0s"})");
    BootToMenu(*this);
    Choose("Campaign");
    Tap(Key::Escape);
    ASSERT_TRUE(BannerShown());
    EXPECT_GE(Find<UiRect>("Strip").ScreenRect().y, 8) << "not flush on the edge";
    // Reads the label from the scene at each call, since the reload below replaces the objects.
    // Without a matching label it returns an empty string.
    const auto promotion = [] {
        for (const Ref<Text>& text : Object::Find("Promos")->GetAllInChildren<Text>())
            if (text->Owner().name == "Mode") return text->text;
        return std::string();
    };
    const std::string english = promotion();
    ASSERT_EQ(english, Localization::GlobalStr("MENU_SURVIVAL"));

    // As the language list does it: new tables, and the scene again.
    StateKeeper::Instance().ChangeLanguage(std::string("de"));
    Localization::Reload();
    Scenes::Load(Scenes::ActiveName());
    Run(1s);
    EXPECT_EQ(promotion(), Localization::GlobalStr("MENU_SURVIVAL"));
    // The check above would also hold if both texts had stayed English; this one proves that the
    // language has changed.
    EXPECT_NE(promotion(), english);
}

TEST_F(PlayHouseAds, InFlightTheWindowOfTheImmediateGuiServesAndItsCrossWaitsAMoment) {
    WriteDataFile("remote-config.json",
                  R"({"interstitial_cooldown": "0s", "interstitial_cooldown_from_session_start": "0s"})");
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    FlyMission(*this, "First Strike", "Kestrel");
    ASSERT_TRUE(RunUntil([] { return GameController::Instance() && AirplaneMotion::Instance(); }, 30s));
    Run(3s);
    // Far more damage than needed, to end the flight. The ad comes after the continue offer has
    // run out, hence the long wait.
    AirplaneMotion::Instance()->ApplyDamage(9999);
    ASSERT_TRUE(RunUntil([] { return FindComponent<InAdWindow>(Include::Inactive) && HouseAdShowing(); }, 30s))
        << "the continue offer runs out untouched";
    InAdWindow& window = *FindComponent<InAdWindow>(Include::Inactive);
    ASSERT_TRUE(AdMessage::Instance() && !AdMessage::Instance()->Owner().Get<AdStore>())
        << "the flight scene's own popup stays its own";
    Run(0.3s);
    // This window has no scene object to click by name, so the click goes to the middle of the
    // button's area. At 0.3 seconds it has to be ignored; after 0.2 more the same click closes the
    // window, so the delay lies between the two.
    ClickAt(window.btnClose.area.Center());
    EXPECT_TRUE(window.IsEnabled()) << "too soon";
    Run(0.2s);
    ClickAt(window.btnClose.area.Center());
    EXPECT_FALSE(window.IsEnabled());
    EXPECT_FALSE(AdsManager::Instance()->IsAdBeingDisplayed());
}

}  // namespace

}  // namespace talvoran
