#include "backends/AnalyticsSink.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "backends/Local.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PerRun.h"
#include "engine/system/Time.h"

namespace talvoran::backends {

namespace {

/// The events of both sinks, newest last. The whole file is saved at the end of each frame that adds to it, so it is
/// the old one or the new one; once it grows past its size, the oldest quarter goes.
class EventFile {
public:
    EventFile() {
        if (std::optional<std::string> read = Files::Read(path)) {
            text = std::move(*read);
        } else if (Files::Exists(path)) {
            const std::optional<std::filesystem::path> copy = Files::CopyAside(path);
            Log::Error("{} cannot be read: {}; new events start it afresh{}", AnalyticsSink::File, Files::WhyUnread(),
                       copy ? ", and it is kept as " + copy->string() : "");
        }
        if (!text.empty() && !text.ends_with('\n')) text += '\n';  // the end of a line that a crash cut off
        Trim();
    }
    EventFile(const EventFile&) = delete;
    ~EventFile() { Save(); }

    void Append(const std::string& line) {
        text += line;
        text += '\n';
        Trim();
        if (!std::exchange(unsaved, true)) Engine::CallNextFrame([this] { Save(); });
    }

    /// A save that failed is tried again with the next event, and at the end of the run.
    void Save() {
        if (unsaved) unsaved = !Files::WriteAtomically(path, text);
    }

private:
    void Trim() {
        if (text.size() <= AnalyticsSink::FileSize) return;
        const std::size_t cut = text.find('\n', text.size() - AnalyticsSink::FileSize * 3 / 4);
        text.erase(0, cut == std::string::npos ? text.size() : cut + 1);
    }

    std::string path = Paths::InDataFolder(AnalyticsSink::File);
    std::string text;
    bool unsaved = false;
};
PerRun<EventFile> file;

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
    static void Append(const std::string& line) { file->Append(line); }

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
