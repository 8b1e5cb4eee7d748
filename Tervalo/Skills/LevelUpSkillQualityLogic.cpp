/*
 * Drives the bowl screen, where bag items are picked into material slots and submitted to raise
 * skill books or make event items. Picks, page and results live in LevelUpSkillQualityData, while
 * this class holds the cells and the quality filters. A click changes that state and then redraws
 * from it, and Refresh() draws the slots, the cost and the bag list of the current page. A submit
 * passes its checks in order before HeroNet sends it. The result is shown by ShowItemSuccEffect().
 * InitData() must have attached the UI before the page can be drawn.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Skills/LevelUpSkillQualityLogic.h"

#include <algorithm>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Skills/LevelUpSkillQualityData.h"
#include "Tervalo/Skills/SkillQualityCells.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CEventItemMakeTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kBowlRedrawRow = 34;
using Data = LevelUpSkillQualityData;

Data& Bowl() { return Data::GetInstance(); }
std::string BowlText(std::int32_t nID) { return LogicCommon::TableString(nID); }
void BowlTip(const std::string& text) { hero_rows::ShowTip(text); }

CMainRole* BowlRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }
CPack* BowlBag() {
    CMainRole* role = BowlRole();
    return role != nullptr ? role->GetBag() : nullptr;
}
// Null for an empty slot (id 0), without a role or bag, or when the lookup finds no such item.
CCharItem* BowlItem(std::int64_t lOnlyID) {
    CPack* bag = BowlBag();
    return bag != nullptr && lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

void BowlShow(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// Returns the node's component and adds it when it is not there yet, so fresh clones and cells set
// up earlier can be treated alike.
template <class C>
C& BowlComponent(stage::SceneNode& node) {
    auto* c = node.GetComponent<C>();
    return c != nullptr ? *c : *node.AddComponent<C>();
}

// The cost check of a submit: money first; silver only without a money cost.
bool CanPay(std::int32_t nMoney, std::int32_t nSliver) {
    CMainRole* role = BowlRole();
    if (role == nullptr) return false;
    // A set money cost decides alone, and the silver cost is then not looked at. With a cost of
    // 100 and 70 held, the tip ends in the missing 30. When neither cost is set, the check passes.
    if (nMoney >= 1) {
        if (role->GetMoney() >= nMoney) return true;
        BowlTip(BowlText(eEnumType_notmoney) + std::to_string(nMoney - role->GetMoney()));
        return false;
    }
    if (nSliver >= 1 && role->GetSliver() < nSliver) {
        BowlTip(BowlText(eEnumType_notsliver) + std::to_string(nSliver - role->GetSliver()));
        return false;
    }
    return true;
}

// bHave tells a missing main hero from a hero of level 0, as both return 0.
std::int32_t MainHeroLevel(bool& bHave) {
    const auto hero = GameHeroMgr::Instance().GetMainHero();
    bHave = hero != nullptr;
    return hero ? hero->GetLevel() : 0;
}

}  // namespace

// ---- set-up and showing

void LevelUpSkillQualityLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The updater hands over a plain Logic pointer, so the cast makes sure that it is this screen.
    // Refresh(false) redraws without moving the scroll position, which suits a redraw the player
    // did not ask for.
    UIUpdate::Instance().SetRedrawCall(kBowlRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LevelUpSkillQualityLogic*>(logic)) screen->Refresh(false);
    });
    InitData();
}

void LevelUpSkillQualityLogic::InitData() {
    if (GetRootObj() == nullptr) return;
    m_LevelUpSkillQualityUI = LogicView::Attach<LevelUpSkillQualityUI>(*this);
    LevelUpSkillQualityUI* ui = GetUI();
    if (ui == nullptr) return;
    std::vector<ButtonEvent> events{
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }},
        {stage::NodeOf(ui->GetButton_LvUpQualityObject()), [this](stage::SceneNode*) { StartOpe(); }},
        {stage::NodeOf(ui->GetToggle_SkillObject()), [this](stage::SceneNode*) { SetCurSelType(Data::ePageType_Skill); }},
        {stage::NodeOf(ui->GetToggle_EventItemObject()),
         [this](stage::SceneNode*) { SetCurSelType(Data::ePageType_EventSpe); }},
        {stage::NodeOf(ui->GetSkillQualityLvUpObject()), [](stage::SceneNode*) {}},
    };
    const std::array<stage::CheckToggle*, kQualities> filters{
        ui->GetButton_SelQuality1Object(), ui->GetButton_SelQuality2Object(), ui->GetButton_SelQuality3Object(),
        ui->GetButton_SelQuality4Object(), ui->GetButton_SelQuality5Object()};
    // The lambda takes i by value, so each filter button keeps its own index after the loop has
    // ended.
    for (std::size_t i = 0; i < kQualities; ++i)
        events.push_back({stage::NodeOf(filters[i]),
                          [this, i](stage::SceneNode*) { ClickQuality(static_cast<std::int32_t>(i)); }});
    RegisterButtons(events);
    // The template is only cloned by FillBag() and stays hidden itself.
    if (stage::PushButton* tmpl = ui->GetSkillQualityLvUpObject()) tmpl->Node()->SetActive(false);
    const auto addCells = [this](std::vector<stage::NodeRef>& list, std::initializer_list<stage::PushButton*> cells) {
        // The index grows only for cells that exist, so it matches the cell's position in the
        // list, which RefreshSelMatInfo() uses as the slot number. If the second cell were
        // missing, the third would get index 1.
        std::int32_t index = 0;
        for (stage::PushButton* cell : cells) {
            if (cell == nullptr) continue;
            BowlComponent<SkillMatInfoCtrl>(*cell->Node()).InitData(index++, 0);
            RegisterButtons({{cell->Node(), [this](stage::SceneNode* o) { SkillMatBtnOnButtonClick(o); }}});
            list.emplace_back(cell->Node());
        }
    };
    addCells(m_lstSelMatObj, {ui->GetSkillMatInfo1Object(), ui->GetSkillMatInfo2Object(), ui->GetSkillMatInfo3Object(),
                              ui->GetSkillMatInfo4Object(), ui->GetSkillMatInfo5Object(), ui->GetSkillMatInfo6Object()});
    addCells(m_lstSelEventItemMatObj, {ui->GetEventItemMatInfo1Object(), ui->GetEventItemMatInfo2Object()});
}

void LevelUpSkillQualityLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Hiding leaves the state as it is, and the reset below happens on the next showing. The page
    // type is not part of that reset, so the screen opens on the page it was last on.
    if (!bVisable) return;
    const CommonXML& common = CommonXML::Instance();
    // InitMatInfo() caps the number of slots, so a larger configured count is only reported here.
    if (common.m_nSkillQualityNeedMatCount > static_cast<std::int32_t>(kSkillCells) ||
        common.m_nEventItemNeedMatCount > static_cast<std::int32_t>(kEventCells))
        DebugCustom::LogWarning("LevelUpSkillQualityLogic: " + std::to_string(common.m_nSkillQualityNeedMatCount) +
                                " skill and " + std::to_string(common.m_nEventItemNeedMatCount) +
                                " event materials configured; the screen has cells for 6 and 2");
    // The slots are emptied before the redraw, because Refresh() draws whatever the state holds at
    // that moment.
    Bowl().InitMatInfo();
    InitSelQuality();
    Refresh(true);
}

void LevelUpSkillQualityLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (StaysInFrame()) UpdateBtn();
}

// The submit button follows the shared request lock, which other requests take and release too.
// That is why it is set again from UpdateUI() and not only after a submit.
void LevelUpSkillQualityLogic::UpdateBtn() {
    if (LevelUpSkillQualityUI* ui = GetUI())
        if (stage::PushButton* submit = ui->GetButton_LvUpQualityObject())
            submit->SetEnabledState(!LogicCommonNet::IsLock());
}

// bReset also scrolls the bag list back to its start. The drawing methods called below use GetUI()
// unchecked, so the test at the top covers them as well.
void LevelUpSkillQualityLogic::Refresh(bool bReset) {
    if (GetUI() == nullptr) return;
    RefreshPageBtn();
    const CommonXML& common = CommonXML::Instance();
    if (Bowl().CurEventMakeType() == Data::ePageType_EventSpe) {
        RefreshSelMatInfo(m_lstSelEventItemMatObj, common.m_nEventItemNeedMatCount);
        RefreshMakeMoney();
        RefreshMakeBagMaterial(bReset);
    } else if (Bowl().CurEventMakeType() == Data::ePageType_Skill) {
        RefreshSelMatInfo(m_lstSelMatObj, common.m_nSkillQualityNeedMatCount);
        RefreshMoney();
        RefreshBagMaterial(bReset);
    }
}

// ---- pages and filters

void LevelUpSkillQualityLogic::SetCurSelType(std::int32_t nType) {
    CMainRole* role = BowlRole();
    if (nType == Data::ePageType_EventSpe && (role == nullptr || !role->IsOpenBowlEventItem())) {
        BowlTip(BowlText(eEnumType_NoOpenFunction));
        // The stored page has not changed, so this puts the toggles back to it after the refused
        // click.
        RefreshPageBtn();
        return;
    }
    // The page has to be set before InitMatInfo(), which reads it to choose the number of slots.
    // Picks of the old page are dropped by the same call.
    Bowl().CurEventMakeType(nType);
    Bowl().InitMatInfo();
    Refresh(true);
}

void LevelUpSkillQualityLogic::InitSelQuality() {
    // The flags say which qualities are closed, so all false means that every filter is on. The
    // toggles are set to the opposite of the flag.
    m_bCloseQuality.fill(false);
    LevelUpSkillQualityUI* ui = GetUI();
    if (ui == nullptr) return;
    for (stage::CheckToggle* t : {ui->GetButton_SelQuality1Object(), ui->GetButton_SelQuality2Object(),
                                  ui->GetButton_SelQuality3Object(), ui->GetButton_SelQuality4Object(),
                                  ui->GetButton_SelQuality5Object()})
        if (t != nullptr) t->Set(true, false);
}

void LevelUpSkillQualityLogic::ClickQuality(std::int32_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(kQualities)) return;
    const auto i = static_cast<std::size_t>(nIndex);
    // The flag is what counts, and the toggle is then set from it instead of being read. Only the
    // bag list is redrawn, as a filter changes neither the slots nor the cost.
    m_bCloseQuality[i] = !m_bCloseQuality[i];
    LevelUpSkillQualityUI* ui = GetUI();
    const std::array<stage::CheckToggle*, kQualities> filters{
        ui->GetButton_SelQuality1Object(), ui->GetButton_SelQuality2Object(), ui->GetButton_SelQuality3Object(),
        ui->GetButton_SelQuality4Object(), ui->GetButton_SelQuality5Object()};
    if (filters[i] != nullptr) filters[i]->Set(!m_bCloseQuality[i], false);
    RefreshBagMaterial(true);
}

// Quality 1 is stored at index 0, so quality 3 is hidden when entry 2 is set. A quality outside
// the range is not shown under any filter setting.
bool LevelUpSkillQualityLogic::CanShow(std::int32_t nQuality) const {
    return nQuality >= 1 && nQuality <= static_cast<std::int32_t>(kQualities) &&
           !m_bCloseQuality[static_cast<std::size_t>(nQuality - 1)];
}

void LevelUpSkillQualityLogic::RefreshPageBtn() {
    LevelUpSkillQualityUI* ui = GetUI();
    const std::int32_t page = Bowl().CurEventMakeType();
    const auto toggle = [](stage::CheckToggle* t, bool bOn) {
        if (t == nullptr) return;
        t->Set(bOn, false);
        UICommon::SetButtonColor(t->Node(), bOn, eType_EquipBtn);
    };
    toggle(ui->GetToggle_SkillObject(), page == Data::ePageType_Skill);
    BowlShow(ui->GetPageSkillInfoObject(), page == Data::ePageType_Skill);
    BowlShow(ui->Getobj_ToggleObject(), page == Data::ePageType_Skill);
    // Drawn without a restart, so an effect already running on the result goes on through ordinary
    // redraws.
    RefreshResultCell(ui->GetSkillMatSuccInfoObject(), Bowl().MakeSkillQualityOnlyID(), false);
    toggle(ui->GetToggle_EventItemObject(), page == Data::ePageType_EventSpe);
    BowlShow(ui->GetPageEventItemInfoObject(), page == Data::ePageType_EventSpe);
    RefreshResultCell(ui->GetEventItemSuccInfoObject(), Bowl().MakeEventItemOnlyID(), false);
}

// Draws the item of the last result into its cell. With bRestart the effect is started anew,
// without it a found item leaves the effect alone. When there is nothing to draw, the effect is
// switched off.
void LevelUpSkillQualityLogic::RefreshResultCell(stage::PushButton* cell, std::int64_t lOnlyID, bool bRestart) {
    if (cell == nullptr) return;
    auto* effect = cell->Node()->GetComponent<UIEffectCtrl>();
    const CCharItem* item = BowlItem(lOnlyID);
    // A fresh result is drawn whatever its quality, while an ordinary redraw asks for a quality
    // above 0.
    if (item != nullptr && item->m_nItemID > 0 && (bRestart || item->m_nQuality > 0)) {
        UICommon::SetItemBaseIcon(cell->Node(), static_cast<std::uint16_t>(item->m_nItemID), item->m_nQuality, 1, false,
                                  false, false, false, false, false, false, false);
        if (bRestart && effect != nullptr) {
            // Switching the effect off and on again makes it start over when it was still enabled
            // from the previous result.
            effect->SetEnabled(false);
            effect->SetEnabled(true);
        }
        return;
    }
    // Only a restart with no result id keeps the old icon. A redraw, or an id whose item is not in
    // the bag, clears it.
    if (!bRestart || lOnlyID > 0) UICommon::ClearItemIcon(cell->Node(), true, false);
    if (effect != nullptr) effect->SetEnabled(false);
}

void LevelUpSkillQualityLogic::ShowItemSuccEffect(bool bSkill) {
    LevelUpSkillQualityUI* ui = GetUI();
    // The result cell comes before Refresh(), whose own pass over it does not restart the effect.
    // The rest of the page is then redrawn with the emptied slots and the bag list at its start.
    if (ui != nullptr)
        RefreshResultCell(bSkill ? ui->GetSkillMatSuccInfoObject() : ui->GetEventItemSuccInfoObject(),
                          bSkill ? Bowl().MakeSkillQualityOnlyID() : Bowl().MakeEventItemOnlyID(), true);
    Refresh(true);
}

// ---- the material cells, the cost and the bag

void LevelUpSkillQualityLogic::RefreshSelMatInfo(const std::vector<stage::NodeRef>& cells, std::int32_t nCount) {
    const std::vector<std::int64_t>& mats = Bowl().GetSelMat();
    // A count above the cells leaves the extra slots without a cell.
    for (std::int32_t i = 0; i < nCount && static_cast<std::size_t>(i) < cells.size(); ++i) {
        stage::SceneNode* cell = cells[static_cast<std::size_t>(i)].Get();
        if (cell == nullptr) continue;
        cell->SetActive(true);
        // Slots the state does not have are drawn as empty, with id 0.
        const std::int64_t id = static_cast<std::size_t>(i) < mats.size() ? mats[static_cast<std::size_t>(i)] : 0;
        BowlComponent<SkillMatInfoCtrl>(*cell).InitData(i, id);
    }
}

void LevelUpSkillQualityLogic::RefreshMoney() {
    LevelUpSkillQualityUI* ui = GetUI();
    // The first picked item still in the bag sets the price for all picks, and without one this is
    // 0. At m_nBigQuality or above the cost panel is hidden, and StartSkillQualityLvUp() refuses
    // such a pick.
    const std::int32_t first = Bowl().GetFirstMatQuality();
    const std::int32_t big = CommonXML::Instance().m_nBigQuality;
    BowlShow(ui->GetSkillQuality_NeedGoldObject(), first < big);
    const auto& qualities = CQualityTable::Instance();
    const auto row = first < big && qualities ? qualities->GetQualityPair(first) : nullptr;
    const std::int32_t money = row ? row->m_nSkillMoney : 0;
    const std::int32_t sliver = row ? row->m_nSkillSliver : 0;
    // Shows the amount CanPay() would test: money 500 with silver 200 shows 500, money 0 with
    // silver 300 shows 300. Without a quality row the label shows 0.
    if (stage::TextLabel* label = ui->GetLabel_NeedGoldObject())
        label->SetText(std::to_string(money >= 1 ? money : (sliver >= 1 ? sliver : 0)));
    // The icon names what is charged: money whenever a money cost is set.
    if (stage::ImageSprite* icon = ui->GetSprite_GoldItemObject()) icon->SetSpriteName(money >= 1 || sliver < 1 ? "money" : "sliver");
}

// The cost depends on the material fixed by the first pick. Before that pick, or when the table
// has no row for it, the cost panel stays hidden.
void LevelUpSkillQualityLogic::RefreshMakeMoney() {
    LevelUpSkillQualityUI* ui = GetUI();
    const std::int32_t mat = Bowl().SelMakeMatID();
    const auto& makes = CEventItemMakeTable::Instance();
    const auto row = mat > 0 && makes ? makes->GetEventItemMakePair(mat) : nullptr;
    if (!row) {
        BowlShow(ui->GetSkillQuality_NeedGoldObject(), false);
        return;
    }
    // Money comes before silver, and a negative amount counts as none. Money 0 with silver 300
    // gives 300. An amount of 0 hides the panel below.
    const std::int32_t amount = row->m_nNeedMoney > 0 ? row->m_nNeedMoney : (row->m_nNeedSliver > 0 ? row->m_nNeedSliver : 0);
    if (stage::TextLabel* label = ui->GetLabel_NeedGoldObject()) label->SetText(std::to_string(amount));
    if (stage::ImageSprite* icon = ui->GetSprite_GoldItemObject())
        icon->SetSpriteName(row->m_nNeedSliver >= 1 ? "sliver" : (row->m_nNeedMoney >= 1 ? "money" : ""));
    BowlShow(ui->GetSkillQuality_NeedGoldObject(), amount > 0);
}

void LevelUpSkillQualityLogic::RefreshBagMaterial(bool bReset) {
    CPack* bag = BowlBag();
    std::vector<std::shared_ptr<CCharItem>> items;
    const std::int32_t first = Bowl().GetFirstMatQuality();
    if (bag != nullptr) {
        // With nothing picked, the list is asked for by the quality limit of the configuration.
        // Once a pick gives a quality, it is asked for by that quality instead, so the list
        // changes with the first pick.
        auto found = first < 1 ? bag->GetSkillListByQuality(CommonXML::Instance().m_nBigQuality)
                               : bag->GetSkillListByOnlyQuality(first);
        if (found) items = std::move(*found);
    }
    LogicCommon::SortItem(items);
    // The filters only thin out this list. A book already in a slot stays picked when its quality
    // is switched off.
    std::erase_if(items, [this](const std::shared_ptr<CCharItem>& item) { return !item || !CanShow(item->m_nQuality); });
    FillBag(items, bReset);
}

void LevelUpSkillQualityLogic::RefreshMakeBagMaterial(bool bReset) {
    CPack* bag = BowlBag();
    std::vector<std::shared_ptr<CCharItem>> items;
    const std::int32_t mat = Bowl().SelMakeMatID();
    if (bag != nullptr) {
        const auto all = bag->GetPackItems();
        // Takes the first stack of an item id in pack order, so an item spread over several stacks
        // still gets a single cell.
        const auto firstOf = [&all](std::int32_t nItemID) -> std::shared_ptr<CCharItem> {
            for (const auto& item : all)
                if (item && item->m_nItemID == nItemID) return item;
            return nullptr;
        };
        // With a material fixed, only that one is offered, which keeps the picks to one kind.
        // Otherwise there is a cell for each row of the make table whose item is in the bag.
        if (mat > 0) {
            if (auto item = firstOf(mat)) items.push_back(item);
        } else if (const auto& makes = CEventItemMakeTable::Instance()) {
            for (const auto& row : makes->m_lst)
                if (row && row->m_nID > 0)
                    if (auto item = firstOf(row->m_nID)) items.push_back(item);
            if (items.size() >= 2) LogicCommon::SortItem(items);
        }
    }
    FillBag(items, bReset);
}

// Draws the items into cells cloned from the template. Cells are kept and reused from one call to
// the next: new ones are made only when the list grows or a cell has gone, and spare ones are
// hidden, not destroyed.
void LevelUpSkillQualityLogic::FillBag(const std::vector<std::shared_ptr<CCharItem>>& items, bool bReset) {
    LevelUpSkillQualityUI* ui = GetUI();
    stage::GridLayout* grid = ui->GetGrid_LvUpSkillQualityObject();
    stage::PushButton* tmpl = ui->GetSkillQualityLvUpObject();
    if (grid == nullptr || tmpl == nullptr) return;
    tmpl->Node()->SetActive(false);
    // The number of slots each only id fills, so a cell can show how many units of its stack are
    // picked.
    const auto picks = Bowl().GetSelMatInfo();
    std::size_t n = 0;
    for (const std::shared_ptr<CCharItem>& item : items) {
        stage::SceneNode* cell = n < m_lstBagMaterilObj.size() ? m_lstBagMaterilObj[n].Get() : nullptr;
        // The click handler is registered only here, when the cell is made, so a reused cell does
        // not collect a second one.
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            BowlComponent<SkillQualityLvUpCtrl>(*cell);
            RegisterButtons({{cell, [this](stage::SceneNode* o) { SkillQualityLvUpBtnOnButtonClick(o); }}});
            // A cell that has gone is replaced at its own index, otherwise the new one is added at
            // the end. Either way the first n entries are the cells in use.
            if (n < m_lstBagMaterilObj.size()) m_lstBagMaterilObj[n] = stage::NodeRef(cell);
            else m_lstBagMaterilObj.emplace_back(cell);
        }
        ++n;
        cell->SetActive(true);
        const std::int32_t* picked = picks.Find(item->nOnlyInt);
        BowlComponent<SkillQualityLvUpCtrl>(*cell).InitData(item, picked != nullptr ? *picked : 0);
    }
    // With 5 items after a list of 8, cells 5 to 7 are hidden here. This has to come before
    // Reposition(), so the grid is laid out with the final set of active cells.
    for (std::size_t i = n; i < m_lstBagMaterilObj.size(); ++i)
        if (stage::SceneNode* cell = m_lstBagMaterilObj[i].Get()) cell->SetActive(false);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// ---- picking and submitting

void LevelUpSkillQualityLogic::SkillQualityLvUpBtnOnButtonClick(stage::SceneNode* obj) {
    const auto* ctrl = obj != nullptr ? obj->GetComponent<SkillQualityLvUpCtrl>() : nullptr;
    // The cell keeps only the id, and the item is looked up again at the click. A cell whose item
    // has left the bag in the meantime does nothing.
    const CCharItem* item = ctrl != nullptr ? BowlItem(ctrl->GetOnlyID()) : nullptr;
    if (item == nullptr) return;
    Bowl().AddMat(item->nOnlyInt);
    // The first event pick fixes the material by item id. It stays fixed until DelSelMat() empties
    // the last slot or the slots are set up anew.
    if (Bowl().CurEventMakeType() == Data::ePageType_EventSpe && Bowl().SelMakeMatID() == 0)
        Bowl().SelMakeMatID(item->m_nItemID);
    // The first pick narrows the bag list, so it is scrolled back to its start. Later picks keep
    // the position.
    Refresh(Bowl().GetSelMatCount() == 1);
}

void LevelUpSkillQualityLogic::SkillMatBtnOnButtonClick(stage::SceneNode* obj) {
    const auto* ctrl = obj != nullptr ? obj->GetComponent<SkillMatInfoCtrl>() : nullptr;
    // The cell's index is the slot number. DelSelMat() ignores one beyond the slots and accepts a
    // slot that is already empty.
    if (ctrl == nullptr || ctrl->GetSelIndex() < 0) return;
    Bowl().DelSelMat(ctrl->GetSelIndex());
    // With the last pick gone the bag list widens again, so it starts from the top.
    Refresh(Bowl().GetSelMatCount() == 0);
}

void LevelUpSkillQualityLogic::StartOpe() {
    if (Bowl().CurEventMakeType() == Data::ePageType_EventSpe) StartEventSpeMake();
    else if (Bowl().CurEventMakeType() == Data::ePageType_Skill) StartSkillQualityLvUp();
}

void LevelUpSkillQualityLogic::StartSkillQualityLvUp() {
    const CommonXML& common = CommonXML::Instance();
    bool bHero = false;
    const std::int32_t level = MainHeroLevel(bHero);
    // Without a main hero the submit ends with no tip, since there is no level to compare.
    if (!bHero) return;
    if (level < common.m_nJuBaoPenOpenLv) {
        BowlTip(LogicCommon::TableFormat(eEnumType_NoLvOpenJuBaoPen, common.m_nJuBaoPenOpenLv));
        return;
    }
    // The number of picks must match the configured count exactly, and too few and too many each
    // have their own tip.
    const std::int32_t picked = Bowl().GetSelMatCount();
    if (picked < common.m_nSkillQualityNeedMatCount) return BowlTip(BowlText(eEnumType_NeedSkillQualityCount));
    if (picked > common.m_nSkillQualityNeedMatCount) return BowlTip(BowlText(eEnumType_MoreSkillQualityCount));
    const std::int32_t first = Bowl().GetFirstMatQuality();
    // Only the first pick's quality is compared with the limit, the same value RefreshMoney() uses
    // for the price shown.
    if (first >= common.m_nBigQuality) return BowlTip(BowlText(eEnumType_SkillQualityInfo));
    const auto& qualities = CQualityTable::Instance();
    const auto row = qualities ? qualities->GetQualityPair(first) : nullptr;
    if (!row || !CanPay(row->m_nSkillMoney, row->m_nSkillSliver)) return;
    CMainRole* role = BowlRole();
    // One free place in the bag is asked for, and without it nothing is sent.
    if (role == nullptr || !role->HaveNullBagCount(1)) return;
    HeroNet::Instance().ReqSkillQualityLvUp(Bowl().GetSelMat());
    // Lets the button follow the lock at once instead of waiting for the next UpdateUI().
    UpdateBtn();
}

void LevelUpSkillQualityLogic::StartEventSpeMake() {
    const CommonXML& common = CommonXML::Instance();
    bool bHero = false;
    const std::int32_t level = MainHeroLevel(bHero);
    if (!bHero) return;
    if (level < common.m_nJuBaoPenMakeOpenLv) {
        BowlTip(LogicCommon::TableFormat(eEnumType_NoLvOpenJuBaoPenMake, common.m_nJuBaoPenMakeOpenLv));
        return;
    }
    const auto items = Bowl().GetSelMatItem();
    // All picks must be of one item id, though they may come from different stacks. No picks at
    // all, or two kinds, end the submit here without a tip.
    if (items.Count() != 1) return;
    std::int32_t id = 0;
    std::int32_t picks = 0;
    for (const auto& [key, value] : items) {
        id = key;
        picks = value;
    }
    if (id < 1 || picks < 1) return BowlTip(BowlText(eEnumType_NoSelItem));
    // The picks must also be of the material whose cost is on display, since RefreshMakeMoney()
    // draws it from SelMakeMatID().
    if (id != Bowl().SelMakeMatID()) return;
    if (picks < common.m_nEventItemNeedMatCount) return BowlTip(BowlText(eEnumType_NeedEventMakeCount));
    if (picks > common.m_nEventItemNeedMatCount) return BowlTip(BowlText(eEnumType_MoreEventMakeCount));
    CPack* bag = BowlBag();
    // One stack may fill several slots, so the units held are compared with the number of picks.
    // With 2 picked and 1 held, the tip names the item and the missing 1.
    const std::int32_t held = bag != nullptr ? bag->GetItemCount(id) : 0;
    if (held < picks) {
        const auto& itemRows = CItemTable::Instance();
        const auto itemRow = itemRows ? itemRows->GetItemPair(id) : nullptr;
        BowlTip(LogicCommon::TableFormat(eEnumType_NoPackItem, itemRow ? itemRow->GetItemName() : std::string(),
                              picks - held));
        return;
    }
    const auto& makes = CEventItemMakeTable::Instance();
    const auto row = makes ? makes->GetEventItemMakePair(id) : nullptr;
    if (!row) return;
    // The costs are passed one at a time, so silver is tested only when no money cost is set. A
    // row without any cost passes as long as there is a main role.
    if (row->m_nNeedMoney > 0 ? !CanPay(row->m_nNeedMoney, 0) : !CanPay(0, row->m_nNeedSliver)) return;
    if (bag == nullptr || ItemLogicCommon::GetNullBagCount(*bag) == 0)
        return BowlTip(BowlText(eEnumType_Pack_NoEnoughtCount));
    if (Bowl().GetSelMat().empty()) return;
    // Sends the item id along with the slots' only ids. The picks stay in place until a success
    // reply empties them, so a refused make leaves the choice as it was.
    HeroNet::Instance().ReqEventSpeItemMake(id, Bowl().GetSelMat());
    UpdateBtn();
}
