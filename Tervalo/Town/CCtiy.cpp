/*
 * Edits the buildings of one city block in place: GetBuild hands out a pointer to the stored
 * entry, so a level raised through it needs no writing back. Level-up and the worker query both
 * look up through it and handle null themselves.
 */
#include "Tervalo/Town/CCtiy.h"

#include <limits>
#include <string>

#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Logging/DebugCustom.h"

void CCtiy::Clear() {
    m_CityInfo.Clear();
    m_nCurWorkerCount = 0;
}

CBuild* CCtiy::GetBuild(std::int32_t nBuildID) { return m_CityInfo.m_dicBuild.Find(nBuildID); }

void CCtiy::BuildLevelUp(std::int32_t nBuildID, bool bAutoLv) {
    if (CBuild* build = GetBuild(nBuildID)) {
        // Tested before the increment, since ++ on 65535 would wrap the 16-bit level to 0.
        if (build->m_nLevel == std::numeric_limits<std::uint16_t>::max()) {
            DebugCustom::LogWarning("BuildLevelUp: building " + std::to_string(nBuildID) + " is at the top level " +
                                    std::to_string(build->m_nLevel));
        } else {
            ++build->m_nLevel;
        }
    } else {
        CBuild added("", -1, nullptr);
        added.m_nBuildID = static_cast<std::uint16_t>(nBuildID);
        added.m_nLevel = bAutoLv ? 1 : 0;
        m_CityInfo.m_dicBuild.Add(std::int32_t{nBuildID}, std::move(added));
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

std::int32_t CCtiy::GetWorkerByIndex(std::int32_t nIndex) {
    const CBuild* build = GetBuild(nIndex);
    return build ? build->m_nWorkerCnt : 0;
}
