#pragma once
// What the item-cell benchmarks share: a screen host that finds only the
// shared atlases, and the item table loaded from fixture rows.

#include <span>
#include <string>

#include "Tervalo/UI/Logic.h"
#include "BenchLentScreen.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

namespace benchcells {

// The registry's answer for the atlas screen alone.
inline void InstallAtlases(Logic* atlases) {
    benchscreens::LendScreen(eUI_ComAtlas, atlases);
}

inline void LoadItemTable(const CItemTableFixture& f) {
    const std::string text = f.Text();
    auto t = std::static_pointer_cast<CItemTable>(CItemTable::CreateTable());
    t->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            stage::TextEncoding::Utf8, CItemTable::kCsvName);
    CItemTable::m_instance = t;
}

}  // namespace benchcells
