#pragma once
// A map collider's verdict kept by its asker (TableCommon::IsCanPassCollider).

#include <cstdint>
#include <memory>

class CMapColliderTable;

// What one collider's verdict read, kept by a caller that asks again each
// frame: while the table and its row index stand (the index's stamp moves
// with every row added, replaced or cleared; a missing table or row
// included) and, for a row with a time condition, the clock stays in the
// same unit of 600, the verdict is the kept one and the text is left as the
// last call gave it. A row with a task condition reads quest and map-point
// states, which nothing counts, so its verdict is worked out on every call.
struct ColliderVerdictMemo {
    std::shared_ptr<const CMapColliderTable> table;  // held: its rows are what was read
    std::uint32_t stamp = 0;
    std::int32_t id = 0;
    std::int64_t window = 0;
    bool kept = false;
    bool timed = false;
    bool pass = true;
};
