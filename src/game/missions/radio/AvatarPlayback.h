#pragma once

#include <deque>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"
#include "game/missions/radio/AvtMessage.h"

namespace talvoran {

class Image;
class Text;
class Texture;

/// The radio. It shows one line at a time beside its speaker's portrait. One ordinary line may wait and further ones
/// are dropped; a priority line cuts an ordinary one short.
class AvatarPlayback : public Component, public SceneSingle<AvatarPlayback> {
public:
    List<Asset<Texture>> avtSprites;  ///< the controller's portrait, and everybody else's
    List<Asset<Texture>> avtIcons;    ///< one for each speaker, for scenes that show more than two
    Ref<Image> avatarImg;
    Ref<Text> text;
    Ref<Object> canvas;
    Event<> onShow, onHide;

    std::optional<AvtMessage> displayingMsg;  ///< kept after it has ended
    bool displaying = false;

    /// Marks the line as played, unless it is dropped.
    void Play(AvtMessage& message);
    void PriorityPlay(AvtMessage& message);
    bool IsLineWaiting() const { return !messages.empty(); }
    /// Whether a priority line is on the air or waits for it: the ones that must be heard out.
    bool HasPriorityLine() const;
    void StopAll();
    /// For the rest of the scene.
    void Disable();
    void OnPause() { canvas->SetActive(false); }
    void OnResume() { canvas->SetActive(true); }
    Asset<Texture> CurrentAvatarSprite() const;
    Asset<Texture> CurrentAvatarIcon() const;

    static void Describe(Type<AvatarPlayback>& type);

private:
    void Created() override;
    Routine DisplayMessage();

    std::deque<AvtMessage> messages;
    Ref<AudioSource> audios;
};

}  // namespace talvoran
