#pragma once
// One objective of a task-pool row: the ids it names and a count range.

#include <cstdint>
#include <string_view>
#include <vector>

class TableCellRef;

struct CTaskPairData {
    std::vector<int32_t> lst;
    int32_t nMin = 0;
    int32_t nMax = 0;

    // The ids of strData ("1|2|3"); the range from strNum ("min|max") only
    // when it has exactly two pieces, else the range keeps its values. A
    // piece that is no number is logged at `at` and skipped.
    void Init(std::string_view strData, std::string_view strNum, const TableCellRef& at);
};
