#include "game/app/CustomLogger.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void LogMessage::Describe(Type<LogMessage>& type) { type.Field<&LogMessage::logText>(); }
TALVORAN_COMPONENT(LogMessage);

void LogMessage::Created() {
    m_DefaultLogHandler = Log::Observe([this](Log::Level level, std::string_view line) {
        if (logText) Append(logText->text, line);
        if (m_DefaultLogHandler && level == Log::Level::Error) m_DefaultLogHandler(level, line);
    });
}

void LogMessage::Append(std::string& shown, std::string_view line) {
    shown.append(line).append("\n");
    lineCount += 1 + static_cast<int>(std::ranges::count(line, '\n'));
    if (lineCount <= MaxLines) return;
    // Dropped in one cut: the oldest lines over the limit, and a hundred more, so that a busy log cuts seldom.
    std::size_t cut = 0;
    for (; lineCount > MaxLines - 100; --lineCount) cut = shown.find('\n', cut) + 1;
    shown.erase(0, cut);
}

void LogMessage::Destroying() { Log::Observe(m_DefaultLogHandler); }

}  // namespace talvoran
