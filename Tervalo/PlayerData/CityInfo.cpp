/*
 * Stores and restores the town as one sequential block, with counts in front of the variable lists
 * and none before the mines. WriteBlockData and ReadBlockData must keep the same field order,
 * since nothing in the stream marks where a part begins. An empty town takes 46 bytes: four 4-byte
 * integers and six mines of 5 bytes.
 */
#include "Tervalo/PlayerData/CityInfo.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"

#include <string>

namespace {

// Stored size of one record of each list. They must follow what the records write, because the
// count checks in ReadBlockData multiply by them.
constexpr std::int64_t kTechBytes = 4;
constexpr std::int64_t kSoldierBytes = 13;
constexpr std::int64_t kBuildBytes = 8;

bool Refused(const char* what) {
    DebugCustom::LogError(std::string("CityInfo.ReadBlockData: ") + what);
    return false;
}

// The first record of a key stays.
template <class Record>
void AddFirst(stage::OrderedMap<std::int32_t, Record>& map, std::int32_t key, Record&& record, const char* what) {
    // TryAdd refuses a key already present, so the later record is dropped and loading goes on.
    if (!map.TryAdd(key, std::move(record))) {
        DebugCustom::LogError(std::string("CityInfo.ReadBlockData: ") + what + " " + std::to_string(key) +
                              " read twice; the first stays");
    }
}

}  // namespace

void CityInfo::Clear() {
    m_dicTeamInfo.Clear();
    m_nCurStudySkillID = 0;
    m_lstTechSkill.clear();
    m_dicSoldiers.Clear();
    m_dicBuild.Clear();
    for (CMineral& mine : m_cMine) mine.Clear();
}

bool CityInfo::WriteBlockData(StreamWrapper& lf) {
    lf.WriteInt(m_nCurStudySkillID);
    lf.WriteInt(static_cast<std::int32_t>(m_lstTechSkill.size()));
    for (std::int32_t tech : m_lstTechSkill) lf.WriteInt(tech);
    lf.WriteInt(m_dicSoldiers.Count());
    for (const auto& [kind, soldier] : m_dicSoldiers) soldier.Write(lf);
    lf.WriteInt(m_dicBuild.Count());
    for (const auto& [id, build] : m_dicBuild) build.Write(lf);
    for (CMineral& mine : m_cMine) mine.WriteBlockData(lf);
    return true;
}

bool CityInfo::ReadBlockData(StreamWrapper& lf) {
    // Nothing is emptied first: technologies are appended to those held, and soldiers or buildings
    // already present win over the stream's. A caller wanting just the stored town calls Clear
    // beforehand.
    if (lf.ReadInt(m_nCurStudySkillID) != 4) return Refused("the stream ends before the studied skill");
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(lf, n, kTechBytes, "technologies")) return false;
    for (std::int32_t i = 0; i < n; ++i) m_lstTechSkill.push_back(lf.ReadInt());
    // A count of 3 needs 39 bytes still in the stream; checking up front keeps a corrupt count
    // from driving a huge loop.
    if (!StreamCounts::ReadFitting(lf, n, kSoldierBytes, "soldiers")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        CArmsInfo soldier;
        if (!soldier.ReadBlockData(lf)) return false;
        // The id is still intact when passed, as std::move is only a cast and the record is taken
        // by reference.
        AddFirst(m_dicSoldiers, soldier.nArmsID, std::move(soldier), "soldier kind");
    }
    if (!StreamCounts::ReadFitting(lf, n, kBuildBytes, "buildings")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        CBuild build;
        if (!build.ReadBlockData(lf)) return false;
        AddFirst(m_dicBuild, static_cast<std::int32_t>(build.m_nBuildID), std::move(build), "building");
    }
    for (CMineral& mine : m_cMine) {
        if (!mine.ReadBlockData(lf)) return false;
    }
    return true;
}
