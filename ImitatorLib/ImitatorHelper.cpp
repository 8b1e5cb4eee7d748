/*
 * Passes errors and warnings to the platform log, each behind its own switch, and joins short
 * texts. The switches are read on every call, so a change affects the next message.
 */
#include "ImitatorLib/ImitatorHelper.h"

#include "Stage/core/LogSink.h"

void ImitatorHelper::LogError(std::string_view message, std::string_view context) {
    if (EnableLogError) stage::LogSink::Write(stage::LogLevel::Error, message, context);
}

void ImitatorHelper::LogWarning(std::string_view message, std::string_view context) {
    if (EnableLogWarn) stage::LogSink::Write(stage::LogLevel::Warning, message, context);
}

std::string ImitatorHelper::FormatString(std::string_view a, std::string_view b) {
    // An owned copy, so the result outlives the viewed text.
    std::string s(a);
    s += b;
    return s;
}

std::string ImitatorHelper::FormatString(std::string_view a, std::string_view b, std::string_view c) {
    std::string s = FormatString(a, b);
    s += c;
    return s;
}

void ImitatorHelper::ResetToDefaults() {
    EnableLog = true;
    EnableLogWarn = true;
    EnableLogError = true;
}
