#pragma once
// The platform enumerations of the root script's settings, numbered from 0
// in this order (the SDK bridge's own two are Tervalo's).

#include "Tervalo/Platform/PlatformEnums.h"

// The store platform the build is made for (Game::ePLTType).
enum ePLTType {
    PLT_Editor,
    PLT_IOS,
    PLT_Android,
    PLT_TP,
    PLT_HW,
    PLT_KB,
    PLT_MNWX,
    PLT_MNTT,
    PLT_MNQQ,
    PLT_MNHW,
    PLT_MNTP,
    PLT_MAX,
};
