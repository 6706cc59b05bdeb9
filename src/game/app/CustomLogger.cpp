#include "game/app/CustomLogger.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void LogMessage::Describe(Type<LogMessage>& type) { type.Field<&LogMessage::logText>(); }
TALVORAN_COMPONENT(LogMessage);

void LogMessage::Created() {
    m_DefaultLogHandler = Log::Observe([this](Log::Level level, std::string_view line) {
        if (logText) logText->text.append(line).append("\n");
        if (m_DefaultLogHandler && level == Log::Level::Error) m_DefaultLogHandler(level, line);
    });
}

void LogMessage::Destroying() { Log::Observe(m_DefaultLogHandler); }

}  // namespace talvoran
