#pragma once

#include <string>
#include <string_view>

namespace talvoran {

/// The player's language, as far as the game tells them apart.
enum class SystemLanguage {
    Other,
    English,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish
};

/// What the machine says about itself.
namespace Device {

int MemoryMegabytes();
/// The top speed of a core; never 0.
int ProcessorMegahertz();
std::string Model();
/// The host name.
std::string Name();

/// Empty and 0 until a renderer has started.
const std::string& GraphicsName();
int GraphicsId();
void SetGraphics(std::string name, int id = 0);

/// The setting `systemLanguage` ("de", "pt_BR" or "German"), else the locale's language.
SystemLanguage Language();

std::string AppVersion();

/// The setting `deviceId`, else the machine's id, else a random one that is made once and kept in the data folder.
/// The wallet's key is made from it: never log it.
std::string UniqueId();

}  // namespace Device

/// Opens an http or https address in the player's browser. Anything else is logged and refused.
bool OpenUrl(std::string_view url);

}  // namespace talvoran
