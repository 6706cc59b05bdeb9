#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/ads/AdInfo.h"

namespace talvoran {

class Image;
class ShowHideUIElement;
class Text;

/// The overlay that covers the screen while scenes change. It outlives them, and waits in real time.
class LoadingScreen : public Component {
public:
    float showTime = 1;     ///< seconds that it shows before the load starts
    float lockTime = 1.5f;  ///< seconds that it stays after a lock-time or gameplay load
    Ref<ShowHideUIElement> showHideUI;
    Ref<Image> panelImg;
    Ref<Image> loadingIconImg;
    Ref<Text> loadingTxt;
    AD::AdInfo bannerLoadingAd;
    bool showBanner = false;

    /// Made from the resource "LoadingCanvas" at first use.
    static LoadingScreen& Instance();

    void Setup() { Hide(); }
    void Hide() { Owner().SetActive(false); }
    /// Wired to the end of the hide transition: hides, unless another load has begun since.
    void HideIfIdle();
    /// While a lock-time load runs.
    bool IsSwitchingScene() const { return isSwitchingScene; }

    void LoadScene(const std::string& scene);
    /// Stays a little after the load, and may ask for an interstitial on arrival at the mission screen.
    void LoadSceneLockTime(const std::string& scene);
    /// Shows only the icon over the old scene.
    void LoadGameplayScene(const std::string& scene);
    /// Shows no text, and leaves without a transition.
    void LoadSceneInstantShow(const std::string& scene);

    static void Describe(Type<LoadingScreen>& type);

private:
    void Enabled() override;
    void Disabled() override;

    void Begin(Routine load);
    Routine Cover();
    void Uncover();
    Routine Plain(std::string scene);
    Routine LockTime(std::string scene);
    Routine Gameplay(std::string scene);
    Routine Instant(std::string scene);

    static inline Ref<LoadingScreen> instance;
    int runningLoads = 0;
    bool isSwitchingScene = false;
};

}  // namespace talvoran
