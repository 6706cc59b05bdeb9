#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class ProfileRecovery;
class ProgressBar;
class Text;

/// The boot scene's start-up: services, quality, texts and profiles behind a progress bar, then the title.
class FirstCheck : public Component {
public:
    Ref<ProgressBar> progressBar;
    Ref<Text> loadingText;
    Ref<ProfileRecovery> profileRecovery;  ///< shows the pilots that the player's account kept, if it kept any

    /// Opened in place of the title, for `--scene`.
    static inline PerRun<std::string> requestedScene;

    static void Describe(Type<FirstCheck>& type);

private:
    void Started() override { StartRoutine(Boot()); }
    Routine Boot();
    Routine LoadProfiles();
    Routine LoadTitle();
    void Show(float progress, const std::string& status);

    static inline PerRun<bool, true> firstStart;
};

}  // namespace talvoran
