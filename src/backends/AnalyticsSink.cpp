#include "backends/AnalyticsSink.h"

#include <filesystem>
#include <fstream>

#include "backends/Local.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Time.h"

namespace talvoran::backends {

namespace {

class LocalSink final : public AnalyticsSink {
public:
    explicit LocalSink(const char* sink) : sink(sink) {}

    void Send(const std::string& name, const AnalyticsParameters& parameters) override {
        if (IsSwitchedToFail(sink)) return;
        Json line = {{"name", name},
                     {"sink", std::string("local-") + sink},
                     {"time", static_cast<std::int64_t>(Time::Calendar())}};
        for (const auto& [key, value] : parameters)
            line["parameters"][key] = std::visit(
                []<class T>(const T& held) -> Json {
                    if constexpr (std::is_same_v<T, std::monostate>)
                        return nullptr;
                    else
                        return held;
                },
                value);
        Append(ToCompactText(line));
    }

private:
    /// A full file becomes the one older file that is kept.
    static void Append(const std::string& line) {
        constexpr std::uintmax_t FullSize = 512 * 1024;
        const std::string path = Paths::InDataFolder("analytics.jsonl");
        std::error_code error;
        if (std::filesystem::file_size(path, error) > FullSize && !error)
            std::filesystem::rename(path, path + ".old", error);
        std::ofstream file(path, std::ios::app);
        if (!(file << line << std::endl)) Log::Warning("Cannot write to " + path);
    }

    const char* sink;
};

}  // namespace

AnalyticsSink& AnalyticsSink::Analytics() {
    static LocalSink local("analytics");
    return local;
}

AnalyticsSink& AnalyticsSink::Attribution() {
    static LocalSink local("attribution");
    return local;
}

}  // namespace talvoran::backends
