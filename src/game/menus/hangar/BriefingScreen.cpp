/*
 * Leads the player through the briefing in stages: ENTERING, SHOWING, FLYING, CLOSED. A stage runs
 * as a named routine whose end calls the method that opens the next one, and SkipAll() stops that
 * routine and makes the same step early. State and routine therefore have to change together.
 * ShowSlides() and Flyby() call SkipAll() themselves, so the entrance and the flight are passed
 * over at once, and Arrived() finally hands control back to the hangar.
 */
#include "game/menus/hangar/BriefingScreen.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/menus/hangar/Hangar.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/MissionManager.h"
#include "game/presentation/menucamera/FollowTargetLerp.h"
#include "game/presentation/menucamera/MouseOrbitImproved.h"
#include "game/services/events/GameEventsManager.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran {

void BriefingScreen::Describe(Type<BriefingScreen>& type) {
    type.Field<&BriefingScreen::cameraObj>()
        .Field<&BriefingScreen::cameraAnim>()
        .Field<&BriefingScreen::followTgt>()
        .Field<&BriefingScreen::camLook>()
        .Field<&BriefingScreen::projectorGroup>()
        .Field<&BriefingScreen::projectorMaterial>()
        .Field<&BriefingScreen::timeToTurnOn>()
        .Field<&BriefingScreen::msgInterval>()
        .Field<&BriefingScreen::typingInterval>()
        .Field<&BriefingScreen::skipAllBtn>()
        .Field<&BriefingScreen::skipAllProp>()
        .Field<&BriefingScreen::canvas>()
        .Field<&BriefingScreen::briefMsg>()
        .Field<&BriefingScreen::_backButton>()
        .Field<&BriefingScreen::onSetup>()
        .Field<&BriefingScreen::onShow>()
        .Field<&BriefingScreen::onHide>()
        .Field<&BriefingScreen::onArrived>()
        .Operation("SkipAll", &BriefingScreen::SkipAll)
        .Operation("Back", &BriefingScreen::Back);
}
TALVORAN_COMPONENT(BriefingScreen);

void BriefingScreen::Started() {
    projectorGroup->SetActive(false);
    skipAllBtn.SetRectAndArea(RectUtility::PropToRect_RightHSqr(skipAllProp));
    skipAllBtn.onExit = [this] { SkipAll(); };
    camLook->SetEnabled(false);
}

void BriefingScreen::Gui() {
    // The immediate GUI would lie over the loading overlay.
    if (!LoadingScreen::Instance().IsSwitchingScene()) skipAllBtn.CheckAndDrawOnGUI();
}

void BriefingScreen::ShowSlides() {
    canvas->SetActive(true);
    briefMsg->text.clear();
    state = States::ENTERING;
    cameraObj->SetActive(true);
    projectorGroup->SetActive(false);
    SetEnabled(true);
    camLook->SetEnabled(false);
    StartRoutine("EnterRoom", EnterRoom());
    onSetup();
    // The state is ENTERING here, so this stops EnterRoom() and goes straight to Show(). It comes
    // after onSetup(), so that listeners hear of the setup before the slides start.
    SkipAll();
}

// The clip starts at the call, not at the co_await; the returned wait lasts for its full length.
Wait BriefingScreen::PlayClip(std::string_view name) {
    cameraAnim->Play(name);
    return Seconds(cameraAnim->Length(name));
}

Routine BriefingScreen::EnterRoom() {
    co_await PlayClip("briefing_in");
    Show();
}

void BriefingScreen::Show() {
    state = States::SHOWING;
    const Ref<Mission> mission = MissionManager::Instance()->GetNextMission();
    if (mission) mission->LocalizeStrings();
    // Without a next mission the list is empty and the texture null; the routine then shows no
    // slide and moves on to the way out.
    briefingMessages = mission ? mission->briefingMessages : List<BriefingMessage>();
    projectorMaterial->main.texture = mission ? mission->BriefingSlides() : nullptr;
    SetEnabled(true);
    cameraObj->SetActive(true);
    camLook->SetEnabled(true);
    camLook->ResetTransform();
    // Read before the routine below starts, because ShowSlidesRot() clears the flag.
    _backButton->SetActive(_isFirstShow);
    StartRoutine("ShowSlidesRot", ShowSlidesRot());
}

Routine BriefingScreen::ShowSlidesRot() {
    // The exchange stands first, so the flag is cleared even if automatic skipping is off. Later
    // showings never skip by themselves.
    if (std::exchange(_isFirstShow, false) && RemoteConfigManager::GetAutoSkipBriefingScreen()) {
        // One frame's wait lets Show() and its callers return before SkipAll() changes the state
        // again.
        co_await NextFrame();
        SkipAll();
        co_return;
    }
    co_await Seconds(timeToTurnOn);
    projectorGroup->SetActive(true);
    onShow();
    for (int i = 0; i < briefingMessages.Count(); ++i) {
        if (SetSlide(i)) {
            // Typing is a routine of its own, so SkipAll() has to stop it as well as this one. It
            // ends with the pause of msgInterval that a slide without a message gets below.
            const RoutineHandle typing = StartRoutine("TypeText", TypeText(briefingMessages[i].msg));
            co_await typing;
        } else {
            co_await Seconds(msgInterval);
        }
    }
    // Flyby() raises onHide() again, so listeners hear it twice when the slides run to their end,
    // but once when they are skipped.
    onHide();
    camLook->SetEnabled(false);
    cameraAnim->Play("briefing_out");
    co_await Seconds(2.5f);
    Flyby();
}

bool BriefingScreen::SetSlide(int indx) {
    // The slides share one texture; offset and scale pick the part that belongs to this one.
    const BriefingMessage& slide = briefingMessages[indx];
    projectorMaterial->main.offset = slide.textureOffset;
    projectorMaterial->main.scale = slide.textureTiling;
    return !slide.msg.empty();
}

// The message is taken by value, so the routine keeps its own copy across its waits.
Routine BriefingScreen::TypeText(std::string msg) {
    // Counts characters, not bytes, so a letter of several bytes is never cut: "Até" has 4 bytes
    // but is typed in 3 steps.
    for (size_t typed = 1; typed <= Utf8::Length(msg); ++typed) {
        briefMsg->text = Utf8::Prefix(msg, typed);
        co_await Seconds(typingInterval);
    }
    co_await Seconds(msgInterval);
}

void BriefingScreen::Flyby() {
    onHide();
    state = States::FLYING;
    camLook->SetEnabled(false);
    StartRoutine("FlyToHangar", FlyToHangar());
    SkipAll();
}

Routine BriefingScreen::FlyToHangar() {
    co_await PlayClip("briefing_out");
    co_await PlayClip("briefing_flyby");
    Arrived();
}

void BriefingScreen::Arrived() {
    SetEnabled(false);
    // From here on SkipAll() only plays its click.
    state = States::CLOSED;
    onArrived();
    LeaveToHangar();
}

void BriefingScreen::LeaveToHangar() {
    cameraObj->SetActive(false);
    followTgt->ResetTransform();
    canvas->SetActive(false);
    Hangar::Instance()->FinishedBriefing();
}

void BriefingScreen::SkipAll() {
    switch (state) {
        case States::ENTERING:
            StopRoutine("EnterRoom");
            cameraAnim->Stop();
            followTgt->ResetTransform();
            Show();
            break;
        case States::SHOWING:
            // Left running, these two would go on typing and changing slides during the flight.
            StopRoutine("TypeText");
            StopRoutine("ShowSlidesRot");
            GameEventsManager::Instance().SkippedBreafing();
            Flyby();
            break;
        case States::FLYING:
            // Otherwise the routine would reach Arrived() a second time.
            StopRoutine("FlyToHangar");
            cameraAnim->Stop();
            Arrived();
            break;
        case States::CLOSED: break;
    }
    AudioHolder::Click();
}

void BriefingScreen::Back() {
    // The back button is active only at the first showing, when the player can still return; later
    // the same action skips the stage.
    if (_backButton->IsActive())
        Hangar::Instance()->BackFromBriefing();
    else
        SkipAll();
}

}  // namespace talvoran
