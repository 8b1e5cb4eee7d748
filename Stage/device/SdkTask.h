#pragma once
// A task of a platform SDK: pending until the SDK completes it, on its own
// thread or later on the main one, with a value or with the SDK's failure
// (an integer code and a message). A routine waits for it with co_await and
// then reads the outcome on the main thread.

#include "Stage/routine/AsyncTask.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace stage {

struct SdkFailure {
    int code = 0;
    std::string message;
};

// An SDK call that fails at once raises this.
class SdkError : public std::runtime_error {
public:
    explicit SdkError(SdkFailure f) : std::runtime_error(f.message), failure_(std::move(f)) {}
    const SdkFailure& Failure() const { return failure_; }

private:
    SdkFailure failure_;
};

template <class T>
class SdkTask : public AsyncTask {
public:
    bool IsDone() const override {
        std::lock_guard lock(mutex_);
        return done_;
    }
    // The first completion counts; later ones are ignored.
    void Succeed(T value) {
        std::lock_guard lock(mutex_);
        if (done_) return;
        value_ = std::move(value);
        done_ = true;
    }
    void Fail(SdkFailure failure) {
        std::lock_guard lock(mutex_);
        if (done_) return;
        failure_ = std::move(failure);
        done_ = true;
    }
    // Read once done.
    bool Failed() const {
        std::lock_guard lock(mutex_);
        return failure_.has_value();
    }
    SdkFailure Failure() const {
        std::lock_guard lock(mutex_);
        return failure_.value_or(SdkFailure{});
    }
    // The value; T's empty value while pending or after a failure.
    T Value() const {
        std::lock_guard lock(mutex_);
        return value_.value_or(T{});
    }

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    std::optional<T> value_;
    std::optional<SdkFailure> failure_;
};

template <class T>
using SdkTaskPtr = std::shared_ptr<SdkTask<T>>;

}  // namespace stage
