#pragma once
// The shared request lock around a feature's requests and replies: a
// request made only while the lock is free (and taking it), and the
// release at the end of a reply handler, on every path.

#include <memory>

#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetRequest.h"

namespace worldnet {

// Releases the request lock when the handler leaves.
struct LockRelease {
    LockRelease() = default;
    LockRelease(const LockRelease&) = delete;
    LockRelease& operator=(const LockRelease&) = delete;
    ~LockRelease() { LogicCommonNet::IsLock(false); }
};

// A new request under the shared lock: null (nothing to send) while it is set.
template <class M>
std::unique_ptr<M> LockedRequest() {
    if (LogicCommonNet::IsLock()) return nullptr;
    auto msg = NewRequest<M>();
    if (msg) LogicCommonNet::IsLock(true);
    return msg;
}

}  // namespace worldnet
