#pragma once
// The platform log: where the client's information, warning and error lines
// end up. It writes to standard error and, when the app asks for it, to a
// file; tests attach a capture to read back exactly what was logged.
//
// Messages are passed through as plain text: braces or percent signs in a
// message are never taken as format directives, and no byte of the message
// is altered. The line decoration (time, level, context) belongs to the sinks.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // empty when the caller passed none
};

struct LogSinkOptions {
    bool toStandardError = true;
    // Only errors reach standard error when set; the file still gets everything.
    bool quiet = false;
    std::string filePath;  // empty: no file
    LogLevel minimumLevel = LogLevel::Info;
};

class LogCapture;

class LogSink {
public:
    // Replaces the sinks. Returns false (and keeps logging to standard error)
    // when the log file cannot be opened.
    static bool Configure(const LogSinkOptions& options);

    // Back to the start-up state: standard error only, every level.
    static void ResetToDefaults();

    // True when a line of this level would reach any sink; lets callers skip
    // building a message nobody will see.
    static bool IsEnabled(LogLevel level);

    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // Pushes buffered file output to disk.
    static void Flush();

private:
    friend class LogCapture;
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

// Records every entry written while it is alive (from any thread). Captures
// nest; each one sees all entries written during its own lifetime.
class LogCapture {
public:
    // echo=false keeps the captured lines off the other sinks, so a test that
    // provokes errors on purpose does not clutter its output.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::size_t Count() const;
    std::size_t Count(LogLevel level) const;
    // True when some entry of the level holds `part` in its message.
    bool Contains(LogLevel level, std::string_view part) const;
    void Clear();
    // The entries so far, leaving none: nothing written meanwhile is lost.
    std::vector<LogEntry> Take();

private:
    friend class LogSink;
    void Record(LogLevel level, std::string_view message, std::string_view context);

    bool echo_;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace stage
