#pragma once
// One callback held for an owner that calls it, where the callback may
// replace or clear its own slot while it runs. The running callback is not
// copied for the call (a copy of a std::function with captures allocates):
// a callback set while the slot's own callback runs waits, and takes the
// slot when the call returns, so the running one stays whole to its end.
// A call that comes while the slot's callback runs (from inside it) calls a
// copy of what the slot holds at that moment, the waiting one if any.

#include <functional>
#include <utility>

namespace stage {

template <class Signature>
class CallbackSlot;

template <class... Args>
class CallbackSlot<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    // An empty function clears the slot.
    void Set(Function fn) {
        if (m_nRunning > 0) {
            m_next = std::move(fn);
            m_bNextWaits = true;
        } else {
            m_fn = std::move(fn);
        }
    }

    // What the slot holds, the waiting callback once one was set.
    explicit operator bool() const { return m_bNextWaits ? static_cast<bool>(m_next) : static_cast<bool>(m_fn); }

    void operator()(Args... args) {
        if (m_nRunning > 0) {
            const Function copy = m_bNextWaits ? m_next : m_fn;
            if (copy) copy(args...);
            return;
        }
        if (!m_fn) return;
        struct Running {
            CallbackSlot& slot;
            explicit Running(CallbackSlot& s) : slot(s) { ++slot.m_nRunning; }
            ~Running() {
                if (--slot.m_nRunning == 0 && slot.m_bNextWaits) {
                    slot.m_fn = std::move(slot.m_next);
                    slot.m_next = nullptr;
                    slot.m_bNextWaits = false;
                }
            }
        } running(*this);
        m_fn(args...);
    }

private:
    Function m_fn;
    Function m_next;
    bool m_bNextWaits = false;
    int m_nRunning = 0;
};

}  // namespace stage
