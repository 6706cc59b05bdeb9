/*
 * Keeps sign-in, achievement steps and event counts on this machine, loading them in the
 * constructor and writing the whole file again through Save when they change. Two flags work
 * together: signedIn is saved between runs, while authenticated starts false and is set by
 * Authenticate, so even a player who signed in last time must pass through that call before
 * increments count. Goals come from the catalogue, not from the saved file.
 */
#include "backends/GameServices.h"

#include <algorithm>
#include <map>

#include "backends/Local.h"
#include "backends/LocalCard.h"
#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/system/Data.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace talvoran::backends {

namespace {

class LocalGameServices final : public GameServices {
public:
    LocalGameServices() {
        // A missing key or a wrong type throws, and ReadJsonFile catches it; fields assigned
        // before the throw keep what was read.
        ReadJsonFile(File, [this](const Json& json) {
            signedIn = json.at("signedIn").get<bool>();
            steps = json.at("steps").get<Counts>();
            events = json.at("events").get<Counts>();
        });
    }

    void Authenticate(Prompt prompt, std::function<void(Status)> answer) override {
        Engine::CallNextFrame([=, this] {
            // Answers before either flag is touched, so a simulated failure signs nobody in or
            // out.
            if (IsSwitchedToFail("gameServices")) return answer(Status::Failed);
            // CanPromptOnce leaves the saved choice alone, and so succeeds only if the player is
            // still signed in from before.
            if (prompt == Prompt::CanPromptAlways) SetSignedIn(true);
            authenticated = signedIn;
            answer(authenticated ? Status::Success : Status::NotAuthenticated);
        });
    }

    bool IsAuthenticated() const override { return authenticated; }
    std::string UserName() const override { return playerName ? playerName() : std::string(); }

    void SignOut() override {
        authenticated = false;
        SetSignedIn(false);
    }

    void LoadAchievements(const std::function<void(const std::vector<Achievement>&)>& answer) override {
        std::vector<Achievement> all;
        for (const Data& entry : catalogue.Entries()) all.push_back({entry.Key(), Progress(entry) == Goal(entry)});
        answer(all);
    }

    bool Unlock(const std::string& id) override {
        const Data* entry = catalogue.Find(id);
        // Adds the whole goal and lets IncrementAchievement cap it: 3 of 10 steps plus 10 gives
        // 10. One already complete still answers true.
        if (entry) IncrementAchievement(id, Goal(*entry));
        return entry && authenticated;
    }

    void IncrementAchievement(const std::string& id, int count) override {
        const Data* entry = catalogue.Find(id);
        if (!authenticated || !entry || Progress(*entry) == Goal(*entry)) return;
        steps[id] = std::min(Progress(*entry) + count, Goal(*entry));
        Save();
    }

    void IncrementEvent(const std::string& id, int count) override {
        if (!authenticated) return;
        // Added as double, because a sum of two ints could overflow; a new id starts from 0.
        events[id] = ToInt(static_cast<double>(events[id]) + count);
        Save();
    }

    void ShowAchievements() override {
        std::string list;
        for (const Data& entry : catalogue.Entries()) {
            const bool done = Progress(entry) == Goal(entry);
            list += fmt::format("<color={}><b>{}</b>  {}  ({}/{})</color>\n", done ? "#62e39a" : "#a8bbd8",
                                entry["name"].Text(), entry["text"].Text(), Progress(entry), Goal(entry));
        }
        LocalCard{"Local achievements", list}.Show();
    }

    std::function<std::string()> playerName;

private:
    using Counts = std::map<std::string, int>;
    static constexpr const char* File = "game-services.json";

    static int Goal(const Data& entry) { return entry.Find("steps") ? static_cast<int>(entry["steps"].Integer()) : 1; }
    // The file and the catalogue can disagree: 12 saved steps against a goal of 10 count as 10, so
    // the comparisons with Goal still recognise a finished achievement.
    int Progress(const Data& entry) const {
        return steps.contains(entry.Key()) ? Clamp(steps.at(entry.Key()), 0, Goal(entry)) : 0;
    }

    void SetSignedIn(bool in) {
        if (std::exchange(signedIn, in) != in) Save();
    }
    void Save() const { WriteJsonFile(File, {{"signedIn", signedIn}, {"steps", steps}, {"events", events}}); }

    const Data& catalogue = Data::Load("achievements.yaml");
    bool signedIn = false;       ///< the player's standing choice
    bool authenticated = false;  ///< in this run
    Counts steps, events;
};

PerRun<LocalGameServices> local;

}  // namespace

GameServices& GameServices::Get() { return *local; }

void GameServices::NameLocalPlayer(std::function<std::string()> name) { local->playerName = std::move(name); }

}  // namespace talvoran::backends
