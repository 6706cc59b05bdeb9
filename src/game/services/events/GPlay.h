#pragma once

#include <functional>
#include <string>

#include "backends/GameServices.h"
#include "engine/scene/Event.h"
#include "engine/system/List.h"

namespace talvoran {

class Campaign;

/// What the game-events facade tells the game services.
class IZVGameServices {
public:
    virtual ~IZVGameServices() = default;

    virtual void MissionCompleted(int missionID) = 0;
    virtual void GotFiveStar() = 0;
    virtual void AirplaneBought(const std::string& airplaneID) = 0;
    /// One step on the first unfinished rung of a ladder of achievements.
    virtual void EnemyKilledStep(const List<std::string>& aID) = 0;
    virtual void GenericEnemyKilled() = 0;
    virtual void KeyEnemyKilled(const std::string& aID) = 0;
    virtual void UnlockAchievement(const std::string& aID) = 0;
};

/// Sign-in, achievements and service events, and the store of the profiles' slots.
class GPlay final : public IZVGameServices {
public:
    bool IsLogginCompleted = false;  ///< the first sign-in has been answered, one way or the other
    bool IsCompletedCloudSave = true;

    static GPlay& Instance();

    /// With `force` the player may always be asked; without, once at most.
    void Login(Callback success_callback, Callback failure_callback, bool force);
    void LogOut();
    bool IsLogged() const { return status == Status::Success && platform.IsAuthenticated(); }
    std::string UserName() const { return platform.UserName(); }
    void ShowAchievements() { platform.ShowAchievements(); }

    /// Also marks the campaign as completed when this was its last open mission, signed in or not.
    void MissionCompleted(int missionID) override;
    void GotFiveStar() override;
    void AirplaneBought(const std::string& airplaneID) override;
    void EnemyKilledStep(const List<std::string>& aID) override;
    void GenericEnemyKilled() override;
    void KeyEnemyKilled(const std::string& aID) override { UnlockAchievement(aID); }
    void UnlockAchievement(const std::string& aID) override;
    /// Reports all that the current profile has earned.
    void RecheckAchievements();
    /// False when signed out. The callback learns whether it is completed, unless there is no such achievement.
    bool IsAchievementUnlocked(const std::string& aID, std::function<void(bool)> onAchievUnlock);
    void ProgressAchievement(const std::string& aID, int steps) { platform.IncrementAchievement(aID, steps); }

    // The slots are Base64 texts in the preferences; nothing is fetched from anywhere.
    void InitialSaveDataFetch() { IsCompletedCloudSave = true; }
    static void SaveData(int slot, const std::string& data);
    /// Calls one of the two before it returns. An empty slot loads as no bytes.
    static void LoadData(int slot, const std::function<void(int, const std::string&)>& loaded,
                         const std::function<void(int)>& failed);
    static void DeleteData(int slot);
    /// Copies an unreadable slot's text to a key of its own, before a new profile takes the slot.
    static void KeepDataAside(int slot);

private:
    using Status = backends::GameServices::Status;

    void Report(const std::string& aID, const char* logLine);
    void CheckCampaign();
    void CheckCollection();

    backends::GameServices& platform = backends::GameServices::Get();
    Status status = Status::NotAuthenticated;
};

}  // namespace talvoran
