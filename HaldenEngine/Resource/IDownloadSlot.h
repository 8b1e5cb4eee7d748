#pragma once
// The single download slot that every resource manager shares: it fetches one
// resource at a time (from the app package, the file server or, in raw-file
// mode, the project's folders) through the resource's read operations and
// hands it back to the offering manager's continuation.
//
// Contract (the managers rely on every point):
// - HelpMe returns true when it took the resource; the manager then drops it
//   from its queue. False means "offer it again later".
// - For every resource it took, the slot calls the continuation exactly once,
//   outside the HelpMe call (in a later pass), also when every attempt
//   failed; a failed fetch is reported by m_bDownloadSucceed left false.
//   A slot that dropped a failed resource without calling back would leave
//   it loading, and its callers waiting, for the rest of the run.

#include <functional>
#include <memory>

class Resource;

class IDownloadSlot {
public:
    using HelpEnd = std::function<void(const std::shared_ptr<Resource>&)>;

    virtual ~IDownloadSlot() = default;

    virtual bool HelpMe(const std::shared_ptr<Resource>& res, HelpEnd end) = 0;

    // Raw-file mode's same-call step: runs the slot's per-frame pass now, so
    // that a raw read finished inside it reaches its continuation at once.
    virtual void RunPassNow(float fTime, float fDTime) = 0;
};
