#pragma once
// The player's own town: the skill being studied, the technologies learnt,
// the soldiers by kind, the buildings by id and six mines. The town object
// writes and reads it through its own block operations; no block file holds
// it. The teams are not stored.
//
//   int32 studied skill; int32 count, technologies (int32 each);
//   int32 count, soldiers (13 bytes each); int32 count, buildings (8 bytes
//   each); six mines (5 bytes each).

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CArmsInfo.h"
#include "Tervalo/PlayerData/CMineral.h"
#include "Tervalo/PlayerData/CBuild.h"
#include "Utilites/Data/DataBlock.h"

#include <array>
#include <cstdint>
#include <vector>

class CityInfo : public DataBlock {
public:
    static constexpr int kMineCount = 6;

    CityInfo(std::string strType = "", int iType = -1, DataBlockFactoryManager* creater = nullptr)
        : DataBlock(std::move(strType), iType, creater) {}

    void Clear();
    bool WriteBlockData(StreamWrapper& lf) override;
    // False, logged, on a count the remaining bytes cannot hold or a stream
    // that ends early; what was read stays. A soldier kind or building read a
    // second time keeps the first.
    bool ReadBlockData(StreamWrapper& lf) override;

    stage::OrderedMap<std::int32_t, CArmsInfo> m_dicTeamInfo;
    std::int32_t m_nCurStudySkillID = 0;
    std::vector<std::int32_t> m_lstTechSkill;
    stage::OrderedMap<std::int32_t, CArmsInfo> m_dicSoldiers;
    stage::OrderedMap<std::int32_t, CBuild> m_dicBuild;
    std::array<CMineral, kMineCount> m_cMine;
};
