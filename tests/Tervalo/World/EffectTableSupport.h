#pragma once
// The effect table a test needs, installed from its rows the way the table
// pack loads it, and the effects the manager made from it by table id. An id
// without a row gives no template, so no effect.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/Effect/EffectObject.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "TervaloUtil/Tables/CEffectTableFixture.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace effecttest {

// A timed effect's live type in the table.
inline constexpr const char* kTimed = "TianBiaoKongZhi";

// A row's cells by column name; it owns its texts.
using EffectRow = std::vector<std::pair<std::string, std::string>>;

// Installs the rows as the effect table (reset with CEffectTable::ResetStatics).
inline void InstallEffects(const std::vector<EffectRow>& rows) {
    std::vector<tablefixture::Cells> cells;
    for (const EffectRow& row : rows) {
        tablefixture::Cells& out = cells.emplace_back();
        for (const auto& [column, text] : row) out.emplace_back(column, text);
    }
    tablefixture::Install<CEffectTable, CEffectTableFixture>(cells);
}

// A row of the id on the model.
inline EffectRow Row(std::uint32_t id, std::uint32_t model = 0) {
    return {{"m_nID", std::to_string(id)}, {"m_nResID", std::to_string(model)}};
}

// The table ids of the effects the manager holds, in the order made.
inline std::vector<std::uint32_t> Made() {
    std::vector<std::uint32_t> ids;
    for (const auto& entry : GameEffectMgr::GetInstance().m_mapEffect) {
        const EffectData* config = entry.second->GetConfig();
        ids.push_back(config != nullptr ? config->nEffectID : 0u);
    }
    return ids;
}

}  // namespace effecttest
