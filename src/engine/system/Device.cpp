/*
 * Reports on the machine from Linux system files, environment variables and platform settings, and
 * opens web addresses through the desktop's opener. Most lookups try sources in order of
 * preference and end in a fixed or generated fallback. Graphics details are the exception: they
 * are whatever was last stored, at first an empty name and 0. These and the unique id are held per
 * run.
 */
#include "engine/system/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "engine/system/Crypto.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PerRun.h"
#include "engine/system/PlatformSettings.h"
#include "engine/system/Utf8.h"

namespace talvoran {
namespace {

struct Graphics {
    std::string name;
    int id = 0;
};

PerRun<Graphics> graphics;
PerRun<std::string> uniqueId;

// A file without a value becomes empty text, so callers need only test for that.
std::string ReadTrimmed(const std::string& file) { return Utf8::Trim(Files::Read(file).value_or("")); }

/// 0 when the text does not begin with one.
int LeadingInteger(std::string_view text) {
    int number = 0;
    // Leaves the number at 0 if nothing matches and stops at the first other character: "3400.12"
    // gives 3400.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string FindUniqueId() {
    if (std::string id = PlatformSettings::GetString("deviceId"); !id.empty()) return id;
    // A kept id goes first: the wallet must stay readable if the machine gets an id of its own later.
    const std::string kept = Paths::InDataFolder("device-id");
    for (const std::string& file : {kept, std::string("/etc/machine-id"), std::string("/var/lib/dbus/machine-id")}) {
        // systemd writes "uninitialized" before a machine has its id; taking it would give many
        // machines the same one.
        if (std::string id = ReadTrimmed(file); !id.empty() && id != "uninitialized") return id;
    }
    std::string id = Crypto::ToHex(Crypto::RandomBytes(16));
    // Reached with an existing kept file only when that held no usable id. It is overwritten only
    // if `CopyAside` succeeds; otherwise the new id is returned without being saved.
    if (!Files::Exists(kept) || Files::CopyAside(kept)) Files::WriteAtomically(kept, id);
    return id;
}

std::string LanguageSetting() {
    if (std::string language = PlatformSettings::GetString("systemLanguage"); !language.empty()) return language;
    // The order follows gettext, where LANGUAGE outranks the locale variables. Empty variables
    // count as unset.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "en";
}

}  // namespace

// The product is taken before the shift, in bytes: 4194304 pages of 4096 give 16384.
int Device::MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

int Device::ProcessorMegahertz() {
    const int kilohertz = LeadingInteger(ReadTrimmed("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    // The file gives kilohertz, so 3600000 becomes 3600. A missing file reads as 0 and falls
    // through to the next source.
    if (kilohertz >= 1000) return kilohertz / 1000;

    int fastest = 0;
    for (const std::string& line : Utf8::Split(ReadTrimmed("/proc/cpuinfo"), "\n")) {
        if (line.starts_with("cpu MHz"))
            fastest = std::max(fastest, LeadingInteger(Utf8::Trim(line.substr(line.find(':') + 1))));
    }
    constexpr int ordinaryDesktop = 2000;  // a processor that keeps quiet is not a slow one
    return fastest > 0 ? fastest : ordinaryDesktop;
}

std::string Device::Model() {
    if (std::string model = ReadTrimmed("/sys/class/dmi/id/product_name"); !model.empty()) return model;
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.machine;
}

std::string Device::Name() {
    utsname system{};
    uname(&system);
    return system.nodename;
}

const std::string& Device::GraphicsName() { return graphics->name; }

int Device::GraphicsId() { return graphics->id; }

void Device::SetGraphics(std::string name, int id) { *graphics = {std::move(name), id}; }

SystemLanguage Device::Language() {
    using enum SystemLanguage;
    constexpr struct {
        std::string_view code, name;
        SystemLanguage language;
    } known[] = {{"en", "english", English},       {"fr", "french", French},     {"de", "german", German},
                 {"id", "indonesian", Indonesian}, {"ja", "japanese", Japanese}, {"ko", "korean", Korean},
                 {"pt", "portuguese", Portuguese}, {"ru", "russian", Russian},   {"es", "spanish", Spanish}};
    // Only the first part counts: "de_DE.UTF-8" and "de:fr" both become "de". A locale such as "C"
    // matches no row and ends as Other.
    const std::string word = Utf8::Split(Utf8::ToLower(LanguageSetting()), "_-.@:").front();
    for (const auto& [code, name, language] : known) {
        if (word == code || word == name) return language;
    }
    return Other;
}

std::string Device::AppVersion() { return TALVORAN_VERSION; }

std::string Device::UniqueId() {
    // Empty means not yet looked up, so files are read and an id generated at most once while the
    // value is held.
    if (uniqueId->empty()) *uniqueId = FindUniqueId();
    return *uniqueId;
}

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Error("Only http and https addresses can be opened");
        return false;
    }
    // Writable copies, because the argument array takes `char*`. No shell reads the address, so
    // characters such as & need no quoting.
    std::string program = "xdg-open", address(url);
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself rather than setting errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("Could not open {}: {}", url, std::generic_category().message(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says that the opener started, not that a page appeared. The detached thread waits only to
    // reap the child, which would otherwise remain a zombie, and ignores its exit status.
    return true;
}

}  // namespace talvoran
