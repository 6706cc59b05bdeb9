/*
 * Holds the player's options in memory and moves them to and from the preferences. The constructor
 * notes whether this is the first run and then loads; after that, changes to the fields last only
 * if Save or SaveControls is called. Two things bypass this: manual landing is written at once
 * when the tutorial is left, and ground collision avoidance has no field at all.
 */
#include "game/app/StateKeeper.h"

#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Utf8.h"
#include "game/app/RemoteDefaults.h"
#include "game/core/Seam.h"
#include "game/localization/LanguageManager.h"

namespace talvoran {

namespace {

PerRun<StateKeeper> instance;

// Only a stored 1 counts as on; any other number reads as off. The fallback is used when the key
// is absent.
bool GetFlag(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback) == 1; }
// GamePad must remain the last scheme, because it sets the upper limit: 0 to 2 are accepted.
bool IsScheme(int number) { return number >= 0 && number <= static_cast<int>(MovementControl::GamePad); }

// These spellings are stored in the preferences as the language, so changing one would leave saved
// choices with the old code. Languages not listed get English.
const char* CodeOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French: return "fr-FR";
        case SystemLanguage::German: return "de";
        case SystemLanguage::Indonesian: return "idn";
        case SystemLanguage::Japanese: return "jp";
        case SystemLanguage::Korean: return "kr";
        case SystemLanguage::Portuguese: return "pt-BR";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Spanish: return "es";
        default: return "en-US";
    }
}

}  // namespace

StateKeeper& StateKeeper::Instance() { return *instance; }

StateKeeper::StateKeeper() {
    if (!Preferences::HasKey("landing")) Preferences::SetInt("landing", landing);
    // Read before the mark is set on the next line; in the other order no run would ever count as
    // the first.
    IsFirstRunVer2022 = Preferences::GetInt("IsFirstPlay2022") == 0;
    Preferences::SetInt("IsFirstPlay2022", 1);
    Load();
}

void StateKeeper::Load() {
    lang = Preferences::GetString("language");
    // No language has been saved yet, so the device's is taken. It is not stored until Save.
    if (lang.empty()) LoadLanguage();
    useClouds = GetFlag("useClouds", true);
    choosedController = GetFlag("choosedController", false);
    sensitivity = Preferences::GetFloat("AccelSensitiv", 2);
    advancedControls = GetFlag("AdvancedControls", false);
    soundOn = GetFlag("soundOn", true);
    musicOn = GetFlag("musicOn", true);
    invertY = GetFlag("invertY", false);
    landing = GetFlag("landing", false);
    currentCam = Preferences::GetInt("CurrentCam");
    // A stored number outside the schemes leaves the current one in place: a 7 at the first load
    // keeps TouchPad.
    if (const int scheme = Preferences::GetInt("ControlType", 1); IsScheme(scheme)) mmcontrol = MovementControl(scheme);
}

void StateKeeper::LoadLanguage() { lang = CodeOf(Device::Language()); }

void StateKeeper::Save() const {
    SaveControls();
    Preferences::SetInt("CurrentCam", currentCam);
    Preferences::SetInt("useClouds", useClouds);
    Preferences::SetInt("choosedController", choosedController);
    Preferences::SetInt("soundOn", soundOn);
    Preferences::SetInt("musicOn", musicOn);
    Preferences::SetInt("invertY", invertY);
    Preferences::SetInt("landing", landing);
    Preferences::SetString("language", lang);
}

// Can be called by itself to store the control settings without touching the other options.
void StateKeeper::SaveControls() const {
    Preferences::SetFloat("AccelSensitiv", sensitivity);
    Preferences::SetInt("AdvancedControls", advancedControls);
    if (const int scheme = static_cast<int>(mmcontrol); IsScheme(scheme)) Preferences::SetInt("ControlType", scheme);
}

// Entering the tutorial only sets the flag. Leaving it also replaces the player's landing option,
// in memory and in the preferences.
void StateKeeper::SetOnTutorial(bool on) {
    _isOnTutorial = on;
    if (!on) PopulateTakeOffLandingConfig();
}

void StateKeeper::PopulateTakeOffLandingConfig() {
    landing = Seam<RemoteDefaults>::Get().GetManualTakeOffLandingDefaultValue();
    Preferences::SetInt("landing", landing);
}

void StateKeeper::ChangeLanguage(const Language& language) { lang = language.code; }

// Read from the preferences at each call, so neither Load nor Save has to know of it.
bool StateKeeper::UseAvoidGroundCollision() { return GetFlag("userAvoidGroundCollision", true); }
void StateKeeper::SetUseAvoidGroundCollision(bool use) { Preferences::SetInt("userAvoidGroundCollision", use); }
std::string StateKeeper::Version() { return Device::AppVersion(); }

// The name is put in small letters first and searched for the chip anywhere in it, so "Mali-450
// MP" matches "mali-450".
bool StateKeeper::UsePixelatedTextureFix() {
    const std::string name = Utf8::ToLower(Device::GraphicsName());
    for (const char* chip : {"mali-400", "mali-450", "mali-480"})
        if (name.find(chip) != std::string::npos) return true;
    return false;
}

}  // namespace talvoran
