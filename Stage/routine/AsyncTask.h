#pragma once
// Something that finishes later (an asset load, a download): a routine can
// wait for it, and anyone can poll it.

namespace stage {

class AsyncTask {
public:
    virtual ~AsyncTask() = default;
    virtual bool IsDone() const = 0;
    // 0..1; 1 once done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace stage
