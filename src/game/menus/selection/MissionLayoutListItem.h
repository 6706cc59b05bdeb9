#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Event.h"
#include "game/menus/globe/MInfoContainer.h"
#include "game/menus/lists/LayoutListItem.h"

namespace talvoran {

class Image;
class Text;
class Texture;

/// The card of a mission. Its item data holds the mission's `MInfo`.
class MissionLayoutListItem : public ZVUI::LayoutListItem {
public:
    Ref<Text> difficultyText, typeTxt, rewardTxt, unavailableText;
    List<Color> difficultyColors;  ///< of `difficultyText`, from easy to extreme
    Ref<Image> badgeImg;
    List<Asset<Texture>> badgeSprites;  ///< by rank
    Ref<Object> newMissionLabel;
    Event<> onAvailable, onUnavailable, onSetupRented, onSetupNoRental, onMissionNotCompleted, onMissionCompleted;
    Event<int> onSetupRental;  ///< with the price in coins

    void Setup(int position, const ZVUI::ItemData& data, IndexCallback callback) override;
    void OnClick() override;

    static void Describe(Type<MissionLayoutListItem>& type);

private:
    enum class Action { PassToList, ExplainExtra, Rent, Refuse };

    void ShowMission();
    bool IsUnlocked() const;
    void SetupAvailable();
    void SetupRented();
    void SetupLocked();
    void Rent();
    void Refuse();

    MInfo minfo;
    Action onSelectedAction = Action::PassToList;
    bool _isMissionCompleted = false;
};

}  // namespace talvoran
