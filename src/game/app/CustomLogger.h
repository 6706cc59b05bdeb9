#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Text;

/// The log of the file store and the wallet.
struct CustomLogger {
    static constexpr const char* defaultTag = "CL: ";
    static constexpr const char* errorTag = "[ERROR]: ";

    static void Log(const std::string& message) { Log::Info(defaultTag + message); }
    static void Error(const std::string& message) { Log::Error(errorTag + message); }
};

namespace CL {
inline void L(const std::string& message) { CustomLogger::Log(message); }
inline void E(const std::string& message) { CustomLogger::Error(message); }
}  // namespace CL

/// Shows the log on the screen, for a machine that has no terminal. It keeps the latest lines: a whole run's would grow
/// without end, and with it the time to lay the text out.
class LogMessage : public Component {
public:
    static constexpr int MaxLines = 400;

    Ref<Text> logText;

    static void Describe(Type<LogMessage>& type);

private:
    void Created() override;
    void Destroying() override;
    void Append(std::string& shown, std::string_view line);

    Log::Observer m_DefaultLogHandler;
    int lineCount = 0;  ///< in the text, as this component wrote it
};

}  // namespace talvoran
