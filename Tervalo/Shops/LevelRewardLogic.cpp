/*
 * Draws the level gift held by LevelRewardData and hands its purchase to VPRcLogic. InitLogic
 * hooks RefreshTime and Refresh into two rows of the UI tick and binds the buttons. From then on
 * Refresh, run on showing and by the redraw row, either hides the screen or refills its labels,
 * hero cell and item cells. The cells are cloned from one hidden pattern and reused from gift to
 * gift. Nothing here writes to the gift data.
 */
#include "Tervalo/Shops/LevelRewardLogic.h"

#include <memory>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/ShowItemCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void SetGiftLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void LevelRewardLogic::InitLogic(const std::string& strRootName) {
    // The base class is given the root's name and goes first, because InitData asks for the root
    // object.
    Logic::InitLogic(strRootName);
    InitData();
}

void LevelRewardLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // The callbacks capture nothing and work on the Logic they are handed; the cast turns a null
    // or another kind of screen into a no-op.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* gift = dynamic_cast<LevelRewardLogic*>(logic)) gift->RefreshTime();
    });
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* gift = dynamic_cast<LevelRewardLogic*>(logic)) gift->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    // The tick rows are already set at this point; a missing root only leaves the view and its
    // buttons unbound.
    if (root == nullptr) return;
    m_LevelRewardUI = stage::ComponentRef<LevelRewardUI>(LevelRewardUI::Attach(*root));
    const LevelRewardUI* v = m_LevelRewardUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_BuyObject()), [this](Node* o) { Button_BuyOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetShowItemObject()), [this](Node* o) { ShowItemOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
    });
}

void LevelRewardLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Refresh may close the screen again at once when there is no gift to show. That ends after
    // one step, since SetVisible(false) does not refresh.
    if (bVisable) Refresh();
}

void LevelRewardLogic::ShowLevelReward(bool bShowUI) {
    if (bShowUI != IsShow()) SetVisible(bShowUI);
}

void LevelRewardLogic::HideWhenShown() {
    // Spares a closed screen a second SetVisible(false) when the redraw row calls Refresh on it.
    if (IsShow()) SetVisible(false);
}

void LevelRewardLogic::Refresh() {
    const LevelRewardData& data = LevelRewardData::GetInstance();
    const CLevelGiftInfo* gift = data.GetLevelGiftInfo();
    // A gift with an id above 0 but no quest id stays on screen, because IsDoneLevelGift() answers
    // false for it.
    if (gift == nullptr || gift->m_nID <= 0 || data.IsDoneLevelGift()) {
        HideWhenShown();
        return;
    }
    const LevelRewardUI* v = m_LevelRewardUI.Get();
    if (v == nullptr) return;
    SetGiftLabel(v->GetLabel_NameObject(), gift->m_strName);
    RefreshRewardItem(gift->m_dicRewardItem ? &*gift->m_dicRewardItem : nullptr, gift->m_nHeroID);
    RefreshTime();
    const auto& table = CDiamondTable::Instance();
    // Without a product row the price label keeps its previous text.
    if (const auto row = table ? table->GetDiamondPair(gift->m_nDiamondID) : nullptr)
        SetGiftLabel(v->GetLabel_SilverObject(), row->m_strRMB);
    SetGiftLabel(v->GetLabel_DescObject(), gift->m_strDesc);
}

// Fills the grid by reuse: one hero cell, then one item cell per reward in map order, cloning only
// where no live cell exists. With five cells left from the last gift and three rewards now, cells
// 0 to 2 are refilled and cells 3 and 4 are cleared. A null or empty map clears them all.
void LevelRewardLogic::RefreshRewardItem(const CLevelGiftInfo::RewardMap* dicRewardItem, std::int32_t nHeroID) {
    const LevelRewardUI* v = m_LevelRewardUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_ShowObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? WidgetNodes::NodeOf(v->GetShowItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    // The pattern must not show up as a cell of its own; each clone is switched on separately
    // below.
    pattern->SetActive(false);
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* hero = m_pShowHeroObj.Get();
    // The control and the click handler are attached only when the cell is made, so a refresh does
    // not register the handler twice.
    if (hero == nullptr) {
        hero = world.AddChild(grid->Node(), *pattern);
        if (hero != nullptr) {
            hero->AddComponent<ShowItemCtrl>();
            RegisterHeroBtnOnClick(hero);
            m_pShowHeroObj = hero->Ref();
        }
    }
    if (hero != nullptr) {
        hero->SetName(stage::IntegerToString(nHeroID));
        // A gift without a hero hides the cell but keeps it for the next gift.
        hero->SetActive(nHeroID > 0);
        if (auto* ctrl = hero->GetComponent<ShowItemCtrl>()) ctrl->UpdateHeroData(nHeroID);
    }
    std::size_t used = 0;
    if (dicRewardItem != nullptr) {
        for (const auto& [itemID, count] : *dicRewardItem) {
            stage::SceneNode* cell = used < m_lstShowItemObj.size() ? m_lstShowItemObj[used].Get() : nullptr;
            if (cell == nullptr) {
                cell = world.AddChild(grid->Node(), *pattern);
                // used does not advance here, so the next reward tries the same slot and the
                // filled cells stay contiguous.
                if (cell == nullptr) continue;
                cell->SetName(stage::IntegerToString(itemID));
                cell->SetActive(true);
                cell->AddComponent<ShowItemCtrl>();
                RegisterItemBtnOnClick(cell);
                // A slot whose node is gone takes the new cell in place. Otherwise used equals the
                // size, and the cell is appended.
                if (used < m_lstShowItemObj.size())
                    m_lstShowItemObj[used] = cell->Ref();
                else
                    m_lstShowItemObj.push_back(cell->Ref());
            }
            // Needed for a reused cell, which an earlier refresh with fewer rewards may have
            // switched off.
            cell->SetActive(true);
            cell->SetName(stage::IntegerToString(itemID));
            if (auto* ctrl = cell->GetComponent<ShowItemCtrl>()) ctrl->UpdateData(itemID, count);
            ++used;
        }
    }
    for (std::size_t i = used; i < m_lstShowItemObj.size(); ++i) {
        stage::SceneNode* cell = m_lstShowItemObj[i].Get();
        if (cell == nullptr) continue;
        if (auto* ctrl = cell->GetComponent<ShowItemCtrl>())
            ctrl->ClearShowItem();
        else
            cell->SetActive(false);
    }
    // Comes last, so the grid is laid out with the final set of visible cells.
    grid->Reposition();
}

void LevelRewardLogic::RefreshTime() {
    const LevelRewardUI* v = m_LevelRewardUI.Get();
    stage::TextLabel* label = v != nullptr ? v->GetLabel_TimeObject() : nullptr;
    if (!IsShow() || label == nullptr) return;
    const std::string text = LevelRewardData::GetInstance().GetLevelRewardTime();
    // An empty text means no countdown: the label's node is hidden with its old text, and the next
    // non-empty text brings it back.
    label->Node()->SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
}

// With a product and enough bag space the purchase goes to VPRcLogic and the screen stays open;
// without either one the screen closes. A null or empty reward map needs no space, while rewards
// without a main role count as no room.
void LevelRewardLogic::TryBuyLevelGift() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    if (gift != nullptr && gift->m_nDiamondID > 0) {
        const CLevelGiftInfo::RewardMap* rewards = gift->m_dicRewardItem ? &*gift->m_dicRewardItem : nullptr;
        const std::shared_ptr<CMainRole> role = shoptexts::Role();
        // The role tips the player itself when the bag is short.
        const bool room = rewards == nullptr || rewards->Empty() || (role && role->HaveNullBagCount(rewards));
        if (room) {
            if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->BuyVIPItemByID(gift->m_nDiamondID);
            return;
        }
    }
    HideWhenShown();
}

void LevelRewardLogic::RegisterHeroBtnOnClick(stage::SceneNode* obj) {
    RegisterButtons({{obj, [this](stage::SceneNode* o) { Button_HeroOnButtonClick(o); }}});
}

void LevelRewardLogic::RegisterItemBtnOnClick(stage::SceneNode* obj) {
    RegisterButtons({{obj, [this](stage::SceneNode* o) { Button_BuyitemOnButtonClick(o); }}});
}

void LevelRewardLogic::Button_HeroOnButtonClick(stage::SceneNode* obj) {
    const ShowItemCtrl* ctrl = obj != nullptr ? obj->GetComponent<ShowItemCtrl>() : nullptr;
    const std::int32_t heroID = ctrl != nullptr ? ctrl->GetItemID() : 0;
    // 0 also stands for a missing node or control, so this one test covers those and a cell
    // without a hero.
    if (heroID < 1) return;
    // A preview for the hero panel only: it never joins the roster.
    auto hero = std::make_shared<CHero>();
    if (!GameHeroMgr::RandHero(hero.get(), false, true, heroID)) DebugCustom::Log("create shop hero error");
    hero->InitManulSkill();
    hero->Update();
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(hero, false);
}

void LevelRewardLogic::Button_BuyitemOnButtonClick(stage::SceneNode* obj) {
    const ShowItemCtrl* ctrl = obj != nullptr ? obj->GetComponent<ShowItemCtrl>() : nullptr;
    if (ctrl == nullptr || ctrl->GetItemID() <= 0) return;
    // The reward cells hold no item object, so the tips are built from the id and count kept by
    // the cell's control.
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->RefeashItemInfo(static_cast<std::uint16_t>(ctrl->GetItemID()), ctrl->GetItemCount(),
                              ItemShowType::eType_SpoilPack, nullptr, true, true, true, false, false);
}
