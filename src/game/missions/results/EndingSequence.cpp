/*
 * Looks up the closing texts once at start, then stays hidden until Begin turns on the camera,
 * panel and canvas and runs Displaying. That routine shows the slides, types the messages and sets
 * waitingConfirm. From then on Frame waits for a press, hides the sequence and calls the callback
 * given to Begin.
 */
#include "game/missions/results/EndingSequence.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "engine/ui/canvas/Text.h"
#include "game/localization/Localization.h"
#include "game/missions/MissionManager.h"

namespace talvoran {

void EndingSequence::Describe(Type<EndingSequence>& type) {
    type.Field<&EndingSequence::textures>()
        .Field<&EndingSequence::waitingTime>()
        .Field<&EndingSequence::tags>()
        .Field<&EndingSequence::typingInterval>()
        .Field<&EndingSequence::betweenMessagesInterval>()
        .Field<&EndingSequence::audioSrc>()
        .Field<&EndingSequence::cam>()
        .Field<&EndingSequence::panel>()
        .Field<&EndingSequence::panelRenderer>()
        .Field<&EndingSequence::canvas>()
        .Field<&EndingSequence::texts>()
        .Field<&EndingSequence::touchText>();
}
TALVORAN_COMPONENT(EndingSequence);

void EndingSequence::Started() {
    Disable();
    for (const std::string& tag : tags) {
        // The mission's own text wins. The fallback depends on this exact marker: if the lookup
        // returned another one, the marker itself would be typed on the screen.
        const std::string own = MissionManager::Instance()->CurrentMission()->GetLocalizedMsg(tag);
        messages.push_back(own == "[String not found]" ? Localization::GlobalStr(tag) : own);
    }
}

void EndingSequence::Begin(Callback cb) {
    ShowSlides(true);
    canvas->SetActive(true);
    callback = std::move(cb);
    StartRoutine("Displaying", Displaying());
}

void EndingSequence::Disable() {
    ShowSlides(false);
    canvas->SetActive(false);
}

void EndingSequence::ShowSlides(bool shown) {
    cam->Owner().SetActive(shown);
    panel->SetActive(shown);
}

Routine EndingSequence::Displaying() {
    audioSrc->Play();
    for (int i = 0; i < textures.Count(); ++i) {
        panelRenderer->OwnMaterial().main.texture = textures[i];
        // Read by the slide's index, so waitingTime needs an entry for each texture.
        co_await Seconds(waitingTime[i]);
    }
    ShowSlides(false);
    for (int i = 0; i < messages.Count(); ++i) {
        // Decoded first so that a step adds a whole character; cutting the UTF-8 bytes could split
        // one, as "é" takes two.
        const std::u32string letters = Utf8::Decode(messages[i]);
        for (std::size_t typed = 1; typed <= letters.size(); ++typed) {
            texts[i]->text = Utf8::Encode(letters.substr(0, typed));
            co_await Seconds(typingInterval);
        }
        co_await Seconds(betweenMessagesInterval);
    }
    touchText->text = Localization::GlobalStr("ING_TOUCH");
    waitingConfirm = true;
}

void EndingSequence::Frame() {
    // Presses during the slides or the typing do nothing, because waitingConfirm is set after the
    // last message.
    if (!waitingConfirm || !Input::PointerPressed() || !callback) return;
    waitingConfirm = false;
    Disable();
    callback();
}

}  // namespace talvoran
