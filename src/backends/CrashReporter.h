#pragma once

#include <exception>
#include <string>

namespace talvoran::backends {

/// Collects what would help to understand a crash.
class CrashReporter {
public:
    /// The local one writes to the log.
    static CrashReporter& Get();
    virtual ~CrashReporter() = default;

    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void AddBreadcrumb(const std::string& line) = 0;
    virtual void ReportNonFatal(const std::exception& error) = 0;
};

}  // namespace talvoran::backends
