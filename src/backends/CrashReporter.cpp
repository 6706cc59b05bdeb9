/*
 * Turns crash reports into log lines. Custom keys become "key = value" and errors gain a
 * "non-fatal: " prefix, and both pass through AddBreadcrumb, the one place that checks the
 * "crashReports" fail switch before logging.
 */
#include "backends/CrashReporter.h"

#include "backends/Local.h"
#include "engine/system/Log.h"

namespace talvoran::backends {

namespace {

class LocalCrashReporter final : public CrashReporter {
    void SetCustomKey(const std::string& key, const std::string& value) override { AddBreadcrumb(key + " = " + value); }
    void ReportNonFatal(const std::exception& error) override {
        AddBreadcrumb(std::string("non-fatal: ") + error.what());
    }
    void AddBreadcrumb(const std::string& line) override {
        if (!IsSwitchedToFail("crashReports")) Log::Info("[local crash report] " + line);
    }
};

}  // namespace

CrashReporter& CrashReporter::Get() {
    static LocalCrashReporter local;
    return local;
}

}  // namespace talvoran::backends
