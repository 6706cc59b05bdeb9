/*
 * Sets up a mission card from its MInfo and decides what a click on it does. Setup fills in the
 * texts and pictures, then sorts the card into locked, rented, to be rented or available; each
 * branch raises its events and stores an Action. OnClick does not check the mission again but
 * follows that Action, so it must be set anew when the state changes, as Rent does. MissionLocks
 * supplies rules and texts, and the selected profile the progress.
 */
#include "game/menus/selection/MissionLayoutListItem.h"

#include <algorithm>
#include <any>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/menus/selection/MissionLocks.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/Rentals.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"

namespace talvoran {

void MissionLayoutListItem::Describe(Type<MissionLayoutListItem>& type) {
    type.Base<LayoutListItem>()
        .Field<&MissionLayoutListItem::difficultyText>()
        .Field<&MissionLayoutListItem::typeTxt>()
        .Field<&MissionLayoutListItem::rewardTxt>()
        .Field<&MissionLayoutListItem::unavailableText>()
        .Field<&MissionLayoutListItem::badgeImg>()
        .Field<&MissionLayoutListItem::badgeSprites>()
        .Field<&MissionLayoutListItem::difficultyColors>()
        .Field<&MissionLayoutListItem::newMissionLabel>()
        .Field<&MissionLayoutListItem::onAvailable>()
        .Field<&MissionLayoutListItem::onUnavailable>()
        .Field<&MissionLayoutListItem::onSetupRented>()
        .Field<&MissionLayoutListItem::onSetupNoRental>()
        .Field<&MissionLayoutListItem::onMissionNotCompleted>()
        .Field<&MissionLayoutListItem::onMissionCompleted>()
        .Field<&MissionLayoutListItem::onSetupRental>();
}
TALVORAN_COMPONENT(MissionLayoutListItem);

void MissionLayoutListItem::Setup(int position, const ZVUI::ItemData& data, IndexCallback callback) {
    LayoutListItem::Setup(position, data, std::move(callback));
    minfo = std::any_cast<MInfo>(data.customData);
    // Must come before IsUnlocked, which reads the _isMissionCompleted that ShowMission sets.
    ShowMission();
    if (!IsUnlocked()) {
        onUnavailable();
        return SetupLocked();
    }
    onAvailable();
    const Mission& mission = *minfo.mission;
    // A completed mission that costs coins and is not rented fails both tests, since NeedsRental
    // excludes it, and so counts as available.
    if (mission.costCoins && MissionRental::Instance().IsMissionRented(mission)) {
        SetupRented();
    } else if (MissionLocks::NeedsRental(mission)) {
        onSetupRental(mission.coinsPrice);
        onSelectedAction = Action::Rent;
    } else {
        SetupAvailable();
    }
}

void MissionLayoutListItem::ShowMission() {
    Mission& mission = *minfo.mission;
    mission.LocalizeStrings();
    title->text = mission.missionName;
    difficultyText->text = mission.GetDifficult();
    // A level without a colour in the list keeps the colour the text already has.
    if (const int level = static_cast<int>(mission.difficult); difficultyColors.HasIndex(level))
        difficultyText->color = difficultyColors[level];
    const bool paysReward = mission.type == MissionType::DEFEND || mission.type == MissionType::DESTROY;
    rewardTxt->text = paysReward ? ToGameCurrencyString(mission.reward) : "";
    typeTxt->text = MissionLocks::TypeLine(mission);
    if (const Asset<Material> thumbnail = mission.Thumbnail()) {
        const auto& [picture, scale, offset] = thumbnail->main;
        icon->picture = picture;
        // The offset gives the corner and the scale the size: scale 0.5, 0.5 with offset 0.5, 0
        // takes half the width, starting from the middle.
        icon->part = {offset.x, offset.y, scale.x, scale.y};
    }
    newMissionLabel->SetActive(mission.newMission);

    const Player& player = *ContainerPlayers::CurrentSelected();
    _isMissionCompleted = player.IsMissionCompleted(mission.missionID);
    (_isMissionCompleted ? onMissionCompleted : onMissionNotCompleted)();
    const int rank = player.MissionRank(mission.missionID);
    badgeImg->picture = badgeSprites.HasIndex(rank) ? badgeSprites[rank] : nullptr;
}

bool MissionLayoutListItem::IsUnlocked() const {
    const Player& player = *ContainerPlayers::CurrentSelected();
    const auto isPassed = [&](int id) { return player.IsMissionSkipped(id) || player.IsMissionCompleted(id); };
    // A skipped prerequisite counts as passed, and a mission without prerequisites is open. A
    // completed mission stays open whatever its prerequisites, but commingSoon locks even that.
    return !minfo.commingSoon && (_isMissionCompleted || std::ranges::all_of(minfo.mission->PreRequisite(), isPassed));
}

void MissionLayoutListItem::SetupAvailable() {
    const Mission& mission = *minfo.mission;
    // The best time takes the place of the difficulty that ShowMission wrote.
    if (_isMissionCompleted && mission.type == MissionType::FREEFLIGHT)
        difficultyText->text = MissionLocks::BestTimeText(mission);
    const bool unearned = mission.extraMission && !MissionLocks::HavePrerequisitesFiveStars(mission);
    onSelectedAction = unearned ? Action::ExplainExtra : Action::PassToList;
    onSetupNoRental();
}

void MissionLayoutListItem::SetupRented() {
    // Raises onSetupNoRental on the way, so onSetupRented has to come after it to have the last
    // word.
    SetupAvailable();
    onSetupRented();
}

void MissionLayoutListItem::SetupLocked() {
    onSetupNoRental();
    onSelectedAction = Action::Refuse;
    unavailableText->text = MissionLocks::LockedText(minfo.commingSoon);
}

void MissionLayoutListItem::OnClick() {
    switch (onSelectedAction) {
        case Action::PassToList: return LayoutListItem::OnClick();
        case Action::ExplainExtra: return MissionLocks::ShowExtraMissionMessage();
        case Action::Rent: return Rent();
        case Action::Refuse: return Refuse();
    }
}

void MissionLayoutListItem::Rent() {
    // After a failed rental the Action stays Rent, so a later click tries again.
    if (!MissionRental::Instance().TryRentAirplane(*minfo.mission))
        return CoinsManagerHolder::CoinsManager()->NotEnoughCoins(
            ZarvelIAP::Instance().GetMissingCoins(minfo.mission->coinsPrice));
    // Replaces the Rent action before the click goes on to the list, so the next click does not
    // try to rent again.
    SetupRented();
    LayoutListItem::OnClick();
}

void MissionLayoutListItem::Refuse() {
    // A locked card out of focus still gets the ordinary click of the list; only a focused one
    // answers with the refusal.
    if (!IsFocused()) return LayoutListItem::OnClick();
    AudioHolder::Denied();
    if (minfo.commingSoon) MissionLocks::ShowComingSoonMessage(*minfo.mission);
}

}  // namespace talvoran
