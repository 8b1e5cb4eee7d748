#pragma once
// One measured stretch of code: its name, its run time and the stretches that
// were started inside it, which makes a tree the profiling report walks.
// Measurements are owned by FunctionElspTimeManager's pool; the links here
// never own.

#include <chrono>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Containers/ListView.h"

class StreamWrapper;

class FunctionElspTime {
public:
    FunctionElspTime() = default;
    FunctionElspTime(const FunctionElspTime&) = delete;
    FunctionElspTime& operator=(const FunctionElspTime&) = delete;

    // Empties the children; with a parent, links under it (and out of the
    // child list of an earlier parent); takes the name and restarts the
    // stopwatch from zero. Without a parent the earlier parent stays. A
    // measurement given as its own parent is logged and not linked.
    void Start(const stage::NullableString& strName, FunctionElspTime* uPa = nullptr);
    // Stops the stopwatch and keeps its reading in m_lElsp.
    void Stop();

    // Writes the record of curFunc (its name as a stream text, then m_lElsp as
    // an 8-byte double) and then, depth first, those of its descendants,
    // children in the order they were started.
    static void GenElspInfo(const FunctionElspTime* curFunc, StreamWrapper& lf);

    // Back to a fresh measurement (no name, no time, no links).
    void Clear();

    FunctionElspTime* uParent = nullptr;
    ListView<FunctionElspTime*> listChild;
    stage::NullableString m_strFunction;
    // Milliseconds, with fractions.
    double m_lElsp = 0.0;

private:
    // The stopwatch runs on the engine's monotonic clock (FrameClock), which
    // tests drive.
    struct Stopwatch {
        std::chrono::nanoseconds started{0};
        std::chrono::nanoseconds elapsed{0};
        bool running = false;
    };
    Stopwatch m_Tick;
};
