/*
 * Scans linearly in read order, so of several entries with equal nNewVer the earliest decides.
 */
#include "HaldenEngine/Launcher/SVersionList.h"

std::int32_t SVersionList::GetCurVerIndex(std::int32_t version) const {
    for (const SVersion_Info& info : vecVersionData) {
        if (info.nNewVer == version) return info.nIndex;
    }
    return -1;
}
