/*
 * Turns an item type and a set of ticked qualities into one sell request. The tick list is the
 * state that counts: a click edits it, then Refresh writes it back to the toggles and recomputes
 * the number of items and the money from the bag. The sell button picks the items again, works out
 * what they give back and whether it fits, and may ask for confirmation first. A confirmed sale
 * and a cancel both clear the ticks and hide the screen.
 */
#include "Tervalo/Items/QuickSellLogic.h"

#include <algorithm>
#include <map>
#include <memory>

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::Role;
using itemtipsparts::SetText;

constexpr std::int32_t kEquip = static_cast<std::int32_t>(eItem_Type::eType_ZhuangBei);
constexpr std::int32_t kSkill = static_cast<std::int32_t>(eItem_Type::eType_JiNeng);
// Pieces one bag cell holds.
constexpr std::int32_t kStack = CPack::kMaxStack;

// The bag items the ticks pick (never locked, never suit items) and their money.
std::optional<CPack::ItemList> Picked(std::int32_t nType, const std::vector<std::int32_t>& lstQuality,
                                      std::int32_t& nMoney) {
    // Zeroed before the early return, so callers can read the money even when nothing is returned.
    nMoney = 0;
    const std::shared_ptr<CMainRole> role = Role();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // No ticks means nothing is picked; the empty list is never passed on as a filter.
    if (bag == nullptr || lstQuality.empty()) return std::nullopt;
    return bag->GetItemListByTypeQuality(static_cast<eItem_Type>(nType), &lstQuality, nMoney, true, true);
}

}  // namespace

void QuickSellLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_QuickSellUI = stage::ComponentRef<QuickSellUI>(QuickSellUI::Attach(*root));
    QuickSellUI* ui = GetQuickSellUI();
    if (ui == nullptr) return;
    std::vector<ButtonEvent> buttons = {
        {NodeOf(ui->GetButton_QuickSellObject()), [this](stage::SceneNode*) { TryQuickSellItem(); }},
        {NodeOf(ui->GetButton_CancleObject()), [this](stage::SceneNode* o) { Button_CancleOnButtonClick(o); }},
    };
    // Each handler copies its own q, so it keeps its quality after the loop ends. Qualities count
    // from 1 and toggle indexes from 0: quality 3 sits on index 2.
    for (std::int32_t q = 1; q <= kQualities; ++q)
        buttons.push_back({NodeOf(GetToggleQuality(q - 1)), [this, q](stage::SceneNode*) { SelQuaity(q); }});
    RegisterButtons(buttons);
}

stage::CheckToggle* QuickSellLogic::GetToggleQuality(std::int32_t nIndex) const {
    QuickSellUI* ui = GetQuickSellUI();
    if (ui == nullptr) return nullptr;
    switch (nIndex) {
        case 0: return ui->GetToggle_Quility1Object();
        case 1: return ui->GetToggle_Quility2Object();
        case 2: return ui->GetToggle_Quility3Object();
        case 3: return ui->GetToggle_Quility4Object();
        case 4: return ui->GetToggle_Quility5Object();
        case 5: return ui->GetToggle_Quility6Object();
        default: return nullptr;
    }
}

// The type must be stored before the reset, because the reset refreshes the texts and they depend
// on it. Clearing the ticks keeps a choice made for one type from carrying over to the next.
void QuickSellLogic::ShowQuickSellItem(std::int32_t nItemType) {
    m_eCurItemType = nItemType;
    if (!IsShow()) SetVisible(true);
    ResetSelQuality();
}

void QuickSellLogic::AddQuaity(std::int32_t nQuality) {
    // Each quality is kept once, since this same list goes into the sell request.
    if (std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), nQuality) == m_lstSelQuality.end())
        m_lstSelQuality.push_back(nQuality);
}

void QuickSellLogic::RemoveQuality(std::int32_t nQuality) {
    m_lstSelQuality.erase(std::remove(m_lstSelQuality.begin(), m_lstSelQuality.end(), nQuality), m_lstSelQuality.end());
}

void QuickSellLogic::SelQuaity(std::int32_t nQuality) {
    stage::CheckToggle* toggle = GetToggleQuality(nQuality - 1);
    // A quality outside 1 to 6 has no toggle and changes nothing.
    if (nQuality < 1 || toggle == nullptr) return;
    if (toggle->Value()) {
        AddQuaity(nQuality);
    } else {
        RemoveQuality(nQuality);
    }
    Refresh();
}

void QuickSellLogic::ResetSelQuality() {
    m_lstSelQuality.clear();
    Refresh();
}

void QuickSellLogic::Refresh() {
    RefreshSelQualityList();
    RefreshInfo();
}

void QuickSellLogic::RefreshSelQualityList() {
    for (std::int32_t q = 1; q <= kQualities; ++q) {
        if (stage::CheckToggle* toggle = GetToggleQuality(q - 1)) {
            const bool bOn = std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), q) != m_lstSelQuality.end();
            toggle->Set(bOn, false);
        }
    }
}

void QuickSellLogic::RefreshInfo() {
    QuickSellUI* ui = GetQuickSellUI();
    if (ui == nullptr) return;
    std::int32_t nMoney = 0;
    const auto picked = Picked(m_eCurItemType, m_lstSelQuality, nMoney);
    // Counts bag entries, not pieces: a stack is one entry.
    const std::int32_t nCount = picked ? static_cast<std::int32_t>(picked->size()) : 0;
    std::int32_t nInfo = 0;
    std::int32_t nWarm = 0;
    if (m_eCurItemType == kSkill) {
        nInfo = eEnumType_QuickSellSkillInfo;
        nWarm = eEnumType_QuickSellSkillWarm;
    } else if (m_eCurItemType == kEquip) {
        nInfo = eEnumType_QuickSellEquipInfo;
        nWarm = eEnumType_QuickSellEquipWarm;
    }
    // The text stays empty until at least one item is picked. A type that is neither equipment nor
    // skill books leaves both text ids 0, which blanks both labels.
    SetText(ui->GetLabel_SellInfoObject(),
            nInfo != 0 && nCount >= 1 && nMoney >= 0 ? itemtipstext::Text(nInfo, nCount, nMoney) : std::string());
    SetText(ui->GetLabel_LockWarmInfoObject(), nWarm != 0 ? LogicCommon::TableString(nWarm) : std::string());
}

void QuickSellLogic::TryQuickSellItem() {
    if (m_eCurItemType != kEquip && m_eCurItemType != kSkill) {
        ItemInfoNet::ShowTip(eEnumType_NoCanQuickSellType);
        return;
    }
    if (m_lstSelQuality.empty()) {
        ItemInfoNet::ShowTip(eEnumType_NoCanQuickSellQuality);
        return;
    }
    std::int32_t nMoney = 0;
    // Picked afresh instead of reusing what RefreshInfo found, so the checks below see the bag as
    // it is at the click.
    const auto picked = Picked(m_eCurItemType, m_lstSelQuality, nMoney);
    if (!picked || picked->empty()) {
        ItemInfoNet::ShowTip(eEnumType_NoCanQuickSellCount);
        return;
    }
    // Pieces given back, summed by item id over all picked items, so that equal materials share
    // cells when they are counted below.
    std::map<std::int32_t, std::int64_t> returned;
    bool bWarn = false;
    const auto& intensify = CIntensifyTable::Instance();
    for (const std::shared_ptr<CCharItem>& item : *picked) {
        if (!item) continue;
        if (item->m_nQiangHuaLevel >= 1) {
            // The intensify row of the item's current level names the material and how many pieces
            // of it come back.
            const auto row = intensify ? intensify->GetIntensifyPair(item->m_nQiangHuaLevel) : nullptr;
            if (row && row->m_nReturnCnt > 0) returned[row->m_nNeedItem] += row->m_nReturnCnt;
        }
        const bool bGems = item->HaveHoleGem();
        if (bGems) {
            for (std::int32_t gem : item->GetHoleGemList()) {
                // Holes with an id of 0 or less hold no gem; each gem comes back as one piece.
                if (gem > 0) returned[gem] += 1;
            }
        }
        // Just equipment raises the warning; skill books are sold without a question.
        if (m_eCurItemType == kEquip && (bGems || item->m_nQiangHuaLevel >= 1)) bWarn = true;
    }
    std::int64_t nCells = 0;
    // Rounds up for each material: exactly kStack pieces need one cell, kStack + 1 need two.
    for (const auto& [id, count] : returned) nCells += (count + kStack - 1) / kStack;
    // Every picked item frees its own cell. Materials filling 5 cells against 3 sold items leave 2
    // cells to find; a result of 0 or less needs no free cell.
    nCells -= static_cast<std::int64_t>(picked->size());
    const std::shared_ptr<CMainRole> role = Role();
    // Capped before the cast, since a larger 64-bit count would be cut to a wrong 32-bit one.
    // Without a role, or without the room, nothing is sent.
    if (nCells >= 1 && (!role || !role->HaveNullBagCount(static_cast<std::int32_t>(std::min<std::int64_t>(nCells, INT32_MAX)))))
        return;
    if (!bWarn) {
        // Goes through the same callback as a yes in the box, so both ways send and close alike.
        QuickSellItemCallBack(true);
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_QuickSellItemTip),
              [this](bool bYes) { QuickSellItemCallBack(bYes); }, eTypeYesNo);
}

void QuickSellLogic::QuickSellItemCallBack(bool bPressYes) {
    // The ticks are tested again because they can have changed between opening the box and its
    // answer.
    if (!bPressYes || m_lstSelQuality.empty()) return;
    // The request must be made before the reset, which empties the very list passed here.
    ItemInfoNet::ReqQuickSellItem(m_lstSelQuality, m_eCurItemType);
    ResetSelQuality();
    SetVisible(false);
}

void QuickSellLogic::Button_CancleOnButtonClick(stage::SceneNode* /*obj*/) {
    ResetSelQuality();
    SetVisible(false);
}
