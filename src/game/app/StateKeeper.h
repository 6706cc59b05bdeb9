#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

struct Language;

enum class MovementControl { Accelerometer, TouchPad, GamePad };

/// The player's options, and the few values that last for one run of the game. The options are read from the
/// preferences at first use, and written back only by `Save`.
class StateKeeper {
public:
    enum class gameMode { CAMPAIGN, SURVIVAL, FREE_FLIGHT, LANDING };

    static constexpr const char* TitleScreenName = "TitleScreen";
    static constexpr const char* TutorialScene = "Tut1";

    static StateKeeper& Instance();
    StateKeeper();

    // The options.
    bool soundOn = true;
    bool musicOn = true;
    MovementControl mmcontrol = MovementControl::TouchPad;
    float sensitivity = 0.6f;
    bool advancedControls = false;
    bool invertY = false;
    bool choosedController = false;  ///< the player has once picked a control scheme
    bool useClouds = true;           ///< haze, flare and the speed effect
    bool landing = false;            ///< manual take-off and landing
    int currentCam = 0;
    std::string lang = "en-US";

    // For this run only.
    int currentMusic = 0;
    int freeAirplane = 0;          ///< the aircraft that every profile starts with
    int waitFramesToUnscale = 90;  ///< for which a new scene is held black
    bool calibAccelThisSession = false;
    bool cameFromStartMenu = false;
    bool IsFirstRunVer2022 = false;

    void Load();
    /// From the system's language.
    void LoadLanguage();
    void Save() const;
    void SaveControls() const;

    gameMode GameMode() const { return _gameMode; }
    void SetGameMode(gameMode mode) { _gameMode = mode; }
    bool isOnTutorial() const { return _isOnTutorial; }
    /// Leaving the tutorial sets manual take-off and landing to its remote default.
    void SetOnTutorial(bool on);
    void PopulateTakeOffLandingConfig();
    void ChangeLanguage(const std::string& code) { lang = code; }
    void ChangeLanguage(const Language& language);

    /// This one goes straight to the preferences.
    static bool UseAvoidGroundCollision();
    static void SetUseAvoidGroundCollision(bool use);
    static std::string Version();
    static bool UsePixelatedTextureFix();

private:
    gameMode _gameMode = gameMode::CAMPAIGN;
    bool _isOnTutorial = false;
};

}  // namespace talvoran
