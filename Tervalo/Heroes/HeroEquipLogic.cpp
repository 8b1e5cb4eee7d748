/*
 * Runs the screen where a hero's item for one equipment part is put on, swapped or taken off,
 * along with its network requests. RefeashEquipShow is the way in: it stores the hero and part,
 * draws the worn item and lists the fitting bag items in OrderForSlot's order. A click on a cell
 * makes it the selection, and the equip button turns that into a request. The hero is changed here
 * only when the server's reply reaches ProcessMsg, which calls AddHeroEquip or RemoveHeroEquip.
 * Those ask for a UI update, and the redraw call set in InitLogic draws again through Refeash with
 * the stored hero and part.
 */
#include "Tervalo/Heroes/HeroEquipLogic.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckAddHeroEquip.h"
#include "Tervalo/Messages/MSG_S_C_AckRemoveHeroEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqRemoveHeroEquip.h"
#include "Tervalo/Messages/Routes/HeroEquipNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Null without the item table, so callers test the row before they use it.
std::shared_ptr<const CItemPair> EquipItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

void EquipTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

std::string EquipText(std::int32_t nID) { return LogicCommon::TableString(nID); }

// A borrowed pointer, null without a main role. It is fetched anew for each use and not stored.
CMainRole* EquipRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }

// Without a main role the gem display counts as closed.
bool GemOpen() {
    const CMainRole* role = EquipRole();
    return role != nullptr && role->m_bOpenEquipGem;
}

void EquipPlace(stage::SceneNode* node, const stage::Vector3& pos) {
    if (node != nullptr) node->GetPlacement().SetLocalPosition(pos);
}

// The child type and weapon kind of the hero's selected outer skill; 0 and
// 0 without its record or row.
std::pair<std::int32_t, std::int32_t> OuterSkillNeed(const CHero& hero) {
    // Custom skills are asked for first: they have their own records, and their ids are not looked
    // up in the skill table.
    const std::int64_t id = hero.GetSelSkill(HeroData::eSel_WaiGong);
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(id)) {
        const CCustomSkill* skill = custom.GetCustomSkill(id);
        return skill != nullptr ? std::pair{skill->nChildType, skill->nNeedWeapon} : std::pair{0, 0};
    }
    const auto& skills = CSkillTable::Instance();
    // The id has 64 bits and the table key 32. The range test stands before the cast, since a
    // larger id would be cut down and could match the row of another skill.
    const auto row = skills && id > 0 && id <= INT32_MAX ? skills->GetSkillPair(static_cast<std::int32_t>(id)) : nullptr;
    if (!row) return {0, 0};
    return {static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType)), row->m_nNeedWeapon};
}

}  // namespace

// ---- a list cell

void HeroEquipItemCtrl::Bind() {
    // Looks the widgets up once per node and returns at once on later calls. Methods that touch
    // the widgets call it first, so the order in which a cell's methods run does not matter. If
    // the control sits on a different node than the one last bound, everything is looked up again.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_HeroEquipItem = node.GetComponent<stage::PushButton>();
    m_Label_Count = herocell::Find<stage::TextLabel>(node, "Label_Count");
    m_item_gem1 = uicommoncell::Child(node, "item_gem1");
    m_item_gem2 = uicommoncell::Child(node, "item_gem2");
    m_item_gem3 = uicommoncell::Child(node, "item_gem3");
    m_Item_Intensify = herocell::Find<stage::TextLabel>(node, "Item_Intensify");
    m_Item_Quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    m_Sprite_BetterPic = herocell::Find<stage::ImageSprite>(node, "Sprite_BetterPic");
    m_Sprite_SelItem = herocell::Find<stage::ImageSprite>(node, "Sprite_SelItem");
    m_Item_Icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
}

void HeroEquipItemCtrl::UpdateHeroEquipInfo(const std::shared_ptr<CCharItem>& pItem) {
    Bind();
    // A missing or empty item hides the whole cell; nothing else is drawn.
    if (!pItem || pItem->IsNull()) {
        herocell::Show(Node(), false);
        return;
    }
    m_pCurCharItem = pItem;
    m_lstHole = pItem->GetHoleList();
    if (stage::SceneNode* btn = GetHeroEquipBtn())
        UICommon::SetItemBaseIcon(btn, static_cast<std::uint16_t>(pItem->m_nItemID), pItem.get(),
                                  pItem->m_nQuality >= CommonXML::Instance().m_nShowEffQuality, false, true, false,
                                  false, false);
    ShowEquipGem();
    // Each update ends unselected, so a caller that refills the selected cell has to mark it
    // again, as RefeashCanEquipItem does.
    SetCurSelEnable(true);
}

// The hole value decides between three looks: below 0 hides the socket, 0 shows it without its
// icon, above 0 shows both. Holes of 5, 0 and -1 therefore draw a filled socket, a bare one and
// none.
void HeroEquipItemCtrl::ShowEquipGem() {
    Bind();
    stage::SceneNode* gems[] = {m_item_gem1, m_item_gem2, m_item_gem3};
    const bool bShow = m_pCurCharItem && !m_pCurCharItem->IsNull() && GemOpen();
    for (std::int32_t i = 0; i < 3; ++i) {
        stage::SceneNode* gem = gems[i];
        if (gem == nullptr) continue;
        // Without an item, or while gems are closed, -1 stands in for each hole and hides all
        // three sockets.
        const std::int32_t g = bShow ? m_pCurCharItem->GetHoleIDByIndex(i) : -1;
        gem->SetActive(g >= 0);
        if (stage::SceneNode* icon = uicommoncell::Child(*gem, "Item_Icon")) icon->SetActive(g > 0);
    }
}

// False means selected: the mark appears and the button goes into its disabled state. True undoes
// both.
void HeroEquipItemCtrl::SetCurSelEnable(bool bEnable) {
    Bind();
    herocell::Show(m_Sprite_SelItem, !bEnable);
    if (m_HeroEquipItem != nullptr) m_HeroEquipItem->SetEnabledState(bEnable);
}

// Changes the mark alone and leaves the button's state as it is.
void HeroEquipItemCtrl::SetCurSelSprite(bool bShow) {
    Bind();
    herocell::Show(m_Sprite_SelItem, bShow);
}

stage::SceneNode* HeroEquipItemCtrl::GetHeroEquipBtn() const {
    // Does not bind by itself, so it gives null until another method has called Bind.
    return m_HeroEquipItem != nullptr ? m_HeroEquipItem->Node() : nullptr;
}

// ---- the screen

void HeroEquipLogic::InitLogic(const std::string& strRootName) {
    // The base call comes first because InitData needs the root object.
    Logic::InitLogic(strRootName);
    // The redraw call receives a plain Logic pointer; the cast makes it do nothing for any other
    // kind of screen. The flag it is passed is not used.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroEquipLogic*>(logic)) screen->Refeash();
    });
    InitData();
}

void HeroEquipLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroEquipUI = stage::ComponentRef<HeroEquipUI>(HeroEquipUI::Attach(*root));
    HeroEquipUI* ui = GetUI();
    if (ui == nullptr) return;
    // Some widgets are registered with a handler that does nothing on a click.
    auto nothing = [](stage::SceneNode*) {};
    RegisterButtons({
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); },
         PressSlot::OnBtnCloseWindowPress},
        {stage::NodeOf(ui->GetItemInfoObject()), nothing},
        {stage::NodeOf(ui->GetButton_RemoveEquipObject()),
         [this](stage::SceneNode*) { Button_RemoveEquipOnButtonClick(); }},
        {stage::NodeOf(ui->GetEquipItemObject()), nothing},
        {stage::NodeOf(ui->GetButton_EquipObject()), [this](stage::SceneNode*) { Button_EquipOnButtonClick(); }},
        {stage::NodeOf(ui->GetButton_LevelUpObject()), nothing},
        {stage::NodeOf(ui->GetButton_UpgradeObject()), nothing},
    });
    herocell::Show(stage::NodeOf(ui->GetButton_LevelUpObject()), false);
    herocell::Show(stage::NodeOf(ui->GetButton_UpgradeObject()), false);
    // This node is the template that RefeashCanEquipItem clones, so it stays hidden itself.
    herocell::Show(stage::NodeOf(ui->GetEquipItemObject()), false);
    // Runs after the UI has been attached, because it reads the panel from GetUI.
    InitHeroEquipAnim();
}

void HeroEquipLogic::InitHeroEquipAnim() {
    stage::SceneNode* root = GetRootObj();
    HeroEquipUI* ui = GetUI();
    if (root == nullptr || ui == nullptr) return;
    // The relay sits on the root because the finish call below addresses the root node and names
    // the relay's method. PlayEquipIntensifyAnim also calls it directly when no animation can run.
    HeroAnim* relay = root->GetComponent<HeroAnim>();
    if (relay == nullptr) relay = root->AddComponent<HeroAnim>();
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(relay);
    stage::SceneNode* panel = ui->GetHeroEquipObject();
    if (panel == nullptr) return;
    // From here on the panel needs its finish call exactly once: each run of this method appends
    // another entry to finishCalls, so a second run would close twice.
    if (auto* anim = panel->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
    if (auto* play = panel->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kCloseHeroEquip);
}

// Opening clears the detail text left from the last selection. Closing releases the selected cell
// as well, so the screen never reopens with an old selection.
void HeroEquipLogic::SetVisible(bool bVisable) {
    if (bVisable) {
        Logic::SetVisible(true);
        ClearEquipInfo();
        return;
    }
    // The mark is taken off while the reference still leads to the cell; after the next line it
    // could no longer be reached from here.
    if (HeroEquipItemCtrl* last = m_pLastSelHeroEquip.Get()) last->SetCurSelEnable(true);
    m_pLastSelHeroEquip = stage::ComponentRef<HeroEquipItemCtrl>();
    Logic::SetVisible(false);
}

void HeroEquipLogic::ClearEquipInfo() {
    if (HeroEquipUI* ui = GetUI())
        if (stage::TextLabel* info = ui->GetLabel_EquipInfoObject()) info->SetText("");
}

// Both flags are false, so a redraw neither opens a closed screen nor moves the scroll position.
// Without a stored hero it ends in hiding the screen.
void HeroEquipLogic::Refeash() { RefeashEquipShow(m_pCurSelHero, m_eCurEquipType, false, false); }

// Puts the weapons that suit the hero's selected outer skill in front; for other parts the list is
// just sorted. With a needed kind of 2 and items of kinds 1, 2, 3 and 2, the two of kind 2 come
// first, then those of kinds 1 and 3, each group in SortItem's order.
std::vector<std::shared_ptr<CCharItem>> HeroEquipLogic::OrderForSlot(const CHero& hero, std::int32_t eEquipType,
                                                                     std::vector<std::shared_ptr<CCharItem>> lstItem) {
    if (eEquipType != eWeaponItemPart) {
        LogicCommon::SortItem(lstItem);
        return lstItem;
    }
    const auto [nChildType, nKind] = OuterSkillNeed(hero);
    // For this child type the weapon kind plays no role, so the list stays in one sorted group.
    if (nChildType == eChildType_YiLiao) {
        LogicCommon::SortItem(lstItem);
        return lstItem;
    }
    std::vector<std::shared_ptr<CCharItem>> fit, rest;
    for (const std::shared_ptr<CCharItem>& item : lstItem) {
        // An item without a row goes to the second group instead of being dropped, so the result
        // has as many entries as the input.
        const auto row = item ? EquipItemRow(item->m_nItemID) : nullptr;
        (row && row->m_nWeaponKind == nKind ? fit : rest).push_back(item);
    }
    if (fit.size() > 1) LogicCommon::SortItem(fit);
    if (rest.size() > 1) LogicCommon::SortItem(rest);
    fit.insert(fit.end(), rest.begin(), rest.end());
    return fit;
}

// Draws the screen for one hero and part. Two facts shape the layout: whether an item is worn
// (bWorn) and whether the bag holds a fitting one (bAny). bShowUI may open the screen, bReset
// returns the scroll views to their start, and a null hero closes the screen.
void HeroEquipLogic::RefeashEquipShow(const std::shared_ptr<CHero>& pHero, std::int32_t eEquipType, bool bShowUI,
                                      bool bReset) {
    if (!pHero) return SetVisible(false);
    // A hidden screen opens only on bShowUI; a plain redraw still stores and draws below but does
    // not make it appear.
    if (!IsShow() && bShowUI) SetVisible(true);
    // When called from Refeash, pHero refers to m_pCurSelHero itself, so nothing before this line,
    // SetVisible included, may reset that member.
    m_pCurSelHero = pHero;
    m_eCurEquipType = eEquipType;
    HeroEquipUI* ui = GetUI();
    if (ui == nullptr) return;
    const auto& worn = pHero->GetHeroInfo().m_vecEquip;
    // A part outside the worn list counts as nothing worn. The lower bound is tested before the
    // cast, as a negative part would turn into a huge index.
    const std::shared_ptr<CCharItem> w =
        eEquipType >= 0 && static_cast<std::size_t>(eEquipType) < worn.size() ? worn[static_cast<std::size_t>(eEquipType)]
                                                                               : nullptr;
    const bool bWorn = w && !w->IsNull();
    herocell::Show(ui->GetItemCommonObject(), bWorn);
    herocell::Show(stage::NodeOf(ui->GetButton_LevelUpObject()), false);
    herocell::Show(stage::NodeOf(ui->GetButton_UpgradeObject()), false);
    CMainRole* role = EquipRole();
    CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    std::vector<std::shared_ptr<CCharItem>> fitting;
    // No role, no bag or no list all end in the same empty vector, so the rest of the method has
    // to tell only "some" from "none".
    if (bag != nullptr)
        if (auto list = ItemLogicCommon::getItemListByPart(*bag, eEquipType, -1)) fitting = std::move(*list);
    const bool bAny = !fitting.empty();
    herocell::Show(ui->GetCanEquipInfoObject(), bAny);
    stage::SceneNode* panel = ui->GetPanel_HeroEquipObject();
    std::int32_t h = m_nItemNullHeight;
    if (bAny) {
        EquipPlace(panel, {0.0f, 0.0f, 0.0f});
        h = m_nCanEquipHeight;
    } else if (panel != nullptr) {
        // Without candidates only y is changed and x and z keep the layout's values, whereas the
        // branch above puts the panel at its origin.
        stage::Vector3 p = panel->GetPlacement().LocalPosition();
        p.y = -90.0f;
        panel->GetPlacement().SetLocalPosition(p);
    }
    if (stage::ImageSprite* bg = ui->GetSprite_ItemTipsBgObject()) bg->SetHeight(h);
    stage::SceneNode* equip = stage::NodeOf(ui->GetButton_EquipObject());
    herocell::Show(equip, bAny);
    // With both buttons showing they stand side by side, equip at x -130 and remove at x 130. A
    // button that shows alone is centred at x 0.
    if (bAny) EquipPlace(equip, {bWorn ? -130.0f : 0.0f, -6.0f, 0.0f});
    stage::SceneNode* remove = stage::NodeOf(ui->GetButton_RemoveEquipObject());
    herocell::Show(remove, bWorn);
    if (bWorn) EquipPlace(remove, bAny ? stage::Vector3{130.0f, -340.0f, 0.0f} : stage::Vector3{0.0f, -34.0f, 0.0f});
    stage::SceneNode* info = stage::NodeOf(ui->GetItemInfoObject());
    StoreItemCtrl* cell = nullptr;
    if (info != nullptr) {
        // The info node gets its item control on the first draw and keeps it.
        cell = info->GetComponent<StoreItemCtrl>();
        if (cell == nullptr) cell = info->AddComponent<StoreItemCtrl>();
    }
    if (bWorn) {
        if (cell != nullptr) {
            // With gems open the control draws the item together with its sockets. Otherwise only
            // the base icon is set, and sockets from an earlier draw have to be hidden separately.
            if (GemOpen()) {
                cell->InitItemData(w, ItemShowType::eType_HeroEquip, false, false, false, false);
            } else {
                UICommon::SetItemBaseIcon(info, static_cast<std::uint16_t>(w->m_nItemID), w.get(),
                                          w->m_nQuality >= CommonXML::Instance().m_nShowEffQuality, false, true, false,
                                          false, false);
                cell->HideEquipGem();
            }
        }
        // The property text is rewritten on each draw, but the scroll position returns to its
        // start only on bReset, so an update does not disturb someone reading.
        if (stage::TextLabel* pro = ui->GetItem_PropertyInfoObject()) {
            pro->SetText(ItemInfoTipsLogic::GetItemProInfo(*w, true, true, true, true, false, true, false, true, true,
                                                           pHero.get(), false, false));
            if (bReset && pro->Node() != nullptr && pro->Node()->Parent() != nullptr)
                UICommon::SetScrollViewInitPos(pro->Node()->Parent(), false);
        }
    } else if (cell != nullptr) {
        // Nothing is worn: the same two ways as above, this time to empty the cell of the item
        // last shown.
        if (GemOpen()) {
            cell->ClearItemInfo();
        } else {
            UICommon::ClearItemIcon(info, true, false);
            cell->HideEquipGem();
        }
    }
    // The list cells keep their old contents here; the node from GetCanEquipInfoObject was already
    // hidden above.
    if (!bAny) return;
    // The list is moved away, so fitting must not be read after this call; bAny was taken from it
    // beforehand.
    RefeashCanEquipItem(OrderForSlot(*pHero, eEquipType, std::move(fitting)), bReset);
}

void HeroEquipLogic::RegisterHeroEqipItemBtnOnClick(stage::SceneNode* obj) {
    // Meant for a new clone, once. The handlers hold the screen by raw pointer, so it has to
    // outlive the cell's registrations.
    if (obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(obj, [this](stage::SceneNode* o) { HeroEquipItemOnBtnClick(o); });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
}

void HeroEquipLogic::RefeashCanEquipItem(const std::vector<std::shared_ptr<CCharItem>>& lstItem, bool bReset) {
    HeroEquipUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_CanEquipInfoObject() : nullptr;
    stage::SceneNode* tmpl = ui != nullptr ? stage::NodeOf(ui->GetEquipItemObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // Cells are keyed by position in the list and reused: an existing one is refilled, and a new
    // clone is made only for a position that has none yet.
    for (std::size_t i = 0; i < lstItem.size(); ++i) {
        const auto key = static_cast<std::int32_t>(i);
        const auto it = m_mapHeroEquipInfo.find(key);
        stage::SceneNode* cell = it != m_mapHeroEquipInfo.end() ? it->second.Get() : nullptr;
        if (cell != nullptr) {
            cell->SetActive(true);
            HeroEquipItemCtrl* ctrl = cell->GetComponent<HeroEquipItemCtrl>();
            ctrl->UpdateHeroEquipInfo(lstItem[i]);
            // The update above has just taken the mark off, so the selected cell gets it back.
            // Without this a redraw would lose the visible selection while m_pLastSelHeroEquip
            // still held it.
            if (ctrl == m_pLastSelHeroEquip.Get()) ctrl->SetCurSelEnable(false);
            continue;
        }
        cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
        if (cell == nullptr) continue;
        cell->SetActive(true);
        HeroEquipItemCtrl* ctrl = cell->GetComponent<HeroEquipItemCtrl>();
        if (ctrl == nullptr) ctrl = cell->AddComponent<HeroEquipItemCtrl>();
        ctrl->UpdateHeroEquipInfo(lstItem[i]);
        cell->SetName(tmpl->Name() + "_" + std::to_string(i));
        // Only new clones are registered; reused cells keep their handlers.
        RegisterHeroEqipItemBtnOnClick(cell);
        m_mapHeroEquipInfo[key] = stage::NodeRef(cell);
    }
    // After a list of 10 a list of 7 hides cells 7, 8 and 9. They stay in the map for later.
    for (auto& [index, ref] : m_mapHeroEquipInfo)
        if (index >= static_cast<std::int32_t>(lstItem.size())) herocell::Show(ref.Get(), false);
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
    grid->Reposition();
}

void HeroEquipLogic::HeroEquipItemOnBtnClick(stage::SceneNode* obj) {
    HeroEquipItemCtrl* ctrl = obj != nullptr ? obj->GetComponent<HeroEquipItemCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    // The old cell is released before the new one is marked. In this order a click that reaches
    // the selected cell again still leaves it marked.
    if (HeroEquipItemCtrl* last = m_pLastSelHeroEquip.Get()) last->SetCurSelEnable(true);
    ctrl->SetCurSelEnable(false);
    m_pLastSelHeroEquip = stage::ComponentRef<HeroEquipItemCtrl>(ctrl);
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    HeroEquipUI* ui = GetUI();
    // The details of the clicked item go into this screen's own label, the one ClearEquipInfo
    // empties.
    if (tips != nullptr && ui != nullptr && ctrl->GetEquipItem())
        tips->RefeashEquipDetailInfo(ctrl->GetEquipItem().get(), ui->GetLabel_EquipInfoObject(), false, true,
                                     m_pCurSelHero, true, true, true, true, false);
}

void HeroEquipLogic::Button_EquipOnButtonClick() {
    HeroEquipItemCtrl* chosen = m_pLastSelHeroEquip.Get();
    // Without a selection the player gets a tip and nothing is sent.
    if (chosen == nullptr) return EquipTip(EquipText(eEnumType_NoSelEquip));
    const std::shared_ptr<CCharItem>& item = chosen->GetEquipItem();
    const auto row = item ? EquipItemRow(item->m_nItemID) : nullptr;
    if (!row || !m_pCurSelHero) return;
    // The part comes from the item's own row, not from m_eCurEquipType, so the request matches the
    // item.
    const std::int32_t part = CItemTable::GetEquipPartType(row->m_strEquipType);
    const CCharItem* worn = m_pCurSelHero->GetEquip(part);
    CMainRole* role = EquipRole();
    // A swap needs one free bag slot for the item that comes off. An unused part skips this test,
    // since nothing returns to the bag.
    if (worn != nullptr && !worn->IsNull() && (role == nullptr || !role->HaveNullBagCount(1))) return;
    // The cell is released at once, but the reference to it stays until AddHeroEquip drops it
    // after the server's reply.
    chosen->SetCurSelEnable(true);
    ClearEquipInfo();
    HeroEquipNet::Instance().ReqAddHeroEquip(m_pCurSelHero->OnlyID(), part, item->nOnlyInt);
}

void HeroEquipLogic::Button_RemoveEquipOnButtonClick() {
    CMainRole* role = EquipRole();
    // Taking off needs a free bag slot. If there is none the method stops here, and the selection
    // and detail text stay as they were.
    if (m_pCurSelHero && (role == nullptr || !role->HaveNullBagCount(1))) return;
    if (HeroEquipItemCtrl* last = m_pLastSelHeroEquip.Get()) last->SetCurSelEnable(true);
    m_pLastSelHeroEquip = stage::ComponentRef<HeroEquipItemCtrl>();
    ClearEquipInfo();
    // Here the part is the one on show, m_eCurEquipType, since no list item is involved.
    if (m_pCurSelHero) HeroEquipNet::Instance().ReqRemoveHeroEquip(m_pCurSelHero->OnlyID(), m_eCurEquipType);
}

// Carries out an equip the server has accepted: the item is looked up in the bag by its unique id
// and handed to the hero. An id of 0 or below, or one the bag does not hold, ends the method
// without sound or redraw.
void HeroEquipLogic::AddHeroEquip(CHero& hero, std::int32_t nPartId, std::int64_t lItemOnlyID) {
    CMainRole* role = EquipRole();
    CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    CCharItem* item = lItemOnlyID > 0 && bag != nullptr ? bag->GetItemByOnlyeID(lItemOnlyID) : nullptr;
    if (item == nullptr) return;
    // Copied before AddEquip, so the tip below does not depend on the item pointer once the hero
    // has taken the item.
    const std::int32_t nItemID = item->m_nItemID;
    if (hero.AddEquip(nPartId, item)) {
        SetVisible(false);
        PlayEquipIntensifyAnim(false);
        if (const auto row = EquipItemRow(nItemID))
            EquipTip(LogicCommon::TableFormat(eEnumType_Equip, row->GetItemName()));
        UIUpdate::Instance().NowUpdateAlert(true);
    }
    // Outside the success branch on purpose of order: closing the screen already drops the
    // selection, and this covers the case where AddEquip returned false.
    m_pLastSelHeroEquip = stage::ComponentRef<HeroEquipItemCtrl>();
    UIUpdate::Instance().NeedUpdateUI(true);
    GameSound::PlaySound(kEquipSound, nullptr, false, 1.0f);
}

void HeroEquipLogic::RemoveHeroEquip(CHero& hero, std::int32_t ePartId) {
    const CCharItem* worn = hero.GetEquip(ePartId);
    if (worn == nullptr) return;
    // The name is read before UnEquip, while the worn item is still in its place.
    if (const auto row = EquipItemRow(worn->m_nItemID))
        EquipTip(LogicCommon::TableFormat(eEnumType_UnEquip, row->GetItemName()));
    if (hero.UnEquip(ePartId, true)) {
        PlayEquipIntensifyAnim(false);
        CMainRole* role = EquipRole();
        // Runs only after the item has really come off and only with the special weapon function
        // open.
        if (role != nullptr && role->IsOpenSpeWeapon()) HeroData::GetInstance().DeleteSpeWeaponEffect();
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    GameSound::PlaySound(kUnEquipSound, nullptr, false, 1.0f);
}

void HeroEquipLogic::PlayEquipIntensifyAnim(bool bForward) {
    // Holds the opposite of the direction: true for a closing play. It is set before Play, so it
    // is already right when the finish call arrives.
    HeroData::GetInstance().m_bIsCloseHeroEquip = !bForward;
    HeroEquipUI* ui = GetUI();
    stage::SceneNode* panel = ui != nullptr ? ui->GetHeroEquipObject() : nullptr;
    auto* play = panel != nullptr ? panel->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    // A missing trigger and a Play that returns false both mean that no finish call will come. For
    // closing, the relay is then called directly; an opening needs no such step.
    if (play != nullptr && play->Play(bForward)) return;
    // Nothing could play: the closing ends at once.
    if (!bForward) {
        if (HeroAnim* relay = m_pHeroAnim.Get()) relay->CloseHeroEquip();
    }
}

// ---- requests and replies

namespace {
std::unique_ptr<HeroEquipNet>& HeroEquipNetHolder() {
    // Created on first use, so it does not depend on the initialisation order of globals.
    static std::unique_ptr<HeroEquipNet> holder;
    return holder;
}
}  // namespace

// Creates the object on demand and registers its reset at the same time. After a reset the next
// call builds a new object, but does not install its message routes; that takes another Install.
HeroEquipNet& HeroEquipNet::Instance() {
    auto& holder = HeroEquipNetHolder();
    if (!holder) {
        holder = std::make_unique<HeroEquipNet>();
        ResetRegistry::Register(&HeroEquipNet::ResetInstance);
    }
    return *holder;
}

void HeroEquipNet::ResetInstance() {
    // The routes were given a reference to the instance, so they are removed before it is
    // destroyed. The other order would leave them pointing at a dead object for a moment.
    HeroEquipNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    HeroEquipNetHolder().reset();
}

// Binds the reply routes to the current instance. Requests can be sent without it, but their
// replies reach ProcessMsg only through these routes.
void HeroEquipNet::Install() { HeroEquipNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool HeroEquipNet::ReqAddHeroEquip(std::int64_t lOnlyID, std::int32_t nPartId, std::int64_t lItemOnlyID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqAddHeroEquip>();
    // Without a message object nothing is sent, and false tells the caller so.
    if (!msg) return false;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_ePartId = nPartId;
    msg->m_lItemOnlyID = lItemOnlyID;
    // The message is moved into Send and must not be touched afterwards.
    worldnet::Send(std::move(msg));
    return true;
}

// Works like ReqAddHeroEquip, but names only the hero and the part, since a part holds a single
// item.
bool HeroEquipNet::ReqRemoveHeroEquip(std::int64_t lOnlyID, std::int32_t nPartId) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqRemoveHeroEquip>();
    if (!msg) return false;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_ePartId = nPartId;
    worldnet::Send(std::move(msg));
    return true;
}

namespace {

// The hero of a successful reply, while the player's main role exists.
GameHeroMgr::HeroPtr ReplyWearer(std::int64_t lHeroOnlyID) {
    return EquipRole() != nullptr ? GameHeroMgr::Instance().FindHero(lHeroOnlyID, true) : nullptr;
}

// The tip of a refused reply: 5 and 6 have their own texts, any other code 282.
void RefusedTip(std::int32_t nResult, std::int32_t nTextOf6) {
    // Only the text for 6 depends on the request: the equip reply passes eEnumType_NoItem, the
    // remove reply eEnumType_PackIsFull.
    EquipTip(EquipText(nResult == 5   ? eEnumType_ExpNoCanOperation
                       : nResult == 6 ? nTextOf6
                                      : eEnumType_DataError_ReLogin));
}

}  // namespace

bool HeroEquipNet::ProcessMsg(MSG_S_C_AckAddHeroEquip& msg) {
    // Declared first, so it covers each way out of the handler, refusals included.
    worldnet::LockRelease release;
    if (msg.m_nResult == 0) {
        HeroEquipLogic* screen = HeroEquipLogic::GetInstance();
        if (const GameHeroMgr::HeroPtr hero = ReplyWearer(msg.m_lHeroOnlyID); hero && screen != nullptr)
            screen->AddHeroEquip(*hero, msg.m_nPartID, msg.m_lItemID);
        return true;
    }
    RefusedTip(msg.m_nResult, eEnumType_NoItem);
    // The server says the item does not exist, so the client's bag is out of step. One piece is
    // taken out locally and the UI redrawn, so the list no longer offers it.
    if (msg.m_nResult == 6) {
        if (CMainRole* role = EquipRole()) role->RemoveItemByOnlyID(msg.m_lItemID, 1, eType_Pack);
        UIUpdate::Instance().NeedUpdateUI(true);
    }
    return true;
}

bool HeroEquipNet::ProcessMsg(MSG_S_C_AckRemoveHeroEquip& msg) {
    worldnet::LockRelease release;
    if (msg.m_nResult == 0) {
        HeroEquipLogic* screen = HeroEquipLogic::GetInstance();
        if (const GameHeroMgr::HeroPtr hero = ReplyWearer(msg.m_lHeroOnlyID); hero && screen != nullptr)
            screen->RemoveHeroEquip(*hero, msg.m_ePartId);
        return true;
    }
    // A refused removal changes nothing on the hero or in the bag; the tip is the whole reaction.
    RefusedTip(msg.m_nResult, eEnumType_PackIsFull);
    return true;
}
