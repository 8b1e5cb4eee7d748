/*
 * Collects crash-reporting calls in memory, in three mutex-guarded lists: set-up lines, log lines
 * and error reports. Caught errors arrive through ReportException; escaped ones come through the
 * handler that EnableUnhandledExceptionHandler gives to UncaughtErrors, which calls Unhandled on
 * this instance. Both turn the exception into text with ErrorText before storing it. The handler
 * holds a bare pointer to the instance, so ResetInstance must remove it before destroying the
 * object.
 */
#include "Stage/device/CrashReporter.h"

#include "Stage/core/UncaughtErrors.h"

#include <memory>

namespace stage {

namespace {
std::unique_ptr<CrashReporter>& Slot() {
    static std::unique_ptr<CrashReporter> slot;
    return slot;
}
}  // namespace

std::string ErrorText(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it gives an empty text instead.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown kind";
    }
}

CrashReporter& CrashReporter::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<CrashReporter>();
    return *s;
}

void CrashReporter::ResetInstance() {
    // Skipped when no reporter exists, which leaves a handler set by other code in place.
    if (Slot()) UncaughtErrors::SetHandler(nullptr);
    Slot().reset();
}

void CrashReporter::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void CrashReporter::SetDebugMode(bool debug) { Record(std::string("DebugMode ") + (debug ? "1" : "0")); }

void CrashReporter::ConfigDefaults(const std::string& channel, const std::optional<std::string>& version,
                                   const std::string& userId, int delayMs) {
    // Channel "default", no version, user "u1" and delay 0 give "Defaults default null u1 0".
    Record("Defaults " + channel + " " + version.value_or("null") + " " + userId + " " + std::to_string(delayMs));
}

void CrashReporter::Start(const std::string& appId) { Record("Start " + appId); }

void CrashReporter::EnableUnhandledExceptionHandler() {
    Record("Handler");
    UncaughtErrors::SetHandler([this](std::string_view where, std::exception_ptr error) { Unhandled(where, error); });
}

void CrashReporter::SetSceneTag(int tag) { Record("SceneTag " + std::to_string(tag)); }

void CrashReporter::Log(CrashLogLevel level, std::string text) {
    std::lock_guard lock(mutex_);
    log_.push_back({level, std::move(text)});
}

void CrashReporter::ReportException(std::exception_ptr error, const std::string& message) {
    Report r;
    r.handled = true;
    r.error = ErrorText(error);
    r.message = message;
    // Locked only now, so the exception's what() runs outside the mutex.
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(r));
}

void CrashReporter::Unhandled(std::string_view where, std::exception_ptr error) {
    Report r;
    // Copied, since the view need not outlive this call. handled stays false.
    r.where = std::string(where);
    r.error = ErrorText(error);
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(r));
}

std::vector<std::string> CrashReporter::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<CrashReporter::LogLine> CrashReporter::LogLines() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<CrashReporter::Report> CrashReporter::Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

}  // namespace stage
