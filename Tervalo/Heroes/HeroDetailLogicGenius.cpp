// The genius page: the genius cells and the re-roll's cost.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CGeniusPair.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"

// The genius cells are skill info cells.
namespace herodetail {
namespace {

void UpdateGeniusCell(stage::SceneNode& cell, std::int32_t nID, std::int32_t nSlot) {
    CellOf<HeroDetailSkillInfoCtrl>(cell).UpdateGeniusData(nID, nSlot);
}
stage::SceneNode* GeniusLockButton(stage::SceneNode& cell) {
    return CellOf<HeroDetailSkillInfoCtrl>(cell).GetButton_LockObj();
}
void LockGeniusOnClick(stage::SceneNode& cell) { CellOf<HeroDetailSkillInfoCtrl>(cell).LockGeniusOnClick(&cell); }

}  // namespace
}  // namespace herodetail

// ---- the genius page

void HeroDetailLogic::RefreshGenius(CHero& hero) {
    // The whole page is redrawn, since RefreshGeniusLv and RefreshGeniusOther cover only the cells
    // and the re-roll price; the hero info and the equipment have their own refreshes.
    RefreshGeniusLv(hero);
    RefreshGeniusOther(hero);
    RefreshHeroInfo(hero);
    RefreshEquip(hero);
}

// Cells are copied from the template once and kept in m_lstGeniusObj, so later calls only refill
// them. Cells past the end of the id list are drawn with id 0 instead of being hidden.
void HeroDetailLogic::RefreshGeniusLv(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::GridLayout* grid = ui->GetGrid_GeniusObject();
    stage::PushButton* tmpl = ui->GetGeniusSkillInfoObject();
    if (grid == nullptr || tmpl == nullptr) return;
    tmpl->Node()->SetActive(false);
    // The main hero shows its own genius list. Another hero shows the m_lstFetters of its table
    // row, and falls back to its own list when the table or the row is missing.
    std::vector<std::int32_t> ids = hero.GetHeroInfo().GetGeniusList();
    if (!hero.IsMainHero()) {
        const auto& heroes = CHeroTable::Instance();
        if (const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr) ids = row->m_lstFetters;
    }
    for (std::size_t i = 0; i < kGeniusCells; ++i) {
        // A kept reference can come back null; the cell is then copied anew and put back at the
        // same index.
        stage::SceneNode* cell = i < m_lstGeniusObj.size() ? m_lstGeniusObj[i].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            // Handlers are registered only when a cell is made. Doing it on each refresh would
            // register them again on the same button.
            RegisterGeniusBtnOnClick(*cell, herodetail::GeniusLockButton(*cell));
            if (i < m_lstGeniusObj.size()) m_lstGeniusObj[i] = stage::NodeRef(cell);
            else m_lstGeniusObj.emplace_back(cell);
        }
        // The name is the index from 0, which GeniusInfoOnClick parses back, while the slot number
        // passed below counts from 1: the first cell is named "0" and is slot 1.
        cell->SetName(std::to_string(i));
        cell->SetActive(true);
        herodetail::UpdateGeniusCell(*cell, i < ids.size() ? ids[i] : 0, static_cast<std::int32_t>(i) + 1);
    }
    grid->Reposition();
}

void HeroDetailLogic::RegisterGeniusBtnOnClick(stage::SceneNode& cell, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The click handler holds a node reference, not the cell itself, so a click after the cell is
    // gone does nothing.
    stage::NodeRef ref(&cell);
    router.AddClickNotify(obj, [ref](stage::SceneNode*) {
        if (stage::SceneNode* c = ref.Get()) herodetail::LockGeniusOnClick(*c);
    });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
}

// The price is the count in the row of the hero's genius level plus the entry for the number of
// locks, or -1 without a row. With a count of 10 and lock entries 5 and 15, no lock gives 10, one
// gives 15 and two give 25.
std::int32_t HeroDetailLogic::GeniusNeed(const CHero& hero, std::int32_t nLocks) {
    const auto& genius = CGeniusTable::Instance();
    const auto row = genius ? genius->GetGeniusPair(hero.GetGeniusLv()) : nullptr;
    if (!row) return -1;
    // A lock count beyond the configured entries costs nothing extra.
    const auto& locks = CommonXML::Instance().m_nLockGenius;
    const std::int32_t nLockCost =
        nLocks >= 1 && static_cast<std::size_t>(nLocks) <= locks.size() ? locks[static_cast<std::size_t>(nLocks - 1)] : 0;
    return row->m_nCount + nLockCost;
}

void HeroDetailLogic::RefreshGeniusOther(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    // The price and the re-roll button appear together, only for a main hero whose genius id list
    // is not empty.
    const bool bShow = !hero.GetHeroInfo().GetGeniusIDList().empty() && hero.IsMainHero();
    if (stage::TextLabel* label = ui->GetLabel_ReGeniusNeedObject()) {
        label->Node()->SetActive(bShow);
        std::string text;
        // The colour starts as not met and changes only when the row and the bag exist and the bag
        // holds enough. Without a row the text is empty too.
        std::int32_t nColour = CC_NotMeet_Color;
        const auto& genius = CGeniusTable::Instance();
        if (const auto row = genius ? genius->GetGeniusPair(hero.GetGeniusLv()) : nullptr) {
            // The number of locks comes from the list that LockGeniusOnClick edits. The row was
            // found just above for the same level, so the -1 answer does not arise here.
            const std::int32_t nNeed = GeniusNeed(hero, static_cast<std::int32_t>(state.m_lstLock.size()));
            const auto& items = CItemTable::Instance();
            if (const auto item = items ? items->GetItemPair(row->m_nItemID) : nullptr)
                text = stage::Format("{0}x{1}", item->GetItemName(), nNeed);
            CMainRole* role = herodetail::DetailRole();
            const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
            if (bag != nullptr && bag->GetItemCount(row->m_nItemID) >= nNeed) nColour = CC_Meet_Color;
        }
        label->SetText(text);
        label->SetColour(CColor_Configure::Instance().getColorex(nColour));
    }
    // This stands outside the label's block, so a screen without the price label still switches
    // its button.
    herodetail::ShowDetailNode(Widget("Button_ResetGenius"), bShow);
}
