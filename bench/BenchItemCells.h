#pragma once
// What the item-cell benchmarks share: a screen host that finds only the
// shared atlases, and the item table loaded from fixture rows.

#include <span>
#include <string>

#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicHost.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

namespace benchcells {

class AtlasHost : public LogicHost {
public:
    explicit AtlasHost(Logic* atlases) : atlases_(atlases) {}
    Logic* FindLogicModule(eAllUIs ui) override { return ui == eUI_ComAtlas ? atlases_ : nullptr; }

private:
    Logic* atlases_;
};

inline void LoadItemTable(const CItemTableFixture& f) {
    const std::string text = f.Text();
    auto t = std::static_pointer_cast<CItemTable>(CItemTable::CreateTable());
    t->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            stage::TextEncoding::Utf8, CItemTable::kCsvName);
    CItemTable::m_instance = t;
}

}  // namespace benchcells
