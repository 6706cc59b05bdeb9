#pragma once

#include <string>
#include <string_view>

namespace talvoran {
class Data;
class Reader;
}  // namespace talvoran

namespace talvoran::Corvane::Core {

/// A duration that people write: "60s", "1.5h", "2d", or "[-][days.]hours:minutes[:seconds[.fraction]]". A bare
/// number counts days.
class SerializableTimeSpan {
public:
    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(std::string text) : _timeSpanText(std::move(text)), _timeSpan(Parse(_timeSpanText)) {}

    /// In seconds.
    double TimeSpan() const { return _timeSpan; }
    const std::string& Text() const { return _timeSpanText; }
    void Read(const Data& data, Reader& reader);

    /// In seconds; 0 for a blank text. Throws `FormatError`.
    static double Parse(std::string_view text);

private:
    std::string _timeSpanText;
    double _timeSpan = 0;
};

}  // namespace talvoran::Corvane::Core
