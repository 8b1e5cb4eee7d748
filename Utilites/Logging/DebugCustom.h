#pragma once
// The client's logging gate. Every part of the client logs through these three
// calls so that the root script's three switches silence a level everywhere at
// once. The message is handed to the platform log exactly as given.

#include <atomic>
#include <string>
#include <string_view>

#include "Stage/runtime/NullableString.h"

class DebugCustom {
public:
    // All on at start-up; the root script copies its configured flags here.
    // Atomic because the socket and download workers log too.
    static inline std::atomic<bool> EnableLog{true};
    static inline std::atomic<bool> EnableLogWarn{true};
    static inline std::atomic<bool> EnableLogError{true};

    // `context` names the scene object the entry is about (empty: none).
    static void Log(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
    static void LogError(std::string_view message, std::string_view context = {});

    // A null pointer is a null message: dropped whatever the switches say.
    static void Log(const char* message, std::string_view context = {});
    static void LogWarning(const char* message, std::string_view context = {});
    static void LogError(const char* message, std::string_view context = {});

    // Overloads for std::string keep calls with a std::string unambiguous.
    static void Log(const std::string& message, std::string_view context = {}) {
        Log(std::string_view(message), context);
    }
    static void LogWarning(const std::string& message, std::string_view context = {}) {
        LogWarning(std::string_view(message), context);
    }
    static void LogError(const std::string& message, std::string_view context = {}) {
        LogError(std::string_view(message), context);
    }

    // A null text is a null message.
    static void Log(const stage::NullableString& message, std::string_view context = {}) {
        if (!message.IsNull()) Log(std::string_view(message.Value()), context);
    }
    static void LogWarning(const stage::NullableString& message, std::string_view context = {}) {
        if (!message.IsNull()) LogWarning(std::string_view(message.Value()), context);
    }
    static void LogError(const stage::NullableString& message, std::string_view context = {}) {
        if (!message.IsNull()) LogError(std::string_view(message.Value()), context);
    }

    static void ResetToDefaults();
};
