#pragma once
// The block names written in data-block files; the index is the eDBType
// number. Filled once when the factory registry is created.

#include "Utilites/Data/eDBType.h"

#include <string>
#include <vector>

class strDBType {
public:
    static inline std::vector<std::string> ms_AllType;

    // Fills ms_AllType when it is still empty.
    static void Fill();

    // The name of a type number; the empty text outside 0..eDB_MaxData-1.
    static const std::string& Name(int eType);
};
