/*
 * Fills one reward cell from a row of the ranking reward table. Bind looks the child nodes up by
 * name and keeps references to them; UpdateData then writes the range label, the icon and the item
 * cells through those references. UpdateData calls Bind itself, so it also works on a component
 * whose OnCreated has not run yet. The band is held by shared pointer and stays alive as long as
 * the cell refers to it.
 */
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"

#include <utility>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CRankRewardTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Null in gives null out, so one test by the caller covers both a missing node and a node without
// that component.
template <class T>
T* BandWidget(stage::SceneNode* node) {
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

constexpr const char* kRewardCellNames[PaTaRewardDetailCtrl::kRewardCells] = {"RewardItem1", "RewardItem2",
                                                                              "RewardItem3", "RewardItem4"};

// The item's first quality; 1 for an item without a row.
std::int32_t BandItemQuality(std::int32_t nItemID) {
    // The table itself may be absent, which gives 1 as well.
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto row = items ? items->GetItemPair(nItemID) : nullptr;
    return row ? row->GetFirstQuality() : 1;
}

}  // namespace

void PaTaRewardDetailCtrl::OnCreated() { Bind(); }

void PaTaRewardDetailCtrl::Bind() {
    stage::SceneNode* node = Node();
    // Bound to this node already means nothing to do, which keeps the call in UpdateData cheap. A
    // component that finds itself on another node looks up the children there.
    if (node == nullptr || m_obj.Get() == node) return;
    m_obj = node->Ref();
    auto child = [node](const char* name) { return WidgetNodes::ChildRef(*node, name); };
    m_Label_Level = child("Label_Level");
    m_Sprite_LvBg = child("Sprite_LvBg");
    for (std::int32_t i = 0; i < kRewardCells; ++i) m_RewardItem[i] = child(kRewardCellNames[i]);
}

// A node reference added to the class has to be visited here too. The band is table data, not a
// node, and is left out.
void PaTaRewardDetailCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_obj);
    v.Visit(m_Label_Level);
    v.Visit(m_Sprite_LvBg);
    for (stage::NodeRef& ref : m_RewardItem) v.Visit(ref);
}

stage::SceneNode* PaTaRewardDetailCtrl::GetRewardItemByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= kRewardCells) return nullptr;
    return m_RewardItem[nIndex].Get();
}

std::string PaTaRewardDetailCtrl::RangeText(const CRankRewardPair& band) {
    if (!band.m_strRankIcon.empty() || band.m_nMinLevel < 1) return {};
    // Minimum 4 and maximum 10 give "4-10". Minimum 101 and maximum 0 fail this test and give
    // "101--" below; 3 and 3 pass neither test and give "3".
    if (band.m_nMinLevel < band.m_nMaxLevel)
        return std::to_string(band.m_nMinLevel) + "-" + std::to_string(band.m_nMaxLevel);
    if (band.m_nMaxLevel < 1) return std::to_string(band.m_nMinLevel) + "--";
    return std::to_string(band.m_nMinLevel);
}

void PaTaRewardDetailCtrl::UpdateData(std::shared_ptr<const CRankRewardPair> band) {
    Bind();
    m_pRewardPair = std::move(band);
    if (!m_pRewardPair) {
        WidgetNodes::SetActive(m_obj.Get(), false);
        return;
    }
    const CRankRewardPair& b = *m_pRewardPair;
    if (auto* label = BandWidget<stage::TextLabel>(m_Label_Level.Get())) {
        // An empty range still reaches SetText, which clears the text of a band shown earlier. If
        // the table text can't take the range, the bare range is shown.
        const std::string range = RangeText(b);
        std::string text;
        if (!range.empty() && !stage::TryFormat(text, LogicCommon::TableString(eEnumType_ArenaRanking), range)) {
            DebugCustom::LogError("PaTaRewardDetailCtrl: text 348 is no format for the range");
            text = range;
        }
        label->SetText(text);
    }
    stage::SceneNode* icon = m_Sprite_LvBg.Get();
    // A cell can be given another band later, so the icon node is switched off as well as on.
    WidgetNodes::SetActive(icon, !b.m_strRankIcon.empty());
    if (auto* sprite = BandWidget<stage::ImageSprite>(icon); sprite && !b.m_strRankIcon.empty())
        sprite->SetSpriteName(b.m_strRankIcon);
    for (std::int32_t i = 0; i < kRewardCells; ++i) {
        stage::SceneNode* cell = m_RewardItem[i].Get();
        // Both start at zero in each pass, so nothing carries over from the previous cell. An id
        // below 1 marks a cell without an item.
        std::int32_t nItemID = 0;
        std::int32_t nCount = 0;
        b.GetItemInfoByIndex(i, nItemID, nCount);
        if (nItemID < 1) {
            WidgetNodes::SetActive(cell, false);
            continue;
        }
        WidgetNodes::SetActive(cell, true);
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), BandItemQuality(nItemID), nCount, false,
                                  false, false, true, false, false, false, false);
    }
}
