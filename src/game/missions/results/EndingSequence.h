#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class AudioSource;
class Camera;
class MeshRenderer;
class Text;
class Texture;

/// The close of a campaign: slides to music, then its last words, typed out, until the player touches the screen.
class EndingSequence : public Component, public SceneSingle<EndingSequence> {
public:
    List<Asset<Texture>> textures;
    List<float> waitingTime;            ///< seconds, for each slide
    List<std::string> tags;             ///< keys of the mission's texts, or else of the global ones
    float typingInterval = 0;           ///< seconds for each character
    float betweenMessagesInterval = 0;  ///< seconds
    Ref<AudioSource> audioSrc;
    Ref<Camera> cam;
    Ref<Object> panel;
    Ref<MeshRenderer> panelRenderer;
    Ref<Object> canvas;
    List<Ref<Text>> texts;  ///< one for each tag
    Ref<Text> touchText;

    void Begin(Callback cb);
    void Disable();

    static void Describe(Type<EndingSequence>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void Frame() override;
    void ShowSlides(bool shown);
    Routine Displaying();

    List<std::string> messages;
    Callback callback;
    bool waitingConfirm = false;
};

}  // namespace talvoran
