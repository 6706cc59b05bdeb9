#pragma once

#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "game/content/MissionRecord.h"
#include "game/localization/StringTable.h"
#include "game/missions/radio/AvtMessage.h"
#include "game/profile/MissionResult.h"

namespace talvoran {

class DamageReceiver;
class EnemyContainer;
class AirplaneMetadata;

enum class MissionType { DEFEND, DESTROY, FREEFLIGHT, SURVIVAL, LANDING };

/// Which aircraft may fly a mission.
struct AirplaneRequisites {
    bool hasRequirements = false;
    List<int> idsRequisites;  ///< any, if empty
    bool requireCarrier = false;
    bool requireAirport = false;

    bool HasRequisites(const AirplaneMetadata& p) const;

    static void Describe(Type<AirplaneRequisites>& type);
};

/// One slide of a briefing, and the part of the briefing picture that it shows.
struct BriefingMessage {
    std::string l8nTag;  ///< "M_BF" and the slide's number if empty
    std::string msg;
    Vec2 textureOffset;
    Vec2 textureTiling{0.5f, 0.5f};

    static void Describe(Type<BriefingMessage>& type);
};

/// One mission: what the catalogue says of it, its own texts, and in its scene the checks that win it.
class Mission : public MissionRecord {
public:
    MissionType type = MissionType::DEFEND;
    Difficult difficult = Difficult::EASY;
    bool requisitIsLastID = false;  ///< without a list of its own, it needs the mission with the id before
    List<int> prerequisite;
    AirplaneRequisites airpRequisites;
    std::string achievementID;  ///< unlocked on completion; may be empty
    bool extraMission = false;
    bool newMission = false;

    int reward = 0;       ///< money
    int restoreCost = 2;  ///< coins
    int skipCost = 4;     ///< coins
    bool costCoins = false;
    int coinsPrice = 0;
    int rentalDuration = 0;  ///< plays

    float topTime = 0;               ///< seconds for a course's best rank
    float spawnInterval = 0;         ///< seconds before each enemy of a group
    float timeToStart = 0;           ///< seconds before the set-up
    bool waitForEventToEnd = false;  ///< kills never complete it; the scene's wiring must
    bool ignoreCompass = false;
    bool HasTimeToWin = false;
    int TimeInSecondsToWin = 0;
    std::string RemoteConfigTimeToWin;

    L8nTextAsset textAsset;
    bool isNumeredName = false;
    int numeredName = 0;
    std::string l8ntag_name;  ///< "M_NAME", or "M_NAMEN" for a numbered name, if empty
    std::string l8nTagCampaignName;
    bool msgOnEnd = false;
    bool msgOnFailed = false;
    AvtMessage successMessage, failedMessage;
    List<BriefingMessage> briefingMessages;
    AssetReference _briefingSlidesReference;
    AssetReference _thumbnailMaterialReference;
    Asset<Texture> briefingSlides_old;
    MaterialField thumbnail_old;

    std::string missionName;  ///< in the player's language, after `LocalizeStrings`

    List<Ref<EnemyContainer>> enemies;  ///< the groups that it makes once it is set up
    List<Ref<DamageReceiver>> targets;  ///< those still alive
    float totalEnemies = 0;
    float enemiesKilled = 0;  ///< targets included

    List<int> PreRequisite() const;
    const std::string& AchievementID() const { return achievementID; }
    std::string TypeText() const;
    std::string GetDifficult() const;
    std::string CampaignName() const;
    Asset<Texture> BriefingSlides() const;
    Asset<Material> Thumbnail() const;
    bool CheckAirplanePassRequisites(const AirplaneMetadata& p) const { return airpRequisites.HasRequisites(p); }

    /// Fills the name, the briefing and the radio lines in the player's language.
    void LocalizeStrings();
    const std::string& GetMissionNameInEnglish();
    std::string GetLocalizedMsg(const std::string& key);

    // In its scene.
    void StartMission();
    /// Counts the enemies that are there, and begins to make its groups.
    virtual void Setup();
    void AddEnemies(const List<Ref<Object>>& objects);
    void EnemyInstatiated() { ++totalEnemies; }
    void EnemyActivated(Ref<Object>) {}
    /// For an enemy that is no target.
    void EnemyKilled();
    virtual void TargetDestroyed(DamageReceiver& tgt);
    /// 3/10
    std::string KillsBalance() const;
    /// 3 / 10
    std::string KillsBalanceSpaced() const;
    float KillsProp() const { return totalEnemies == 0 ? 0 : enemiesKilled / totalEnemies; }
    void SuccessMessage();
    void FailedMessage();
    void TimeOut();
    void DestroyEnemies();
    /// Wins it, with its success line.
    void ForcePass();
    /// Wins it after destroying every enemy.
    void PassDestroingEnemies();

    static void Describe(Type<Mission>& type);

private:
    Routine WaitToStart();
    Routine InstantiateEnemies();
    std::string TextIn(const std::string& key, const std::string& lang) const;
    std::string NameIn(const std::string& lang) const;

    std::optional<StringTable> texts;
    std::string missionNameInEnglish;
};

}  // namespace talvoran
