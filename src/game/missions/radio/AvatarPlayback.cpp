/*
 * Queues radio lines and shows them one after another from a single coroutine, which raises
 * onShow, fills in the portrait and text, starts the clip after a lead-in and finally raises
 * onHide. Play feeds the queue and starts the coroutine when the displaying flag says that none is
 * running. StopAll ends the coroutine, empties the queue and clears that flag.
 */
#include "game/missions/radio/AvatarPlayback.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/core/Collections.h"
#include "game/presentation/hud/HUD.h"

namespace talvoran {

void AvatarPlayback::Describe(Type<AvatarPlayback>& type) {
    type.Field<&AvatarPlayback::avtSprites>()
        .Field<&AvatarPlayback::avtIcons>()
        .Field<&AvatarPlayback::avatarImg>()
        .Field<&AvatarPlayback::text>()
        .Field<&AvatarPlayback::canvas>()
        .Field<&AvatarPlayback::onShow>()
        .Field<&AvatarPlayback::onHide>()
        .Operation("StopAll", &AvatarPlayback::StopAll)
        .Operation("Disable", &AvatarPlayback::Disable);
}
TALVORAN_COMPONENT(AvatarPlayback);

void AvatarPlayback::Created() {
    if (RegisterOrDestroy()) audios = Get<AudioSource>();
}

void AvatarPlayback::Play(AvtMessage& message) {
    if (!IsEnabled() || (!messages.empty() && !message.priorityMsg)) return;
    // A priority line that comes while another is being shown queues behind it instead of cutting
    // it off.
    if (message.priorityMsg && !(displayingMsg && displayingMsg->priorityMsg)) StopAll();
    message.played = true;
    // The queue keeps a copy, so later changes to the caller's line do not reach the one that is
    // shown.
    messages.push_back(message);
    if (!displaying) StartRoutine("DisplayMessage", DisplayMessage());
}

void AvatarPlayback::PriorityPlay(AvtMessage& message) {
    if (!IsEnabled()) return;
    // Emptying the queue first lets even an ordinary line past Play's test for waiting ones.
    StopAll();
    Play(message);
}

bool AvatarPlayback::HasPriorityLine() const {
    return (displaying && displayingMsg && displayingMsg->priorityMsg) ||
           std::ranges::any_of(messages, &AvtMessage::priorityMsg);
}

void AvatarPlayback::StopAll() {
    StopRoutine("DisplayMessage");
    if (audios) audios->Stop();
    messages.clear();
    // The stopped coroutine never reaches its own reset; with the flag left set, Play would not
    // start another.
    displaying = false;
    onHide();
}

void AvatarPlayback::Disable() {
    StopAll();
    SetEnabled(false);
}

Routine AvatarPlayback::DisplayMessage() {
    constexpr float LeadIn = 0.4f, LeadOut = 0.8f;  // seconds

    displaying = true;
    while (!messages.empty()) {
        displayingMsg = messages.front();
        messages.pop_front();
        onShow();
        avatarImg->picture = CurrentAvatarSprite();
        text->text = displayingMsg->msg;
        co_await Seconds(LeadIn);
        if (displayingMsg->audio && audios) audios->PlayOneShot(displayingMsg->audio);
        if (displayingMsg->warningMsg) HUD::Instance()->Warning();
        // With the default duration of 4, a line holds the radio for 0.4 + 4 + 0.8 = 5.2 seconds.
        co_await Seconds(displayingMsg->duration + LeadOut);
        onHide();
    }
    displaying = false;
}

Asset<Texture> AvatarPlayback::CurrentAvatarSprite() const {
    return displayingMsg ? avtSprites[displayingMsg->icon == AvtMessage::Icon::AWACS ? 0 : 1] : nullptr;
}

Asset<Texture> AvatarPlayback::CurrentAvatarIcon() const {
    return displayingMsg ? Corvane::Core::ListExtensions::GetValueOrDefault(avtIcons, int(displayingMsg->icon))
                         : nullptr;
}

}  // namespace talvoran
