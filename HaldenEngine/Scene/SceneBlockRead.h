#pragma once
// The blocks of a scene configuration read outside bytes: each checks, before
// it changes anything, that its fixed part fits the bytes that remain, and
// refuses a damaged body by returning Damaged(block). The file then ends its
// read with one error naming the block, which keeps its defaults.

#include "Utilites/Data/DataBlock.h"
#include "Utilites/Streams/StreamCounts.h"

namespace SceneBlockRead {

inline bool Damaged(DataBlock& block) {
    block.DeclineBody();
    return false;
}

inline bool Fits(const StreamWrapper& s, std::int64_t bytes) { return StreamCounts::Remaining(s) >= bytes; }

}  // namespace SceneBlockRead
