#pragma once
// A fixed pool of measurements handed out in order for nested timing of named
// stretches: Start(name) on entry gives an index, Stop(index) on exit. Reset
// makes the pool available again and, while reports are still allowed, first
// writes the tree measured since the last reset to "<count><path>".
//
// Report file: one record per measurement, depth first from the pool's first
// measurement; a record is the name as a stream text (int32 little-endian byte
// count, 0 for an empty or absent name, then the UTF-8 bytes) and the elapsed
// milliseconds as an 8-byte little-endian double. No header, count or end mark.

#include <cstdint>
#include <memory>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Time/FunctionElspTime.h"
#include "Utilites/Containers/ListView.h"

class StreamWrapper;

class FunctionElspTimeManager {
public:
    // A negative size gives an empty pool.
    explicit FunctionElspTimeManager(int uMaxFunctionNums);

    // The index taken, or -1 when the pool is exhausted (its last measurement
    // is never handed out). The new measurement is started under the
    // innermost running one.
    int Start(const stage::NullableString& strFun);
    // -1 is ignored, as is (with a logged error) an index outside the pool.
    void Stop(int uTick);
    void SetWatchNums(int uWatchNums, const stage::NullableString& strOutPath);
    // A report that cannot be written is logged and does not use up a report.
    void Reset(bool bGenWatchInfo);
    void GenWatchInfo(StreamWrapper& lf) const;

    stage::NullableString m_strOutPath;
    std::int32_t m_uWatchNums = 0;
    std::int32_t m_uCurIndex = 0;
    FunctionElspTime* m_nCurNode = nullptr;
    ListView<std::unique_ptr<FunctionElspTime>> m_listFunc;

    // A place for a shared manager; nothing fills it.
    static inline FunctionElspTimeManager* Inst = nullptr;
};
