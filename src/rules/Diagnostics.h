#pragma once

// The rules' debug lines. They go nowhere until the program names a place for them.

#include <functional>
#include <string>

namespace rules {

inline std::function<void(const std::string&)>& DebugLog() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

inline void LogDebug(const std::string& line) {
    if (const auto& sink = DebugLog())
        sink(line);
}

} // namespace rules
