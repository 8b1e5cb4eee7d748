#pragma once
// The mobile crash-reporting SDK: debug mode, defaults, start with an
// application id, the handler of unhandled errors, the scene tag, its own
// log and the report of a caught error. A recording fake: each set-up call
// is one line of Calls() ("DebugMode 0", "Defaults <channel> <version or
// null> <user id> <delay>", "Start <app id>", "Handler", "SceneTag 3450"),
// log lines and reports are kept apart.
//
// Enabling the handler installs it as stage::UncaughtErrors' handler, so an
// error that escapes a frame hook, a frame-loop handler or a routine reaches
// Reports() as an unhandled one; ResetInstance takes it out again.

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class CrashLogLevel { Verbose, Debug, Info, Warning, Error };

class CrashReporter {
public:
    // The reporter package's own name for a channel nobody configured.
    static constexpr std::string_view kDefaultChannel = "default";

    struct LogLine {
        CrashLogLevel level;
        std::string text;
    };
    struct Report {
        bool handled = false;      // a caught error the game reported itself
        std::string where;         // the hook it escaped from; "" when handled
        std::string error;         // the error's own text
        std::string message;       // the game's message with a handled report
    };

    static CrashReporter& GetInstance();
    static void ResetInstance();

    void SetDebugMode(bool debug);
    void ConfigDefaults(const std::string& channel, const std::optional<std::string>& version,
                        const std::string& userId, int delayMs);
    void Start(const std::string& appId);
    void EnableUnhandledExceptionHandler();
    void SetSceneTag(int tag);
    void Log(CrashLogLevel level, std::string text);
    void ReportException(std::exception_ptr error, const std::string& message);

    std::vector<std::string> Calls() const;
    std::vector<LogLine> LogLines() const;
    std::vector<Report> Reports() const;

private:
    void Record(std::string call);
    void Unhandled(std::string_view where, std::exception_ptr error);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<LogLine> log_;
    std::vector<Report> reports_;
};

// The text of an error held in an exception_ptr (its what(), or a note for
// an error of no known kind).
std::string ErrorText(std::exception_ptr error);

}  // namespace stage
