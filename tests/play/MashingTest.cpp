#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "game/content/GameContentController.h"
#include "game/missions/Mission.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "support/Game.h"

namespace talvoran {

namespace {

namespace fs = std::filesystem;

/// Ten minutes of the game's clock (36,000 frames at 60 a second) for each seed: enough to go round the menus, the
/// hangar and missions many times. By hand, TALVORAN_MASH_MINUTES plays longer and TALVORAN_MASH_SEEDS over seeds
/// 1 to N.
constexpr Play::Duration MashTime = std::chrono::minutes(10);
/// Each about seven seconds of the wall clock in the plain build.
constexpr int Seeds = 3;
/// How long the back key and a few presses may take to lead off a screen.
constexpr Play::Duration WayOutLimit = 300s;
/// Of the game's clock, from a start of the game to its end, after which the player looks for a way off the screen.
constexpr Play::Duration RunTime = 100s;

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::max(std::atoi(text), 1) : fallback;
}

/// A player who presses whatever comes to hand: the keys, the pointer anywhere or on what answers it, the stick, the
/// back key, and who leaves the window, comes back and resizes it. The same seed plays the same way.
class Masher {
public:
    Masher(Play& play, std::uint64_t seed) : play(play), random(seed) {}

    void Act() {
        const int roll = random.Range(0, 100);
        if (roll < 30) return PressSomething();
        if (roll < 40) return play.ClickAt(AnyPoint());
        if (roll < 46) return play.Drag(AnyPoint(), AnyPoint(), Play::Duration(random.Range(0.05f, 1.f)));
        if (roll < 56) return play.Tap(AnyKey());
        if (roll < 61) return play.Hold(AnyKey(), Play::Duration(random.Range(0.1f, 1.5f)));
        if (roll < 66) return play.Tap(Key::Escape);
        if (roll < 78) return play.Steer({random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
        if (roll < 81) return LeaveAndComeBack();
        if (roll < 83) return Screen::SetNextSize(random.Range(320, 2561), random.Range(240, 1441));
        if (roll < 85) return play.Send(WheelEvent{random.Range(-3.f, 3.f)});
        play.Run(Play::Duration(random.Range(0.2f, 3.f)));
    }

    int Pick(int low, int top) { return random.Range(low, top); }

    void PressSomething() {
        const std::vector<Vec2> points = Play::PressablePoints();
        if (points.empty()) return play.RunFrames();
        play.ClickAt(points[random.Range(0, static_cast<int>(points.size()))]);
    }

private:
    Vec2 AnyPoint() { return {random.Range(0.f, Screen::Size().x - 1), random.Range(0.f, Screen::Size().y - 1)}; }
    Key AnyKey() { return static_cast<Key>(random.Range(0, static_cast<int>(Key::Count))); }

    void LeaveAndComeBack() {
        const bool minimised = random.Range(0, 3) == 0;
        Input::Post(FocusLostEvent{});
        Engine::NotifyFocus(false);
        if (minimised) Engine::NotifyPause(true);
        play.Run(Play::Duration(random.Range(0.f, 5.f)));
        if (minimised) Engine::NotifyPause(false);
        Engine::NotifyFocus(true);
        play.RunFrames();
    }

    Play& play;
    RandomStream random;
};

class FaultsUnderMashing : public Game {
protected:
    void SetUp() override {
        // A stand-in for the player's browser, which links in the menus would open.
        std::string made = fs::temp_directory_path() / "talvoran-browser-XXXXXX";
        ASSERT_TRUE(mkdtemp(made.data()));
        browser = made;
        std::ofstream(browser / "xdg-open") << "#!/bin/sh\nexit 0\n";
        fs::permissions(browser / "xdg-open", fs::perms::owner_all);
        path = std::getenv("PATH");
        setenv("PATH", (browser.string() + ":" + path).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", path.c_str(), 1);
        fs::remove_all(browser);
    }

    /// Seconds of the game's clock since the first start.
    double Clock() const { return played + Time::FrameCount() * frameTime; }

    /// Starts the game anew on the same data folder: at the title, or every other time in a mission, as `--scene`
    /// does. One run in three flies with tilt, whose calibration prompt comes up as a mission opens.
    void StartRun(int run, Masher& masher) {
        played = Clock();
        Restart();
        if (masher.Pick(0, 3) == 0) Preferences::SetInt("ControlType", 0);
        if (run % 2 == 0 || missionScenes.empty()) {
            Boot();
            for (const Ref<MissionRecord>& mission : GameContentController::GetAllMissions())
                missionScenes.insert(mission->scene);
        } else {
            BootInto(*std::next(missionScenes.begin(), masher.Pick(0, static_cast<int>(missionScenes.size()))));
            // An impatient player pauses and unpauses as the mission opens.
            for (int taps = masher.Pick(0, 4); taps > 0; --taps) {
                RunFrames(masher.Pick(0, 4));
                masher.Pick(0, 2) == 0 ? Tap(Key::Escape) : Tap("Pause");
            }
        }
    }

    /// Neither coins nor the money of any profile, the tutorial's included, may go below 0 or wrap round.
    static void ExpectMoneyInRange() {
        EXPECT_GE(ZarvelIAP::Instance().GetCoinAmount(), 0);
        std::vector<Ref<Player>> players{ContainerPlayers::CurrentSelected()};
        for (int slot = 0; slot < ContainerPlayers::SlotCount; ++slot)
            players.push_back(ContainerPlayers::GetPlayer(slot));
        for (const Ref<Player>& player : players) {
            if (player) {
                EXPECT_TRUE(player->Score() >= 0 && player->Score() <= Player::MAX_SCORE) << player->Score();
            }
        }
    }

    /// The calibration prompt is drawn over everything, so the back key must reach it: a pause taken as a mission
    /// opened once left the key with the mission under it, and only the prompt's button got out.
    void ExpectThePromptOnTop() {
        for (const Ref<AdjustAccelerometer>& prompt : FindComponents<AdjustAccelerometer>()) {
            if (!prompt->IsEnabled()) continue;
            Tap(Key::Escape);
            EXPECT_FALSE(prompt && prompt->IsEnabled())
                << "the back key does not reach the calibration prompt at " << Clock() << " s";
            return;
        }
    }

    /// Whether the back key, and a few presses on what answers them after each, lead to another scene or out of the
    /// game.
    bool FindsAWayOut(Masher& masher) {
        std::string from = Scenes::ActiveName();  // a copy, for the name changes with the scene
        const auto left = [&] { return Scenes::ActiveName() != from || Engine::IsQuitRequested(); };
        const int began = Time::FrameCount();
        while ((Time::FrameCount() - began) * frameTime < WayOutLimit.count()) {
            Tap(Key::Escape);
            if (RunUntil(left, 1s)) return true;
            for (int presses = masher.Pick(1, 5); presses > 0; --presses) {
                masher.PressSomething();
                if (RunUntil(left, 1s)) return true;
            }
        }
        ADD_FAILURE() << "Stuck in " << from << ": " << Shows("").message();
        return false;
    }

    fs::path browser;
    std::string path;
    double played = 0;  ///< seconds of the game's clock in the runs before this one
    std::set<std::string> missionScenes;
};

TEST_F(FaultsUnderMashing, NoKeyPointerFocusOrSizeLeavesTheGameStuckBrokenOrOutOfMoney) {
    const int seeds = FromEnvironment("TALVORAN_MASH_SEEDS", Seeds);
    const int minutes = FromEnvironment("TALVORAN_MASH_MINUTES", 0);
    const double limit = minutes > 0 ? minutes * 60. : MashTime.count();
    for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine.reset();
        fs::remove_all(options.dataFolder);
        options.seed = seed;
        played = 0;
        Masher masher(*this, seed);
        std::map<std::string, double> spent;  ///< seconds of the game's clock in each scene
        int runs = 0, quits = 0;
        while (Clock() < limit && !HasFailure()) {
            StartRun(runs++, masher);
            for (const double ends = Clock() + RunTime.count(); Clock() < ends && !HasFailure();) {
                const double before = Clock();
                double& share = spent[Scenes::ActiveName()];
                masher.Act();
                share += Clock() - before;
                ExpectMoneyInRange();
                ExpectThePromptOnTop();
                // The fixture tells the error when the test ends; the moment, with the seed, lets it be replayed.
                if (UnexpectedErrors() > 0) ADD_FAILURE() << "An error in the log at " << Clock() << " s";
                if (Engine::IsQuitRequested()) break;
            }
            if (Engine::IsQuitRequested())
                ++quits;
            else if (!HasFailure())
                FindsAWayOut(masher);
        }
        const std::string story = fmt::format("{} runs, {} quit by the player; seconds in each scene: {}", runs, quits,
                                              testing::PrintToString(spent));
        RecordProperty("seed" + std::to_string(seed), story);
        EXPECT_GE(spent.size(), 6u) << story;
    }
}

}  // namespace

}  // namespace talvoran
