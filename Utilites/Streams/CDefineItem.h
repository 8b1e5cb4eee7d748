#pragma once
// Position arithmetic for native buffers.

#include "Utilites/Streams/NativeCursor.h"

class CDefineItem {
public:
    CDefineItem() = default;

    // pbase moved by offset, pbase itself unchanged; a move outside the
    // buffer gives a failed copy at pbase's position.
    static NativeCursor IntPtrOffset(const NativeCursor& pbase, int offset) {
        NativeCursor moved = pbase;
        moved.Advance(offset);
        return moved;
    }
};
