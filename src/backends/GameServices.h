#pragma once

#include <functional>
#include <string>
#include <vector>

namespace talvoran::backends {

/// Sign-in, achievements and counted events. While signed out, reports go nowhere.
class GameServices {
public:
    enum class Status { Success = 0, Failed = 1, NotAuthenticated = 8 };
    enum class Prompt { CanPromptAlways = 1, CanPromptOnce = 2 };

    struct Achievement {
        std::string id;
        bool completed = false;
    };

    /// The local one knows the achievements of content/achievements.yaml and keeps game-services.json in the data
    /// folder. It is signed out until the player asks to sign in.
    static GameServices& Get();
    /// Where the local one takes the name of the player who is signed in.
    static void NameLocalPlayer(std::function<std::string()> name);
    virtual ~GameServices() = default;

    /// Always answers, in a later frame.
    virtual void Authenticate(Prompt prompt, std::function<void(Status)> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    virtual std::string UserName() const = 0;

    /// The locked ones too.
    virtual void LoadAchievements(const std::function<void(const std::vector<Achievement>&)>& answer) = 0;
    /// Whether the report was taken.
    virtual bool Unlock(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void IncrementEvent(const std::string& id, int count) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace talvoran::backends
