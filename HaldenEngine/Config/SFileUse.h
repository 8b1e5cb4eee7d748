#pragma once
// One pack's entry of the single-file configuration: the file name of the
// diamond table (the purchase items) that the pack uses.

#include "Stage/runtime/NullableString.h"

class SFileUse {
public:
    // "Diamond.csv" for an entry made without a file; an entry read from the
    // file takes the attribute's value, or null when it has none.
    stage::NullableString strDiamondCSV = "Diamond.csv";
};
