#pragma once

#include <optional>
#include <string>

#include "engine/system/Paths.h"

namespace talvoran::Zarvel {

/// Small files in the data folder that each hold one text behind its length.
class FileUtils {
public:
    std::string defaultPath = Paths::DataFolder();
    bool debug = true;

    /// Replaces the file in one step. A failure is logged and leaves the old file.
    bool SaveToFile(const std::string& fileName, const std::string& strData) const;
    bool SaveEncryptedToFile(const std::string& filename, const std::string& strData,
                             const std::string& passPhrase) const;
    /// Nothing for a missing file, or for an unreadable one, which is logged and copied aside.
    std::optional<std::string> LoadFromFileEncrypted(const std::string& fileName, const std::string& passPhrase) const;
    void Log(const std::string& msg) const;

private:
    std::string PathOf(const std::string& fileName) const { return defaultPath + "/" + fileName; }
};

}  // namespace talvoran::Zarvel
