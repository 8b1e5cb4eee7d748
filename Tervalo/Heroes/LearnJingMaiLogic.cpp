/*
 * Runs the screen on which the selected hero learns a meridian from a bag item. Refresh draws the
 * usable items into pooled grid cells and shows the text of the chosen meridian. A click on a cell
 * reads the item id back from the cell's name, stores the item and its meridian, and requests a
 * redraw, which returns to Refresh through the call set in InitLogic. The learn button then sends
 * the hero's id with the stored item id. InitLogic must have attached the screen's widgets, or
 * Refresh draws nothing.
 */
#include "Tervalo/Heroes/LearnJingMaiLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHero_JingMaiPair.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"

namespace {

std::shared_ptr<const CHero_JingMaiPair> LearnMeridianRow(std::int32_t nID) {
    const auto& table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nID) : nullptr;
}

std::shared_ptr<const CItemPair> LearnItemRow(std::int32_t nID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nID) : nullptr;
}

// Looked up afresh on each use, so a change of the selected hero takes effect at the next refresh
// or learn click.
std::shared_ptr<CHero> LearnSelectedHero() {
    return GameHeroMgr::Instance().FindHero(HeroData::GetInstance().SelOnlyID(), false);
}

}  // namespace

void LearnJingMaiLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The call receives a plain Logic pointer, hence the cast. It passes false so that a redraw
    // leaves the player's scroll position alone.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LearnJingMaiLogic*>(logic)) screen->Refresh(false);
    });
    InitData();
}

void LearnJingMaiLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_LearnJingMaiUI = stage::ComponentRef<LearnJingMaiUI>(LearnJingMaiUI::Attach(*root));
    LearnJingMaiUI* ui = GetUI();
    if (ui == nullptr) return;
    auto nothing = [](stage::SceneNode*) {};
    RegisterButtons({
        {stage::NodeOf(ui->GetButton_LearnObject()), [this](stage::SceneNode*) { LearnJingMai(); }},
        {stage::NodeOf(ui->GetButton_RighrObject()), nothing},
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }},
        {stage::NodeOf(ui->GetButton_LeftObject()), nothing},
        {stage::NodeOf(ui->GetLearnJingMaiItemObject()), nothing},
    });
}

void LearnJingMaiLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Opening also returns the list to its initial scroll position; hiding redraws nothing.
    if (bVisable) Refresh(true);
}

std::vector<std::shared_ptr<CCharItem>> LearnJingMaiLogic::GetCanLearnJingMai(CHero& hero) {
    std::vector<std::shared_ptr<CCharItem>> out;
    const std::shared_ptr<CMainRole>& role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return out;
    const std::optional<CPack::ItemList> items = bag->getItemListByType(eItem_Type::eType_DaoJu);
    if (!items) return out;
    for (const std::shared_ptr<CCharItem>& item : *items) {
        if (!item) continue;
        const auto row = LearnItemRow(item->m_nItemID);
        // The item must name a meridian that really has a row, which drops ordinary items of the
        // same type.
        if (!row || !LearnMeridianRow(row->m_nJingMaiID)) continue;
        // Entries are not merged: two bag entries with one item id give two cells, and both show
        // the selection mark when that id is chosen.
        if (hero.GetHeroInfo().GetJingMaiByID(row->m_nJingMaiID) == nullptr) out.push_back(item);
    }
    return out;
}

void LearnJingMaiLogic::RegisterLearnSkillBtn(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(obj, [this](stage::SceneNode* o) { LearnSkillItemOnButtonClick(o); });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
}

void LearnJingMaiLogic::Refresh(bool bReset) {
    LearnJingMaiUI* ui = GetUI();
    const std::shared_ptr<CHero> hero = LearnSelectedHero();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_LearnJingMaiInfoObject() : nullptr;
    stage::SceneNode* tmpl = ui != nullptr ? stage::NodeOf(ui->GetLearnJingMaiItemObject()) : nullptr;
    if (!hero || grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // The template only serves for copying and stays hidden; each cell in use is switched on in
    // the loop.
    tmpl->SetActive(false);
    const std::vector<std::shared_ptr<CCharItem>> items = GetCanLearnJingMai(*hero);
    for (std::size_t i = 0; i < items.size(); ++i) {
        stage::SceneNode* cell = i < m_lstLearnJingMai.size() ? m_lstLearnJingMai[i].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            // A failed copy costs only this item its cell; the loop goes on with the rest.
            if (cell == nullptr) continue;
            // Done for new cells only, since a reused cell already has its handlers.
            RegisterLearnSkillBtn(cell);
            if (i < m_lstLearnJingMai.size()) m_lstLearnJingMai[i] = stage::NodeRef(cell);
            else m_lstLearnJingMai.emplace_back(cell);
        }
        const CCharItem& item = *items[i];
        cell->SetActive(true);
        // The name carries data: LearnSkillItemOnButtonClick parses the item id from it, so any
        // other text here would make the click do nothing.
        cell->SetName(std::to_string(item.m_nItemID));
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item.m_nItemID), &item, false, false, true, false,
                                  false, false);
        if (stage::SceneNode* sel = uicommoncell::Child(*cell, "Sprite_Sel")) sel->SetActive(item.m_nItemID == m_nItemID);
    }
    // With 5 pooled cells and 3 items, cells 3 and 4 are hidden and kept for later.
    for (std::size_t i = items.size(); i < m_lstLearnJingMai.size(); ++i)
        if (stage::SceneNode* c = m_lstLearnJingMai[i].Get()) c->SetActive(false);
    // Laid out only after every cell has its final active state.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
    // The text follows the stored choice, not the list, so it stays even when the chosen item is
    // no longer among the cells.
    const auto meridian = LearnMeridianRow(m_nJingMaiID);
    if (stage::TextLabel* name = ui->GetLabel_NameObject()) name->SetText(meridian ? meridian->m_strName : "");
    if (stage::TextLabel* info = ui->GetLabel_StudyInfoObject()) {
        const std::string desc = meridian ? meridian->m_strDesc : "";
        info->SetText(desc);
        // An empty description hides the label's node as well, and a later one shows it again.
        if (info->Node() != nullptr) info->Node()->SetActive(!desc.empty());
    }
}

void LearnJingMaiLogic::LearnSkillItemOnButtonClick(stage::SceneNode* obj) {
    std::int32_t id = 0;
    // A missing or hidden cell, or a name that is not a number, leaves the earlier choice as it
    // is.
    if (obj == nullptr || !obj->ActiveSelf() || !stage::TryParseInt32(obj->Name(), id)) return;
    m_nItemID = id;
    if (const auto row = LearnItemRow(m_nItemID)) {
        m_nJingMaiID = row->m_nJingMaiID;
        UIUpdate::Instance().NeedUpdateUI(true);
    }
}

void LearnJingMaiLogic::LearnJingMai() {
    // Requires a choice whose meridian still has a table row; otherwise no request goes out.
    if (m_nJingMaiID <= 0 || !LearnMeridianRow(m_nJingMaiID)) return;
    const std::shared_ptr<CHero> hero = LearnSelectedHero();
    if (hero) HeroNet::Instance().ReqLearnJingMai(hero->OnlyID(), m_nItemID);
}

// With both ids at 0, LearnJingMai sends nothing until another item is clicked.
void LearnJingMaiLogic::Clear() {
    m_nJingMaiID = 0;
    m_nItemID = 0;
}
