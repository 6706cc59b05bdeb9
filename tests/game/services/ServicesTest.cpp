/*
 * Checks ads, analytics, remote configuration, coins, rentals, reminders and achievements against
 * local backends that are steered by JSON files. A test writes platform.json and
 * remote-config.json, restarts the game so that they are read afresh, acts through the service
 * singletons, and reads the result from the wallet, the screen, the log or the files that the
 * backends write. A restart stands for quitting and launching again: data files outlive it, which
 * is how the tests prove that something was saved.
 */
#include <fmt/format.h>

#include "backends/GameServices.h"
#include "backends/Local.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Utf8.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/DeviceListsManager.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/RewardedADsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/coins/Rentals.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/events/GameEventsManager.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

namespace talvoran {

namespace {

using backends::Json;
using Corvane::Ads::AdsManager;
using Corvane::Analytics::AnalyticsManager;

class PlayServices : public Game {
protected:
    /// Starts the services over an empty scene.
    void Start(const std::string& services = "{}", const std::string& remote = "{}") {
        // Both files must be in place before the restart, because the services take their settings
        // as they come up.
        WriteDataFile("platform.json", R"({"deviceId": "test", "services": )" + services + "}");
        WriteDataFile("remote-config.json", remote);
        Restart();
        OpenYaml();
        // Rewarded ads are set up here so that a test can call Show straight after Start.
        AD::RewardedADsManager::Instance()->Setup({.adType = AD::AdInfo::AdType::REWARDED_VIDEO});
        RunFrames(6);
    }

    /// The names of the events that the analytics sink got.
    std::string Events() {
        RunFrames();  // the events are written at the end of the next frame
        std::istringstream lines(ReadDataFile("analytics.jsonl"));
        std::string names;
        // Lines of other sinks are passed over, so an event sent to several of them is listed
        // once. A space follows each name, the last one too: events a and b give "a b ".
        for (std::string line; std::getline(lines, line);)
            if (const Json event = Json::parse(line); event["sink"] == "local-analytics")
                names += event["name"].get<std::string>() + " ";
        return names;
    }

    static int Coins() { return ZarvelIAP::Instance().GetCoinAmount(); }
};

TEST_F(PlayServices, TheGameBootsWhetherTheServicesWorkOrFail) {
    Boot();
    EXPECT_TRUE(Events().starts_with("opened_game "));
    EXPECT_TRUE(ConnectionChecker::IsConnected());

    Json services;
    for (const char* name :
         {"ads", "host", "remoteConfig", "analytics", "attribution", "crashReports", "gameServices", "notifications"})
        services[name]["fail"] = true;
    WriteDataFile("platform.json", Json{{"services", services}}.dump());
    // The error is announced before the restart, since it is logged while the services start.
    ExpectError("Failed to initialize Firebase. DependencyStatus = ");
    Restart();
    Boot();
    EXPECT_EQ(Logged("Crashlytics initialized"), 1);
}

TEST_F(PlayServices, AWatchedCardPaysOneCoinThatLastsAndAClosedOneNone) {
    Start();
    AD::RewardedADsManager::Instance()->Show();
    // Game time stands still while the card is up, though Run goes on counting the seconds of the
    // card.
    const float gameTime = Time::Now();
    // The card pays after five seconds: closing it at 4.9 pays nothing, and 5.1 pays one coin.
    Run(4.9s);
    EXPECT_EQ(Time::Now(), gameTime);
    Click("CloseCard");
    Run(1s);
    EXPECT_EQ(Coins(), 0);

    AD::RewardedADsManager::Instance()->Show();
    Run(5.1s);
    // Restarts without closing the card, so the coin must have been saved when it was earned.
    Start();
    EXPECT_EQ(Coins(), 1);
    // One coin is held already, so the sum would pass the largest int; the count stops at that
    // limit instead of wrapping to a negative number.
    ZarvelIAP::Instance().GiveCoins(2'147'483'647);
    EXPECT_EQ(Coins(), 2'147'483'647);
}

TEST_F(PlayServices, TheLocalStandInsSpeakThePlayersLanguageAndNameHisProfile) {
    for (const auto& [language, title, profile] : {std::tuple{"en-US", "Your reward is on its way", "Profile "},
                                                   std::tuple{"jp", "まもなく報酬を獲得", "プロフィール "}}) {
        SCOPED_TRACE(language);
        // The doubled braces come out of fmt as single ones, giving {"language": "jp"}. The
        // language is written before Start so that the services come up in it.
        WriteDataFile("prefs.json", fmt::format(R"({{"language": "{}"}})", language));
        Start();
        AD::RewardedADsManager::Instance()->Show();
        RunFrames();
        EXPECT_TRUE(Shows(title));
        EXPECT_TRUE(Shows(Localization::GlobalStr("HOUSE_AD_SURVIVAL"))) << "one of the game's own promotions";
        Click("CloseCard");
        Boot();
        EXPECT_EQ(backends::GameServices::Get().UserName(),
                  profile + std::to_string(ContainerPlayers::CurrentSelected()->id));
    }
}

TEST_F(PlayServices, AnAdThatOpensAndFailsPaysNothingAndCountsAsClosed) {
    Start(R"({"ads": {"fail": true}})");
    AD::RewardedADsManager::Instance()->Show();
    // Six seconds is longer than a paying card takes, so an empty wallet shows that the failure
    // paid nothing and not that the time was short.
    Run(6s);
    // If the failure left the ad marked as open, the game would go on behaving as though one
    // covered the screen.
    EXPECT_FALSE(AD::AdmobManager::Instance()->HasAdInterstitialOpened());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Events(), "ad_show_failed ");
}

TEST_F(PlayServices, InterstitialsKeepTheirCoolDownsAndStandInForRewardedAds) {
    Start(R"({"ads": {"interstitials": true, "rewarded": false}})",
          R"({"interstitial_cooldown": "20s", "interstitial_cooldown_after_rewarded": "soon"})");
    // Steps of a tenth of a second make the long waits cheap: 30 seconds are 300 frames.
    frameTime = 0.1;
    const auto showsAfter = [&](Duration wait) {
        Run(wait);
        const bool shown = AdsManager::Instance()->ShowInterstitialAd("test");
        // Escape closes the ad if one came up, so that the next attempt is not made over an open
        // one.
        Tap(Key::Escape);
        return shown;
    };
    // Refused by the filter for players who have not finished the tutorial, whatever the time.
    EXPECT_FALSE(showsAfter(0s));
    EXPECT_EQ(Logged("because of an ad filter"), 1);
    TutorialProgress::MarkFinished();
    // No cool-down from the session start is configured, so the default of 60 seconds holds: 30 is
    // too soon, and 30 + 31 = 61 is enough.
    EXPECT_FALSE(showsAfter(30s));
    EXPECT_EQ(Logged("Minimum time is 60s. Current time is 30s"), 1);
    EXPECT_TRUE(showsAfter(31s));
    // Between two interstitials the configured 20 seconds count: 18 is too soon, and 18 + 3 = 21
    // is enough.
    EXPECT_FALSE(showsAfter(18s));
    EXPECT_TRUE(showsAfter(3s));

    // Rewarded ads are switched off, so an interstitial takes the place of one and still pays its
    // coin when it is closed.
    AD::RewardedADsManager::Instance()->Show();
    Tap(Key::Escape);
    EXPECT_EQ(Coins(), 1);
    // "soon" is no duration, so the cool-down after a rewarded ad falls back to 60 seconds: 58 is
    // refused and 58 + 3 = 61 passes.
    ExpectError("\"interstitial_cooldown_after_rewarded\" cannot be used");
    EXPECT_FALSE(showsAfter(58s));
    EXPECT_TRUE(showsAfter(3s));
}

TEST_F(PlayServices, BannersFollowTheirCountersAndTheIncludeList) {
    Start(R"({"ads": {"banners": true}})", R"({"banner_include_list": "options,retry"})");
    AD::AdmobManager& front = *AD::AdmobManager::Instance();
    // The include list says "retry" in small letters, so names are matched without regard to case;
    // "loading" is not on the list and stays hidden.
    const AD::AdInfo retry{.adType = AD::AdInfo::AdType::BANNER, .adName = "Retry"};
    const auto shown = [&] { return RunFrames(2), static_cast<bool>(Shows("Hold the sky against wave after wave")); };
    front.Show(retry);
    EXPECT_FALSE(shown()) << "a first-time player";
    TutorialProgress::MarkSkipped();
    front.Show({.adType = AD::AdInfo::AdType::BANNER, .adName = "loading"});
    EXPECT_FALSE(shown());
    front.Show(retry);
    EXPECT_TRUE(shown());
    front.Hide(retry);
    EXPECT_FALSE(shown());

    AdsManager& core = *AdsManager::Instance();
    core.PauseBanner();
    // A banner asked for during a pause is remembered and comes up on resuming.
    core.ShowBanner({}, {});
    EXPECT_FALSE(shown());
    core.ResumeBanner();
    EXPECT_TRUE(shown());
    Engine::NotifyLowMemory();
    EXPECT_FALSE(shown());
}

TEST_F(PlayServices, TheDevelopersToolsReportAQuietCompletionAndClearTheOldRecords) {
    Boot();
    // The number in front of the key is the profile's. Only the records of the current profile, 0,
    // may be cleared, and those of profile 1 must survive.
    Preferences::SetInt("0mcomp3", 2);
    Preferences::SetInt("1mcomp3", 2);
    OpenYaml("[{use: developer/GameEvents}, {use: developer/NewContent}]");
    RunFrames(3);
    EXPECT_FALSE(Preferences::HasKey("0mcomp3")) << "the first profile's old records";
    EXPECT_TRUE(Preferences::HasKey("1mcomp3"));
    // The completion is recorded without the analytics event that a flown mission would send.
    EXPECT_EQ(Events().find("mission_completed"), std::string::npos);
}

TEST_F(PlayServices, RemoteValuesAnswerAndNonsenseFallsBack) {
    Start(
        "{}",
        R"({"auto_skip_briefing_screen": "YES", "auto_buy_weapons": "2", "missions_before_interstitial": 3.5, "big": "4294967297"})");
    // Values are converted when they are asked for, so the error is expected after Start. "YES"
    // and "2" both count as true, while 3.5 is no whole number and gives 0.
    ExpectError("cannot be used");
    EXPECT_TRUE(RemoteConfigManager::GetAutoSkipBriefingScreen() && RemoteConfigManager::GetAutoBuyWeapons());
    EXPECT_EQ(RemoteConfigManager::GetMissionsBeforeInterstitial(), 0);
    // 4294967297 is 2^32 + 1; an int keeps its low 32 bits, which leaves 1 and not the fallback 0.
    EXPECT_EQ(RemoteConfigManager::GetInt("big", 0), 1);
    // The key is not in the remote file, and the game's built-in default wins over the caller's
    // empty fallback.
    EXPECT_EQ(RemoteConfigManager::GetString("auto_boost_weapons", ""), "True");

    ExpectError("remote-config.json cannot be read");
    ExpectError("Failed to initialize: step 'Fetch'; Firebase error code: 2");
    // A file that cannot be parsed fails the whole fetch, and the built-in defaults stay in force.
    Start("{}", "[broken");
    EXPECT_EQ(RemoteConfigManager::GetString("interstitial_cooldown", ""), "60s");
}

TEST_F(PlayServices, CombosFireOnceInOrderAndTheLastCountSurvivesAQuit) {
    const std::string rules =
        R"({"AnalyticsEventComboRules": {"second": {"first": 1}, "first": {"a": 2}, "third": {"a": 2}}})";
    // Counts carry over from run to run. The second "a" fires "first", which at once fires
    // "second", although that rule is listed earlier; then comes "third". The third "a" fires
    // nothing again.
    for (int run = 0; run < 3; ++run) {
        Start("{}", rules);
        AnalyticsManager::Instance().LogEvent("a");
    }
    EXPECT_EQ(Events(), "a a first second third a ");
    // Quitting writes out the count of the last "a", hence 3.0 in the file.
    Restart();
    EXPECT_EQ(ReadDataFile("Corvane.Analytics.eventCount.data"), R"({"a":3.0,"first":1.0,"second":1.0,"third":1.0})");
}

TEST_F(PlayServices, DeviceListsAreCachedUntilTheyExpireAndThenRevalidated) {
    LoopbackServer server;
    // Atomic because the server answers on threads of its own while the test reads the counters.
    std::atomic<int> downloads = 0, revalidations = 0;
    server.Get("/medium", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_header("ETag", "v1");
        response.set_header("Expires", "Tue, 01 Jan 2030 13:00:00 GMT");
        // A request that names the cached version is answered with 304 and no body, so the game
        // has to go on using its own copy.
        if (request.has_header("If-None-Match")) return ++revalidations, void(response.status = 304);
        ++downloads;
        // Capitals and stray blanks around the model show that the comparison trims the lines and
        // ignores case.
        response.set_content("Other\n " + Utf8::ToUpper(Device::Model()) + " ", "text/plain");
    });
    server.Start();
    const std::string remote = Json{
        {"DeviceLists_high_target", server.Url("/missing")},
        {"DeviceLists_medium_target",
         server.Url("/medium")}}.dump();
    const auto ask = [&](const std::string& uri) {
        const auto answer =
            Corvane::DeviceLists::DeviceListsManager::Instance().IsDeviceInRemoteListAsync("medium_target", uri, {});
        while (!answer.IsCompleted()) RunFrames();
        return answer.Result();
    };
    // Tiny frames keep the game clock from running far ahead while the loops wait for real
    // replies.
    frameTime = 1e-4;
    Start("{}", remote);
    while (Events().empty() && Time::Real() < 100) RunFrames();
    // The high list has no page on the server, so the device is looked for in the medium list and
    // found there.
    EXPECT_EQ(Events(), "model_high_medium_target ");

    Start();
    EXPECT_TRUE(ask(server.Url("/medium")));
    // One request in all, made before the second Start: the cached copy outlived the restart and
    // has not expired.
    EXPECT_EQ(downloads + revalidations, 1);
    // Two hours take the calendar past the Expires time, so the next question goes to the server,
    // which answers 304.
    Time::SetCalendar(Time::Calendar() + 7200);
    EXPECT_TRUE(ask(server.Url("/medium")));
    EXPECT_EQ(revalidations, 1);
    EXPECT_THROW(ask("file:///etc/hostname"), Corvane::DeviceLists::DeviceListsDownloadException);
}

TEST_F(PlayServices, TheConnectionCheckTurnsToTheOtherPage) {
    LoopbackServer server;
    server.Get("/up", [](const httplib::Request&, httplib::Response&) {});
    server.Start();
    // Nothing serves "/down", so the first check fails; the next one must go to the second address
    // and not repeat the first.
    Start(Json{{"connectivity", {{"addresses", Json::array({server.Url("/down"), server.Url("/up")})}}}}.dump());
    std::vector<bool> results;
    for (std::size_t check = 0; check < 2; ++check) {
        ConnectionChecker::Instance()->ForceCheck([&](bool connected) { results.push_back(connected); });
        while (results.size() == check) RunFrames();
    }
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(PlayServices, RemindersArePendingOnlyWhileThePlayerIsAway) {
    Start("{}", R"({"notifications_generic_times": "1h, 2h"})");
    const auto pending = [&] { return Json::parse(ReadDataFile("notifications.json"))["pending"]; };
    // Coming back clears the list, and a second pause in a row must not double it: two reminders,
    // none, two, and still two.
    for (const bool away : {true, false, true, true}) {
        Engine::NotifyPause(away);
        ASSERT_EQ(pending().size(), away ? 2u : 0u);
    }
    EXPECT_NEAR(pending()[1]["fireTime"].get<double>(), Time::Calendar() + 7200, 1);
    EXPECT_NE(pending()[0]["text"], pending()[1]["text"]);
}

TEST_F(PlayServices, AchievementsNeedASignInWhichLastsAndLaddersClimbInOrder) {
    Start();
    // Not signed in yet, so this kill must not show up in the steps counted below.
    GPlay::Instance().GenericEnemyKilled();
    GPlay::Instance().Login({}, {}, true);
    RunFrames(2);
    Restart();
    Boot();
    ASSERT_TRUE(GPlay::Instance().IsLogged());
    for (int kill = 0; kill < 3; ++kill)
        GPlay::Instance().EnemyKilledStep({"first_mission", "enemy_kills", "five_stars"});
    // A kill goes to the first achievement on the ladder that is not complete: one fills
    // first_mission, the other two go to enemy_kills, and five_stars waits its turn.
    EXPECT_EQ(Json::parse(ReadDataFile("game-services.json"))["steps"].dump(),
              R"({"enemy_kills":2,"first_mission":1})");
    GPlay::Instance().ShowAchievements();
    RunFrames();
    EXPECT_TRUE(Shows("(2/100)"));
}

TEST_F(PlayServices, RentalsCostCoinsAndRunOutAndFailuresAreCountedInARow) {
    Start();
    Mission& mission = Object::Create("Mission")->Add<Mission>();
    mission.costCoins = true;
    mission.coinsPrice = 3;
    mission.rentalDuration = 2;
    MissionRental& rentals = MissionRental::Instance();
    ZarvelIAP::Instance().GiveCoins(5);
    // Five coins less three leave two. The second attempt is refused and takes nothing.
    EXPECT_TRUE(rentals.TryRentAirplane(mission));
    EXPECT_FALSE(rentals.TryRentAirplane(mission));
    EXPECT_EQ(Coins(), 2);
    // A rental of two lasts through the first tick and ends with the second.
    for (const bool rented : {true, false}) {
        rentals.RentalTick(mission);
        EXPECT_EQ(rentals.IsMissionRented(mission), rented);
    }

    // The first failure of a mission counts 0 and a repeat adds one. An empty name neither counts
    // nor breaks the row, so the next "A" gives 2, while "B" starts again from 0.
    for (const auto& [name, count] : {std::pair{"A", 0}, {"A", 1}, {"", 1}, {"A", 2}, {"B", 0}}) {
        GameEventsManager::Instance().Died(name, "Kestrel");
        EXPECT_EQ(GameEventsManager::Instance().ConsecutiveMissionsFailed(), count);
    }
}

}  // namespace

}  // namespace talvoran
