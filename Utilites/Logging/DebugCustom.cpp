/*
 * Passes messages to the log sink, each severity behind its own switch, with the pointer overloads
 * filtering out null before joining the same path.
 */
#include "Utilites/Logging/DebugCustom.h"

#include "Stage/core/LogSink.h"
#include "Utilites/Core/ResetRegistry.h"

void DebugCustom::Log(std::string_view message, std::string_view context) {
    // Relaxed order is enough because the flag guards no other data; a change made on another
    // thread may be noticed slightly late.
    if (EnableLog.load(std::memory_order_relaxed)) {
        stage::LogSink::Write(stage::LogLevel::Info, message, context);
    }
}

void DebugCustom::LogWarning(std::string_view message, std::string_view context) {
    if (EnableLogWarn.load(std::memory_order_relaxed)) {
        stage::LogSink::Write(stage::LogLevel::Warning, message, context);
    }
}

void DebugCustom::LogError(std::string_view message, std::string_view context) {
    if (EnableLogError.load(std::memory_order_relaxed)) {
        stage::LogSink::Write(stage::LogLevel::Error, message, context);
    }
}

void DebugCustom::Log(const char* message, std::string_view context) {
    // A string_view must not be built from a null pointer, so null is dropped silently. The
    // explicit conversion below selects the other overload; passing the pointer would call this
    // one again.
    if (message != nullptr) {
        Log(std::string_view(message), context);
    }
}

void DebugCustom::LogWarning(const char* message, std::string_view context) {
    if (message != nullptr) {
        LogWarning(std::string_view(message), context);
    }
}

void DebugCustom::LogError(const char* message, std::string_view context) {
    if (message != nullptr) {
        LogError(std::string_view(message), context);
    }
}

// Turns all three severities on, whatever was set before.
void DebugCustom::ResetToDefaults() {
    EnableLog = true;
    EnableLogWarn = true;
    EnableLogError = true;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kDebugCustomStandingReset = ResetRegistry::Standing(&DebugCustom::ResetToDefaults);
