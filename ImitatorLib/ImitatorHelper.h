#pragma once
// The log of the animator imitation: it writes to the platform's log with
// switches of its own, so the description readers can be silenced apart from
// the rest of the client. EnableLog is kept with its default; nothing reads it.

#include <atomic>
#include <string>
#include <string_view>

class ImitatorHelper {
public:
    static inline std::atomic<bool> EnableLog{true};
    static inline std::atomic<bool> EnableLogWarn{true};
    static inline std::atomic<bool> EnableLogError{true};

    static void LogError(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
    static std::string FormatString(std::string_view a, std::string_view b);
    static std::string FormatString(std::string_view a, std::string_view b, std::string_view c);

    // Tests only: every switch back on.
    static void ResetToDefaults();
};
