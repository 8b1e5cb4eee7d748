#pragma once
// File types written first in a data-block file's header.

enum eDBFileType : int {
    eDBT_None = 0,               // the player's save
    eDBT_SceneCfg = 2147483647,  // scene configurations
};
