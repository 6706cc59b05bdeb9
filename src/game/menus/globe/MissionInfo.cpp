/*
 * Runs one mission's point on the globe: its dot, its name and the dialog that opens from it.
 * Setup wires the touch callbacks and texts, then lets the mission's state change them, while the
 * dot-only variant leaves the dialog shut and pulses on focus instead. Each frame decides whether
 * the dot and name may be seen, given the globe's curve, the header and the cards. Touches go to
 * the dot and, while the dialog is open, to its select button, which either chooses the mission or
 * signals that it is locked.
 */
#include "game/menus/globe/MissionInfo.h"

#include "engine/render/Camera.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/text/WorldText.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/localization/L8nText.h"
#include "game/localization/Localization.h"
#include "game/menus/globe/Button3D.h"
#include "game/menus/globe/RotateDragSphere.h"
#include "game/menus/globe/SelectMission.h"
#include "game/menus/selection/MissionLocks.h"
#include "game/menus/widgets/SmartTextMesh.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"

namespace talvoran {

namespace {

constexpr float CustomDotScale = 0.25f;
constexpr float BadgeScale = 0.4650243f;

}  // namespace

void MissionInfo::Describe(Type<MissionInfo>& type) {
    type.Field<&MissionInfo::mapSpot>()
        .Field<&MissionInfo::selectMissison>()
        .Field<&MissionInfo::dialog>()
        .Field<&MissionInfo::pulsingObj>()
        .Field<&MissionInfo::newMissionLabel>()
        .Field<&MissionInfo::missionName>()
        .Field<&MissionInfo::missionReward>()
        .Field<&MissionInfo::missionType>()
        .Field<&MissionInfo::selectTxt>()
        .Field<&MissionInfo::progressTxt>()
        .Field<&MissionInfo::renderHide>()
        .Field<&MissionInfo::lockedMaterial>()
        .Field<&MissionInfo::checkedMaterial>()
        .Field<&MissionInfo::freeMaterial>()
        .Field<&MissionInfo::badgesTextures>()
        .Field<&MissionInfo::difficultyColors>()
        .Field<&MissionInfo::pinName>()
        .Field<&MissionInfo::rimFacing>()
        .Field<&MissionInfo::nameFacing>()
        .Field<&MissionInfo::headerShare>()
        .Field<&MissionInfo::spotRend>()
        .Field<&MissionInfo::thumb>()
        .Operation("ShowDialog", &MissionInfo::ShowDialog)
        .Operation("HideDialog", &MissionInfo::HideDialog)
        .Operation("ActivateButtons", &MissionInfo::ActivateButtons)
        .Operation("DeactivateButtons", &MissionInfo::DeactivateButtons);
}
TALVORAN_COMPONENT(MissionInfo);

void MissionInfo::Setup() {
    // Comes before the texts and the pin's name, which read the localized strings.
    record.mission->LocalizeStrings();
    dialog->SetActive(false);
    mapSpot->onEnter = [this] { ShowDialog(); };
    // The dialog closes when either the dot's area or the separate renderer watched by renderHide
    // leaves view.
    mapSpot->onBecameInvisible = renderHide->onHide = [this] { HideDialog(); };
    // The choice is made when the press ends, not when it begins.
    selectMissison->onExit = [this] { Choose(); };
    // Turns percentages into pixels and flips y, since the record counts from the top. On a screen
    // of 1000 by 800, {38, 25, 0} is (380, 200) before the flip.
    targetScrnPos = {InvertedScreenY(Vec2(record.targetScrnPos) * Screen::Size() / 100.f), record.targetScrnPos.z};
    ShowTexts();
    ShowPinName();
    // Must stay last: a locked mission replaces the select callback set above, and a locked extra
    // mission replaces the dot's.
    ShowState();
}

// Sets no callbacks or dialog texts of its own apart from what ShowState does. The flag makes
// OnFocus switch the pulsing object, which starts switched off.
void MissionInfo::SetupDotOnly() {
    dotOnly = true;
    DeactivateButtons();
    ShowState();
    dialog->SetActive(false);
    pulsingObj->SetActive(false);
    targetScrnPos = {Vec2(record.targetScrnPos) * Screen::Size() / 100.f, record.targetScrnPos.z};
    record.mission->LocalizeStrings();
    ShowPinName();
}

void MissionInfo::ShowPinName() {
    if (pinName) pinName->SetText(record.mission->missionName);
}

void MissionInfo::Frame() {
    // A point near the globe's rim would stand beside the globe rather than on it, and one behind it would show
    // through; one under the cards or the header would peep out around them. All of them are hidden until the globe
    // turns them into the open.
    const Ref<Camera> camera = Camera::Main();
    if (!earth || !camera) return;
    const Vec3 centre = earth->Owner().Position();
    const Vec3 screen = camera->WorldToScreen(Owner().Position());
    // The cosine of the angle at the globe's centre between the point and the camera: 1 when the
    // point faces the camera, 0.5 at 60 degrees, negative on the far side.
    const float facing = Dot(Normalized(Owner().Position() - centre), Normalized(camera->Owner().Position() - centre));
    // Screen y counts from the bottom, so a headerShare of 0.1 on a screen 1000 pixels high keeps
    // points below 900. The canvas is searched last, only for points that passed the cheaper
    // tests.
    const bool open =
        facing >= rimFacing && screen.y < Screen::Size().y * (1 - headerShare) && !Canvas::GraphicAt(Vec2(screen));
    if (const Ref<Renderer> plate = mapSpot->Get<Renderer>()) plate->SetEnabled(open);
    spotRend->SetEnabled(open);
    // The name has a facing limit of its own on top of the dot's conditions, and gives way to the
    // open dialog.
    if (pinName) PlaceName(*camera, open && facing >= nameFacing && !showingDialog);
}

/// The name hangs below its dot. Where it would run onto the cards or the header it goes above the dot, if it keeps
/// clear of the names already placed there, and otherwise it is hidden. The row that the cards slide in is clear, and
/// names may stand over it.
void MissionInfo::PlaceName(const Camera& camera, bool shown) {
    if (!pinName->TheMesh) return;
    WorldText& text = *pinName->TheMesh;
    // Hidden first, so that each way out except a successful placement leaves it hidden.
    text.SetEnabled(false);
    if (!shown) return;
    Object& name = text.Owner();
    // Remembered once, because the loop below moves the name and a later frame could otherwise
    // take the place above the dot for the original.
    if (!nameBelow) nameBelow = name.LocalPosition();
    // Mirrors the place across the dot: (0, -2, 0) becomes (0, 2, 0). The anchor changes with it,
    // so that the text grows away from the dot both times.
    const Vec3 above(nameBelow->x, -nameBelow->y, nameBelow->z);
    for (const auto& [place, alignment] : {std::pair{*nameBelow, Anchor::Top}, {above, Anchor::Bottom}}) {
        name.SetLocalPosition(place);
        text.alignment = alignment;
        const Rect seen = text.SeenBy(camera, text.Layout().size.x);
        // Overlap with another name is tested only for the place above. Below the dot, just the
        // canvas can rule a name out.
        if (!Covered(seen) && (place == *nameBelow || !RunsIntoAnotherName(camera, seen))) return text.SetEnabled(true);
    }
    // Neither place was free, so the hidden name goes back to its usual position and anchor.
    name.SetLocalPosition(*nameBelow);
    text.alignment = Anchor::Top;
}

// Counts only graphics that take the pointer and are opaque enough. The graphic's alpha and its
// item's are multiplied, so 0.5 and 0.5 count as 0.25 against ReadableAlpha.
bool MissionInfo::Covered(const Rect& seen) {
    for (const Canvas::Item& item : Canvas::AllItems()) {
        const bool shows = item.takesPointer && item.graphic->takesPointer &&
                           item.graphic->ShownColor().a * item.alpha >= ReadableAlpha;
        const Rect placed = item.placement.ScreenRect();
        // The part cut away by a clip does not cover anything. Rectangles that merely touch have
        // no width or height in common and do not count either.
        const Rect both = Intersection(seen, item.clip ? Intersection(*item.clip, placed) : placed);
        if (shows && both.width > 0 && both.height > 0) return true;
    }
    return false;
}

bool MissionInfo::RunsIntoAnotherName(const Camera& camera, const Rect& seen) const {
    for (const Ref<WorldText>& other : Owner().Parent()->GetAllInChildren<WorldText>()) {
        // The search runs over the texts of the neighbouring points as well as this one's.
        // Comparing object names picks out the pin names among them, and hidden ones take up no
        // room.
        if (other == pinName->TheMesh || !other->IsEnabled() || other->Owner().name != pinName->Owner().name) continue;
        const Rect both = Intersection(seen, other->SeenBy(camera, other->Layout().size.x));
        if (both.width > 0 && both.height > 0) return true;
    }
    return false;
}

void MissionInfo::ShowTexts() {
    const Mission& mission = *record.mission;
    missionName->SetText(mission.missionName);
    const bool paysReward = mission.type != MissionType::FREEFLIGHT && mission.type != MissionType::SURVIVAL;
    missionReward->text =
        paysReward ? Localization::GlobalStr("MAP_REWARD") + ": $" + ToText(mission.reward, "00,0") : "";
    missionType->text = MissionLocks::TypeLine(mission);
    // A mission that needs renting shows its price in coins on the button in place of the usual
    // word.
    selectTxt->text = MissionLocks::NeedsRental(mission)
                          ? Format(Localization::GlobalStr("MAP_RENT_FOR"), mission.coinsPrice)
                          : Localization::GlobalStr("MENU_SELECT");
    if (const Asset<Material> thumbnail = mission.Thumbnail()) thumb->OwnMaterial().main = thumbnail->main;
}

void MissionInfo::ShowState() {
    // Applied before the state is known. A locked mission, or a completed one without a badge
    // picture, puts its own material over it.
    if (record.optionalMission) spotRend->SetSharedMaterial(freeMaterial.asset);
    // An announced mission is locked even if its prerequisites are completed.
    if (!record.commingSoon && MissionLocks::ArePrerequisitesCompleted(*record.mission))
        SetupOpen();
    else
        SetupLocked();
}

void MissionInfo::SetupOpen() {
    const Mission& mission = *record.mission;
    progressTxt->text = mission.GetDifficult();
    if (ContainerPlayers::CurrentSelected()->IsMissionCompleted(mission.missionID)) {
        SetupCompleted();
    } else {
        // A difficulty without an entry in the list keeps the text's present colour.
        if (const int level = static_cast<int>(mission.difficult); difficultyColors.HasIndex(level))
            progressTxt->color = difficultyColors[level];
        newMissionLabel->SetActive(mission.newMission);
        if (record.useCustomDotTexture) ShowPicture(record.customDotTexture, CustomDotScale);
    }
    // Applies to completed missions too. An extra mission whose prerequisites lack five stars
    // shows a message when pressed, so its dialog does not open from the dot.
    if (!mission.extraMission || MissionLocks::HavePrerequisitesFiveStars(mission)) return;
    locked = true;
    mapSpot->onEnter = MissionLocks::ShowExtraMissionMessage;
    StartRoutine("BlinkExtra", BlinkExtra());
}

void MissionInfo::SetupCompleted() {
    const Mission& mission = *record.mission;
    // With three badge textures, ranks 0 to 2 show their picture, and a rank outside the list
    // falls back to the checked material.
    if (const int rank = ContainerPlayers::CurrentSelected()->MissionRank(mission.missionID);
        badgesTextures.HasIndex(rank))
        ShowPicture(badgesTextures[rank], BadgeScale);
    else
        spotRend->SetSharedMaterial(checkedMaterial.asset);
    progressTxt->text = mission.type == MissionType::FREEFLIGHT ? MissionLocks::BestTimeText(mission)
                                                                : Localization::GlobalStr("MAP_MISS_COMP");
}

void MissionInfo::SetupLocked() {
    locked = true;
    spotRend->SetSharedMaterial(lockedMaterial.asset);
    // Only the select button changes. The dot still opens the dialog, where the player can read
    // why the mission is locked.
    selectMissison->onExit = [this] { AlertLocked(); };
    progressTxt->text = MissionLocks::LockedText(record.commingSoon);
    newMissionLabel->SetActive(record.mission->newMission);
}

void MissionInfo::ShowPicture(Asset<Texture> picture, float scale) {
    // Puts the colour back to its default along with the new picture, so an earlier tint does not
    // carry over.
    spotRend->OwnMaterial().color = {};
    spotRend->OwnMaterial().main.texture = std::move(picture);
    spotRend->Owner().SetLocalScale(Vec3(scale));
}

void MissionInfo::SetDotScale(float scale) { mapSpot->Owner().SetLocalScale(Vec3(scale)); }

void MissionInfo::OnFocus(bool focus) {
    if (focus) earth->CenterPosition(targetScrnPos, Owner());
    if (dotOnly) pulsingObj->SetActive(focus);
}

void MissionInfo::ShowDialog() {
    AudioHolder::Click();
    earth->StopRotation();
    // A second press on the dot closes its dialog, so this works as a toggle.
    if (showingDialog) return HideDialog();
    // Runs while the flag is still false. HideDialog does nothing in that state, so a request to
    // hide that reaches this point cannot close the dialog about to open.
    if (const Ref<SelectMission> view = SelectMission::Instance()) view->HideAll();
    showingDialog = true;
    // A closing still in progress would switch the dialog off in the middle of its opening.
    StopRoutine("Closing");
    dialog->SetActive(true);
    dialog->Get<Animator>()->Play("showOut");
    earth->CenterPosition(targetScrnPos, Owner());
}

void MissionInfo::HideDialog() {
    if (!Owner().IsActive() || !showingDialog) return;
    StartRoutine("Closing", Closing());
    // Cleared at once and not after the animation, so a press during the closing opens the dialog
    // again.
    showingDialog = false;
}

Routine MissionInfo::Closing() {
    const Ref<Animator> animator = dialog->Get<Animator>();
    animator->CrossFade("showIn");
    // Waits out the animation, since switching the dialog off at once would cut it short.
    co_await Seconds(animator->Length("showIn"));
    dialog->SetActive(false);
}

// Puts the dialog away without an animation and clears the flag, so the next press after enabling
// opens it.
void MissionInfo::Disabled() {
    showingDialog = false;
    if (dialog) dialog->SetActive(false);
}

void MissionInfo::CheckTouch(const Touch& touch) {
    mapSpot->CheckTouch(touch);
    // The flag is read after the dot has had the touch, so a touch that closes the dialog does not
    // go on to the select button.
    if (showingDialog) selectMissison->CheckTouch(touch);
}

// A disabled button ignores touches and drops a press in progress without reporting its end, so no
// mission is chosen by switching the buttons off.
void MissionInfo::EnableButtons(bool on) {
    mapSpot->SetEnabled(on);
    selectMissison->SetEnabled(on);
}

void MissionInfo::Choose() {
    HideDialog();
    AudioHolder::Confirm();
    // Needs the selection view to exist, whereas ShowDialog manages without one.
    SelectMission::Instance()->ChooseLevel(*record.mission);
}

void MissionInfo::AlertLocked() {
    AudioHolder::Denied();
    StartRoutine("BlinkLock", BlinkLock());
    if (record.commingSoon) MissionLocks::ShowComingSoonMessage(*record.mission);
}

Routine MissionInfo::BlinkLock() {
    // Red on steps 0, 2 and 4 and the default colour between them, half a second in all. The line
    // after the loop clears the last red.
    for (int step = 0; step < 5; ++step) {
        spotRend->OwnMaterial().color = step % 2 == 0 ? Color{1, 0, 0, 1} : Color{};
        co_await Seconds(0.1f);
    }
    spotRend->OwnMaterial().color = {};
}

Routine MissionInfo::BlinkExtra() {
    // Takes the material present at the start as the one to return to, so the routine has to start
    // after the state has set it. It has no end of its own and swaps every quarter of a second.
    const Asset<Material> usual = spotRend->SharedMaterial();
    for (bool lit = true;; lit = !lit) {
        co_await Seconds(0.25f);
        spotRend->SetSharedMaterial(lit ? freeMaterial.asset : usual);
    }
}

}  // namespace talvoran
