/*
 * Times one stretch of code and links it into a tree of nested stretches that GenElspInfo writes
 * out. Start sets the links and the stopwatch, and Stop turns its reading into the milliseconds
 * that the report uses, so a node not yet stopped reports its earlier m_lElsp.
 */
#include "Utilites/Time/FunctionElspTime.h"

#include <cstdint>
#include <vector>

#include "Stage/core/FrameClock.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace {
std::chrono::nanoseconds MonotonicNow() { return stage::FrameClock::GetInstance().MonotonicNow(); }
}  // namespace

void FunctionElspTime::Start(const stage::NullableString& strName, FunctionElspTime* uPa) {
    listChild.Clear();
    if (uPa == this) {
        DebugCustom::LogError("FunctionElspTime.Start: a measurement cannot be its own parent");
    } else if (uPa != nullptr) {
        if (uParent != nullptr && uParent != uPa) uParent->listChild.Remove(this);
        uParent = uPa;
        uPa->listChild.Add(this);
    }
    m_strFunction = strName;
    m_Tick.elapsed = std::chrono::nanoseconds{0};
    m_Tick.started = MonotonicNow();
    m_Tick.running = true;
}

void FunctionElspTime::Stop() {
    // A second Stop adds nothing and yields the same m_lElsp.
    if (m_Tick.running) {
        m_Tick.elapsed += MonotonicNow() - m_Tick.started;
        m_Tick.running = false;
    }
    m_lElsp = std::chrono::duration<double, std::milli>(m_Tick.elapsed).count();
}

void FunctionElspTime::GenElspInfo(const FunctionElspTime* curFunc, StreamWrapper& lf) {
    // An explicit stack: a deep nesting must not exhaust the call stack.
    std::vector<const FunctionElspTime*> pending;
    if (curFunc != nullptr) pending.push_back(curFunc);
    while (!pending.empty()) {
        const FunctionElspTime* f = pending.back();
        pending.pop_back();
        lf.WriteString(f->m_strFunction);
        lf.WriteDouble(f->m_lElsp);
        // Pushed last to first, so the first child is popped next: with children A and B, A and
        // its descendants are written before B.
        for (std::int32_t i = f->listChild.Count() - 1; i >= 0; --i)
            if (FunctionElspTime* child = f->listChild.Get(i)) pending.push_back(child);
    }
}

// Links that other nodes hold to this one stay; FunctionElspTimeManager::Reset clears the round's
// nodes together.
void FunctionElspTime::Clear() {
    uParent = nullptr;
    listChild.Clear();
    m_strFunction.SetNull();
    m_lElsp = 0.0;
    m_Tick = Stopwatch{};
}
