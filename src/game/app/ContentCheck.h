#pragma once

namespace talvoran {

struct ContentCounts {
    int scenes, aircraft, missions, languages;
};

/// Loads all the content without running any of it, and logs each fault as an error.
ContentCounts CheckContent();

}  // namespace talvoran
