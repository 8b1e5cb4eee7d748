#pragma once
// The entries of the server version text, in the order read.

#include <cstdint>

#include "HaldenEngine/Launcher/SVersion_Info.h"
#include "Utilites/Containers/ListView.h"

class SVersionList {
public:
    void Init() { vecVersionData.Clear(); }
    // The nIndex of the first entry whose nNewVer is the version; -1 for none.
    std::int32_t GetCurVerIndex(std::int32_t version) const;

    ListView<SVersion_Info> vecVersionData;
};
