/*
 * Build turns each (item id, count) pair into a CCharItem and a cell cloned from the pattern, and
 * files both under the item's nOnlyInt. That number, also written as the cell's name, is the link
 * between them: Refresh joins the two maps by it, and OpenTips parses it back from the clicked
 * cell.
 */
#include "Tervalo/Shops/GiftItemCells.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TableLayout.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UICommon.h"

namespace {

constexpr std::int32_t kGiftMaxQuality = 7;

void DrawGiftItem(stage::SceneNode* cell, const CCharItem& item, bool bEffect) {
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item.m_nItemID), &item, bEffect, false, false, false,
                              true, false);
}

}  // namespace

void GiftItemCells::Build(stage::TableLayout& table, const stage::SceneNode& pattern,
                          const stage::OrderedMap<std::int32_t, std::int32_t>& dicItem,
                          const RegisterCell& registerCell) {
    if (m_bInit) return;
    // Set before the empty check, so a first call with an empty list also uses up the one build.
    m_bInit = true;
    if (dicItem.Empty()) return;
    m_dicShowItem.clear();
    stage::World& world = stage::World::GetInstance();
    for (const auto& [itemID, count] : dicItem) {
        std::shared_ptr<CCharItem> item = LogicCommon::CreateItem(itemID, count, kGiftMaxQuality, nullptr, false);
        if (!item) continue;
        // The item is stored before its cell is cloned. If the clone fails, the item stays without
        // a cell, and Refresh, which walks the cells, passes it by.
        m_dicShowItem[item->nOnlyInt] = item;
        stage::SceneNode* cell = world.AddChild(table.Node(), pattern);
        if (cell == nullptr) continue;
        cell->SetName(stage::IntegerToString(item->nOnlyInt));
        cell->SetActive(true);
        DrawGiftItem(cell, *item, true);
        if (registerCell) registerCell(cell);
        m_dicShowItemObj[item->nOnlyInt] = cell->Ref();
    }
    table.repositionNow = true;
}

void GiftItemCells::Refresh(stage::TableLayout* table) {
    const std::int32_t effectFrom = CommonXML::Instance().m_nShowEffQuality;
    for (const auto& [key, ref] : m_dicShowItemObj) {
        stage::SceneNode* cell = ref.Get();
        if (cell == nullptr) continue;
        cell->SetActive(true);
        auto it = m_dicShowItem.find(key);
        // With effectFrom at 5, quality 4 is drawn plain and quality 5 with the effect. Build
        // draws with the effect on whatever the quality, so this call settles it.
        if (it != m_dicShowItem.end() && it->second)
            DrawGiftItem(cell, *it->second, it->second->m_nQuality >= effectFrom);
    }
    if (table != nullptr) table->repositionNow = true;
}

void GiftItemCells::OpenTips(const stage::SceneNode* cell) const {
    std::int64_t key = 0;
    if (cell == nullptr || !stage::TryParseInt64(cell->Name(), key)) return;
    auto it = m_dicShowItem.find(key);
    if (it == m_dicShowItem.end() || !it->second) return;
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->RefeashItemInfo(it->second, ItemShowType::eType_SpoilPack, nullptr, true, true);
}
