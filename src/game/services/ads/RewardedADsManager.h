#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/services/ads/AdInfo.h"

namespace talvoran::AD {

/// Gives a coin for each rewarded ad that is watched.
class RewardedADsManager : public Component {
public:
    static constexpr int RewardAmount = 1;

    Event<int> OnGotReward;  ///< with the coins gained, in the first later frame that has a listener

    /// On the persistent object "RewardManager", made at first use.
    static Ref<RewardedADsManager> Instance();

    void Setup(const AdInfo& placement);
    /// False until it has a placement.
    bool IsLoaded() const;
    void Show();

private:
    void Frame() override;
    void OnReward();

    static inline Ref<RewardedADsManager> instance;
    std::optional<AdInfo> adinfo;
    int newCoinsRewarded = 0;
};

/// Gives the rewarded-ad manager its placement, without which no coin can be earned.
class RewardedADsStarter : public Component {
public:
    AdInfo adinfo;
    float waitTime = 0;  ///< seconds

    static void Describe(Type<RewardedADsStarter>& type);

private:
    void Started() override;
};

}  // namespace talvoran::AD
