/*
 * Sends log lines to attached captures and then to one spdlog logger, both held in a single State
 * behind a mutex. Lines logged through spdlog's default logger come in by ForwardSink and take the
 * same path through LogSink::Write. Configure and ResetToDefaults build a new logger and swap it
 * in under the lock, while Write copies the pointer and logs after letting the lock go. A
 * LogCapture attaches itself for its lifetime and guards its entries with its own mutex. That
 * mutex is taken inside the State lock, so code holding it must not call back into LogSink.
 */
#include "Stage/core/LogSink.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>

namespace stage {
namespace {

constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error rather than lost.
    return spdlog::level::err;
}

// The mutex guards logger and captures. The two atomics are written under it as well, but
// IsEnabled reads them without it.
struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;
    // Lowest level that reaches a sink; read without the lock on the fast path.
    std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};
    // Mirrors captures.size(), so that IsEnabled need not touch the vector while another thread
    // changes it.
    std::atomic<int> captureCount{0};
};

// Code that logs through spdlog directly lands in the same sinks and
// captures: spdlog's default logger forwards here. Debug and trace lines
// are dropped, as the platform log has no such levels.
class ForwardSink final : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // spdlog's critical level lies above err, so it becomes Error too.
        LogLevel level = msg.level >= spdlog::level::err ? LogLevel::Error
                         : msg.level == spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Info;
        // Write uses the logger in State, not spdlog's default one, so a forwarded line does not
        // come back here.
        LogSink::Write(level, std::string_view(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override { LogSink::Flush(); }
};

void InstallDefaultForwarding() {
    auto forward = std::make_shared<spdlog::logger>("", std::make_shared<ForwardSink>());
    // This level is what drops debug and trace; past it, sink_it_ would turn them into Info.
    forward->set_level(spdlog::level::info);
    spdlog::set_default_logger(std::move(forward));
}

State& GetState() {
    // Built on first use, so a line logged while other globals are still being constructed finds a
    // ready State.
    static State state;
    return state;
}

// Installed before main, so that the first spdlog call of any layer is
// already forwarded.
const bool g_forwardingInstalled = [] {
    InstallDefaultForwarding();
    return true;
}();

std::shared_ptr<spdlog::logger> MakeStderrLogger(bool quiet) {
    // Not registered with spdlog's global registry: the client owns its logger,
    // and reconfiguring must not collide with a name already taken.
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern(kPattern);
    sink->set_level(quiet ? spdlog::level::err : spdlog::level::trace);
    auto logger = std::make_shared<spdlog::logger>("tervalo", std::move(sink));
    logger->set_level(spdlog::level::trace);
    return logger;
}

}  // namespace

bool LogSink::Configure(const LogSinkOptions& options) {
    std::vector<spdlog::sink_ptr> sinks;
    if (options.toStandardError) {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        sink->set_pattern(kPattern);
        sink->set_level(options.quiet ? spdlog::level::err : spdlog::level::trace);
        sinks.push_back(std::move(sink));
    }
    bool fileOk = true;
    std::string fileError;
    if (!options.filePath.empty()) {
        try {
            // The false means do not truncate: an existing log file is appended to. The
            // constructor throws when the file cannot be opened.
            auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(options.filePath, false);
            sink->set_pattern(kPattern);
            sinks.push_back(std::move(sink));
        } catch (const std::exception& e) {
            fileOk = false;
            fileError = e.what();
        }
    }
    if (!fileOk && !options.toStandardError) {
        // Never end up with no sink at all: the failure itself must be seen.
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        sink->set_pattern(kPattern);
        sinks.push_back(std::move(sink));
    }
    auto logger = std::make_shared<spdlog::logger>("tervalo", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::trace);
    // Warnings and errors are flushed as they are written; Info lines may stay buffered until one
    // of those or a call to Flush.
    logger->flush_on(spdlog::level::warn);
    {
        // The scope ends the lock before the Write below, which takes the same non-recursive mutex
        // and would otherwise deadlock.
        State& state = GetState();
        std::lock_guard lock(state.mutex);
        state.logger = std::move(logger);
        state.minimumLevel = static_cast<int>(options.minimumLevel);
    }
    if (!fileOk) {
        // Written after the swap so that it goes through the new logger, which has a standard
        // error sink whenever the file failed. Error passes even a quiet sink.
        Write(LogLevel::Error, "cannot open the log file " + options.filePath + ": " + fileError);
    }
    return fileOk;
}

// Attached captures stay attached; only the logger and the minimum level change.
void LogSink::ResetToDefaults() {
    State& state = GetState();
    auto logger = MakeStderrLogger(false);
    std::lock_guard lock(state.mutex);
    state.logger = std::move(logger);
    state.minimumLevel = static_cast<int>(LogLevel::Info);
}

bool LogSink::IsEnabled(LogLevel level) {
    State& state = GetState();
    // With the minimum at Error (2), a Warning (1) is off unless a capture is attached, since
    // captures also record lines below the minimum. Relaxed reads are enough for a hint: Write
    // tests the level again under the lock.
    return static_cast<int>(level) >= state.minimumLevel.load(std::memory_order_relaxed) ||
           state.captureCount.load(std::memory_order_relaxed) > 0;
}

void LogSink::Write(LogLevel level, std::string_view message, std::string_view context) {
    State& state = GetState();
    std::shared_ptr<spdlog::logger> logger;
    bool echo = true;
    {
        std::lock_guard lock(state.mutex);
        // Captures come before the level test so that they see lines of every level. One capture
        // with echo off silences the line for the sinks, even if others have it on.
        for (LogCapture* capture : state.captures) {
            capture->Record(level, message, context);
            echo = echo && capture->echo_;
        }
        if (static_cast<int>(level) < state.minimumLevel.load(std::memory_order_relaxed)) {
            return;
        }
        // No logger exists until Configure, ResetToDefaults or the first line that gets this far.
        if (!state.logger) {
            state.logger = MakeStderrLogger(false);
        }
        // The shared copy keeps this logger alive if another thread swaps it before the line is
        // written, and slow output does not hold up other writers.
        logger = state.logger;
    }
    if (!echo) {
        return;
    }
    if (context.empty()) {
        logger->log(ToSpd(level), spdlog::string_view_t(message.data(), message.size()));
    } else {
        // The context goes in front, in brackets, so the message bytes stay as given.
        std::string line;
        // The 3 is for the brackets and the space: context "net" and message "down" make "[net]
        // down", 3 + 4 + 3 = 10 bytes.
        line.reserve(context.size() + message.size() + 3);
        line.append("[").append(context).append("] ").append(message);
        logger->log(ToSpd(level), spdlog::string_view_t(line.data(), line.size()));
    }
}

void LogSink::Flush() {
    std::shared_ptr<spdlog::logger> logger;
    {
        State& state = GetState();
        std::lock_guard lock(state.mutex);
        logger = state.logger;
    }
    if (logger) {
        logger->flush();
    }
}

void LogSink::Attach(LogCapture* capture) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(capture);
    state.captureCount = static_cast<int>(state.captures.size());
}

void LogSink::Detach(LogCapture* capture) {
    State& state = GetState();
    // Write records while holding this lock, so once Detach returns no thread is still inside the
    // capture's Record and it can be destroyed.
    std::lock_guard lock(state.mutex);
    state.captures.erase(std::remove(state.captures.begin(), state.captures.end(), capture),
                         state.captures.end());
    state.captureCount = static_cast<int>(state.captures.size());
}

// Attached in the body, when the mutex and the entries are already constructed, as another thread
// may record at once.
LogCapture::LogCapture(bool echo) : echo_(echo) { LogSink::Attach(this); }

LogCapture::~LogCapture() { LogSink::Detach(this); }

void LogCapture::Record(LogLevel level, std::string_view message, std::string_view context) {
    std::lock_guard lock(mutex_);
    // The views are copied into strings because the caller's text need not outlive the call.
    entries_.push_back(LogEntry{level, std::string(message), std::string(context)});
}

// Returns a copy, which later writes do not change.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const LogEntry& e : entries_) {
        out.push_back(e.message);
    }
    return out;
}

std::size_t LogCapture::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [level](const LogEntry& e) { return e.level == level; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // An empty part is found in any message, so this then asks only whether the level occurs.
        return e.level == level && e.message.find(part) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<LogEntry> LogCapture::Take() {
    std::lock_guard lock(mutex_);
    std::vector<LogEntry> taken;
    // Swapping under one lock leaves no gap for a line to slip through, as separate Entries and
    // Clear calls would.
    taken.swap(entries_);
    return taken;
}

}  // namespace stage
