/*
 * Runs the skill secret screen: the level-up list, the bag of held secrets, and the pages that fit
 * a secret to a hero's skill or take it off. The page and the secret type are the shared state;
 * changing either calls Refresh, which sets the buttons first, then the page's list, then the
 * detail of the selected cell. A reset rebuilds the order of the list, while a plain redraw only
 * fills the existing cells anew. The selection is kept as a reference to a cell, and cells are
 * reused between draws. Fitting, taking off and deleting are checked here and then sent through
 * SkillSecretNet.
 */
#include "Tervalo/Skills/SkillSecretLogic.h"

#include <algorithm>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/ListSort.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SecretItemCtrl.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/SkillSecretLevelUpLogic.h"
#include "Tervalo/Skills/SkillSecretNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kSecretRedrawRow = 37;

using SecretRowPtr = std::shared_ptr<const CSkillSecretPair>;

// Two overloads, so a button list can be built alike from getters that return a widget and getters
// that return a bare node.
stage::SceneNode* SecretNode(stage::NodeComponent* widget) { return widget != nullptr ? widget->Node() : nullptr; }
stage::SceneNode* SecretNode(stage::SceneNode* node) { return node; }
std::string SecretString(std::int32_t nID) { return LogicCommon::TableString(nID); }
// A borrowed pointer, null without a main role. The callers use it within one method and do not
// store it.
CMainRole* SecretRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }

SecretRowPtr SecretRowOf(std::int32_t nSecretID) {
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    return table ? table->GetSkillSecretPair(nSecretID) : nullptr;
}

// The row holds its type as text; the number it gives is compared with m_eSecretSkillType, where
// the three toggles store 1, 2 and 3.
std::int32_t SecretTypeOf(const CSkillSecretPair& row) {
    return static_cast<std::int32_t>(CSkillSecretTable::GetSkillType(row.m_strSkillType));
}

// The hero skill type whose skills take secrets of type T.
std::int32_t SkillTypeOfSecretType(std::int32_t nSecretType) {
    switch (nSecretType) {
    case 1: return eType_WaiGong;
    case 2: return eType_XinFa;
    case 3: return eType_ShenFa;
    default: return 0;
    }
}

// The secret type shown for the skills page of that hero skill type.
std::int32_t SecretTypeOfSkillPage(std::int32_t nSkillType) {
    // The inverse of SkillTypeOfSecretType. A 0 tells ShowSecretGem to keep the type chosen
    // before.
    switch (nSkillType) {
    case eType_WaiGong: return 1;
    case eType_ShenFa: return 3;
    case eType_XinFa: return 2;
    default: return 0;
    }
}

void SecretScrollToStart(stage::NodeComponent* grid) {
    if (grid != nullptr) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// An empty table text shows no tip at all, rather than one holding just the argument.
void SecretFormatTip(std::int32_t nText, const std::string& arg) {
    const std::string text = SecretString(nText);
    if (!text.empty()) LogicCommon::ShowTips(TableText::Format(nText, text, arg));
}

// Finds the controller on the node or adds it, so repeated redraws never stack a second one. Null
// only goes in and comes out when there is no node, or when adding fails.
template <class Ctrl>
Ctrl* SecretCtrlOn(stage::SceneNode* node) {
    if (node == nullptr) return nullptr;
    Ctrl* ctrl = node->GetComponent<Ctrl>();
    return ctrl != nullptr ? ctrl : node->AddComponent<Ctrl>();
}

}  // namespace

// ---- set-up and showing

void SkillSecretLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // A redraw from the updater passes false, which keeps the row order, the selected cell and the
    // scroll position for a player who is in the middle of the list.
    UIUpdate::Instance().SetRedrawCall(kSecretRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<SkillSecretLogic*>(logic)) screen->Refresh(false);
    });
    InitData();
}

void SkillSecretLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SkillSecretUI = stage::ComponentRef<SkillSecretUI>(SkillSecretUI::Attach(*root));
    SkillSecretUI* ui = GetUI();
    if (ui == nullptr) return;
    // The two template cells and the large detail cell get an empty handler. The copies made from
    // the templates are registered one by one when the lists create them.
    auto none = [](stage::SceneNode*) {};
    RegisterButtons({
        {SecretNode(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {SecretNode(ui->GetButton_CloseGemObject()), [this](stage::SceneNode* o) { Button_CloseGemOnButtonClick(o); }},
        {SecretNode(ui->GetButton_SecretHelpObject()),
         [this](stage::SceneNode* o) { Button_SecretHelpOnButtonClick(o); }},
        {SecretNode(ui->GetToggle_SecretLvUpObject()),
         [this](stage::SceneNode* o) { Toggle_SecretLvUpOnCheckBoxChecked(o); }},
        {SecretNode(ui->GetToggle_SecretBagObject()),
         [this](stage::SceneNode* o) { Toggle_SecretBagOnCheckBoxChecked(o); }},
        {SecretNode(ui->GetToggle_WaiGongObject()), [this](stage::SceneNode* o) { Toggle_WaiGongOnCheckBoxChecked(o); }},
        {SecretNode(ui->GetToggle_NeiGongObject()), [this](stage::SceneNode* o) { Toggle_NeiGongOnCheckBoxChecked(o); }},
        {SecretNode(ui->GetToggle_QingGongObject()),
         [this](stage::SceneNode* o) { Toggle_QingGongOnCheckBoxChecked(o); }},
        {SecretNode(ui->GetButton_GemObject()), [this](stage::SceneNode* o) { Button_GemOnButtonClick(o); }},
        {SecretNode(ui->GetButton_SecretLvupObject()),
         [this](stage::SceneNode* o) { Button_SecretLvupOnButtonClick(o); }},
        {SecretNode(ui->GetButton_SecretGemObject()),
         [this](stage::SceneNode* o) { Button_SecretGemOnButtonClick(o); }},
        {SecretNode(ui->GetButton_DeleteObject()), [this](stage::SceneNode* o) { Button_DeleteOnButtonClick(o); }},
        {SecretNode(ui->GetButton_AllDeleteObject()),
         [this](stage::SceneNode* o) { Button_AllDeleteOnButtonClick(o); }},
        {SecretNode(ui->GetSecretItemObject()), none},
        {SecretNode(ui->GetSecretLvUpObject()), none},
        {SecretNode(ui->GetSelectSecretCtrlObject()), none},
    });
}

void SkillSecretLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Each showing is a full reset, so the page and the secret type have to be set before this
    // call.
    Refresh(true);
    // SelAllMaxSecretFromCallBack leaves the button disabled after its request; showing the screen
    // enables it again.
    SetDeleteBtnEnable(true);
}

// Changing the page or the type always resets, because the rows or the meaning of the selected
// cell differ afterwards.
void SkillSecretLogic::SetCurShowType(std::int32_t nType) {
    m_eCurShowType = nType;
    Refresh(true);
}

void SkillSecretLogic::SetSkillLvUpType(std::int32_t nType) {
    m_eSecretSkillType = nType;
    Refresh(true);
}

void SkillSecretLogic::SetDeleteBtnEnable(bool bEnable) {
    if (SkillSecretUI* ui = GetUI())
        if (stage::PushButton* button = ui->GetButton_AllDeleteObject()) button->SetEnabledState(bEnable);
}

// Null when nothing is selected, when the node is gone or when it carries no controller, so
// callers need a single check.
SecretLvUpCtrl* SkillSecretLogic::SelectedCell() const {
    stage::SceneNode* node = m_pSelSecretCtrl.Get();
    return node != nullptr ? node->GetComponent<SecretLvUpCtrl>() : nullptr;
}

SecretItemCtrl* SkillSecretLogic::MarkedBagCell() const {
    stage::SceneNode* node = m_pSelSecretItemCtrl.Get();
    return node != nullptr ? node->GetComponent<SecretItemCtrl>() : nullptr;
}

// ---- buttons

void SkillSecretLogic::Button_CloseOnButtonClick(stage::SceneNode* obj) {
    // On the gem page closing only hides this screen; from the other pages it switches back to
    // eUI_Secret.
    if (m_eCurShowType == eSecretShow_Gem) {
        Button_CloseGemOnButtonClick(obj);
        return;
    }
    herocell::SwitchScreen(eUI_SkillSecret, eUI_Secret);
    // RefreshLevelUpList reads this flag to keep the selection through a reset. It is cleared on
    // leaving, so the next visit starts at the top with the first cell.
    SkillSecretNet::Instance().m_bNotNeedResetRef = false;
}

void SkillSecretLogic::Button_CloseGemOnButtonClick(stage::SceneNode*) {
    SetVisible(false);
    SkillSecretNet::Instance().m_bNotNeedResetRef = false;
}

void SkillSecretLogic::Button_SecretHelpOnButtonClick(stage::SceneNode*) {
    const std::string text = SecretString(eEnumType_SecretHelpDesc);
    if (text.empty()) return;
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(SecretString(eEnumType_SecretHelpTitle), text);
}

void SkillSecretLogic::Toggle_SecretLvUpOnCheckBoxChecked(stage::SceneNode*) { SetCurShowType(eSecretShow_LvUp); }
void SkillSecretLogic::Toggle_SecretBagOnCheckBoxChecked(stage::SceneNode*) { SetCurShowType(eSecretShow_Bag); }
// The numbers are secret types, which SkillTypeOfSecretType turns into hero skill types: 1 into
// eType_WaiGong, 2 into eType_XinFa and 3 into eType_ShenFa.
void SkillSecretLogic::Toggle_WaiGongOnCheckBoxChecked(stage::SceneNode*) { SetSkillLvUpType(1); }
void SkillSecretLogic::Toggle_NeiGongOnCheckBoxChecked(stage::SceneNode*) { SetSkillLvUpType(2); }
void SkillSecretLogic::Toggle_QingGongOnCheckBoxChecked(stage::SceneNode*) { SetSkillLvUpType(3); }
void SkillSecretLogic::Button_GemOnButtonClick(stage::SceneNode*) { SetCurShowType(eSecretShow_Gem); }

void SkillSecretLogic::Button_SecretLvupOnButtonClick(stage::SceneNode*) {
    SecretLvUpCtrl* cell = SelectedCell();
    if (cell == nullptr) return;
    // A cell was filled either from a progress record or from a bare table row, and the id is read
    // from whichever it holds.
    const std::int32_t nID = cell->HasRecord() ? cell->GetRecordID() : cell->GetSecretID();
    if (nID <= 0) return;
    if (SkillSecretLevelUpLogic* screen = SkillSecretLevelUpLogic::GetInstance()) {
        // The id goes in before the screen is shown, since showing draws from it.
        screen->m_nSelectSecretID = nID;
        screen->SetVisible(true);
    }
}

void SkillSecretLogic::SecretLvUpCtrlOnButtonClick(stage::SceneNode* obj) {
    // A null node drops the selection without any redraw.
    if (obj == nullptr) {
        m_pSelSecretCtrl = stage::NodeRef();
        return;
    }
    // The old mark has to be removed before the reference moves, because SelectedCell follows the
    // reference and would give the new cell afterwards.
    if (SecretLvUpCtrl* old = SelectedCell()) old->SetSelect(false);
    m_pSelSecretCtrl = obj->Ref();
    if (SecretLvUpCtrl* now = SelectedCell()) now->SetSelect(true);
    // The reset here only scrolls the description back to its start; the list itself is not
    // rebuilt.
    RefreshLevelUpDetail(true);
}

// A press in the bag opens the tips of the held secret and leaves both the mark and the selection
// alone.
void SkillSecretLogic::SecretItemCtrlOnButtonClick(stage::SceneNode* obj) {
    SecretItemCtrl* cell = obj != nullptr ? obj->GetComponent<SecretItemCtrl>() : nullptr;
    const CSkillSecret* held = cell != nullptr ? cell->GetSkillSecretItem() : nullptr;
    if (held == nullptr || held->GetSkillSecretID() <= 0) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance())
        tips->ShowSecretSkillDetail(held->GetSkillSecretID(), 0, true);
}

void SkillSecretLogic::RegisterSecretLvUpOnButtonClick(stage::SceneNode* cell) {
    RegisterButtons({{cell, [this](stage::SceneNode* o) { SecretLvUpCtrlOnButtonClick(o); }}});
}

void SkillSecretLogic::RegisterSceterItemOnButtonClick(stage::SceneNode* cell) {
    RegisterButtons({{cell, [this](stage::SceneNode* o) { SecretItemCtrlOnButtonClick(o); }}});
}

// ---- redraw

void SkillSecretLogic::Refresh(bool bReset) {
    // The order matters twice. RefreshBtn sets the buttons by page alone and the detail then
    // narrows them by the secret's state; and the list runs before the detail because it may pick
    // the cell that the detail shows.
    RefreshBtn();
    switch (m_eCurShowType) {
    case eSecretShow_LvUp:
        RefreshLevelUpList(bReset);
        RefreshLevelUpDetail(bReset);
        break;
    case eSecretShow_Bag: RefreshBagInfo(bReset); break;
    case eSecretShow_Gem:
        RefreshSecretGemList(bReset);
        RefreshLevelUpDetail(bReset);
        break;
    case eSecretShow_DelGem: RefreshDelSecretDetail(bReset); break;
    default: break;
    }
}

void SkillSecretLogic::RefreshBtn() {
    SkillSecretUI* ui = GetUI();
    if (ui == nullptr) return;
    const std::int32_t page = m_eCurShowType;
    herocell::SetText(ui->GetLabel_SecretTitleObject(),
               SecretString(page == eSecretShow_Bag    ? eEnumType_SecretBagTitle
                            : page == eSecretShow_LvUp ? eEnumType_SecretLvUpTitle
                                                       : eEnumType_SecretTitle));
    auto pageToggle = [](stage::CheckToggle* toggle, bool bOn) {
        if (toggle == nullptr) return;
        toggle->Set(bOn, false);
        UICommon::SetButtonColor(toggle->Node(), bOn, eType_EquipBtn);
    };
    pageToggle(ui->GetToggle_SecretLvUpObject(), page == eSecretShow_LvUp);
    pageToggle(ui->GetToggle_SecretBagObject(), page == eSecretShow_Bag);
    // A first setting by page; RefreshLevelUpDetail hides the button again at the maximum level,
    // or at level 0 without enough copies.
    herocell::Show(ui->GetButton_SecretLvupObject(), page == eSecretShow_LvUp);
    // The level-up and gem pages share this panel and its list, and differ in the buttons, hints
    // and warnings.
    herocell::Show(ui->GetPanel_SecretLvUpObject(), page == eSecretShow_LvUp || page == eSecretShow_Gem);
    herocell::Show(ui->GetPanel_SkillSecretObject(), page != eSecretShow_DelGem);
    herocell::Show(ui->GetPanel_SecretBagObject(), page == eSecretShow_Bag);
    herocell::Show(ui->GetButton_SecretGemObject(), page == eSecretShow_Gem);
    herocell::Show(ui->GetPanel_SecretGemObject(), page == eSecretShow_DelGem);
    herocell::Show(ui->GetSecretBtnObject(), false);
    stage::CheckToggle* types[] = {ui->GetToggle_WaiGongObject(), ui->GetToggle_NeiGongObject(),
                                   ui->GetToggle_QingGongObject()};
    // Type t sits at index t - 1. The alert lights only on the level-up page, and only for a type
    // in which some secret can be raised.
    for (std::int32_t t = 1; t <= 3; ++t) {
        stage::CheckToggle* toggle = types[t - 1];
        if (toggle == nullptr) continue;
        toggle->Set(m_eSecretSkillType == t, false);
        UICommon::ShowAlert(toggle->Node(), page == eSecretShow_LvUp && SkillLogicCommon::IsHaveLvUpSecretByType(t));
    }
}

// Builds the row order of the chosen type in five groups: fitted and active, fitted but not
// active, active with a level but not fitted, other recorded secrets, then rows without a record.
// Say rows 1 to 5 exist, 2 is fitted and active, 4 is active at level 3 and 5 has an inactive
// record: the list is 2, 4, 5, followed by 1 and 3 in row order.
void SkillSecretLogic::CheckSecretListPair() {
    m_lstSecretPair.clear();
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    if (!table) return;
    const auto type = static_cast<eSkillSecret_SkillType>(m_eSecretSkillType);
    // Starts with all rows of the type. Rows are removed as they are placed, so what remains at
    // the end are the secrets not yet listed.
    std::vector<SecretRowPtr> rest;
    for (const auto& row : table->GetSecretListByType(type)) rest.push_back(row);
    if (rest.empty()) return;
    CMainRole* role = SecretRole();
    const std::int32_t nSkillType = SkillTypeOfSecretType(m_eSecretSkillType);
    std::vector<const CSecretActiveInfo*> groupA;
    std::vector<const CSecretActiveInfo*> groupB;
    std::vector<const CSecretActiveInfo*> groupC;
    std::vector<SecretRowPtr> groupD;
    if (role != nullptr) {
        if (auto heroes = GameHeroMgr::Instance().GetAllHeroList()) {
            // Searches the skills of all heroes, not just the selected one, but only the skill
            // list that matches the secret type.
            for (const auto& hero : *heroes) {
                if (!hero) continue;
                const HeroInfo::SkillList* skills =
                    hero->GetHeroInfo().GetSkillLstByType(static_cast<eHeroSkillType>(nSkillType));
                if (skills == nullptr) continue;
                for (const auto& skill : *skills) {
                    if (!skill || skill->GetSecretID() <= 0) continue;
                    const CSecretActiveInfo* info = role->GetSecretActiveInfo(skill->GetSecretID());
                    // A fitted secret without a record of its own is left for the later groups.
                    if (info == nullptr) continue;
                    (info->GetActive() ? groupA : groupB).push_back(info);
                }
            }
        }
        // Compares pointers, not ids. It relies on GetSecretActiveInfo giving the same objects
        // that GetAllSecretActiveInfo holds.
        auto inGroups = [&](const CSecretActiveInfo* info) {
            return std::find(groupA.begin(), groupA.end(), info) != groupA.end() ||
                   std::find(groupB.begin(), groupB.end(), info) != groupB.end();
        };
        auto takeRow = [&rest](std::int32_t nID) {
            const auto it = std::find_if(rest.begin(), rest.end(), [nID](const SecretRowPtr& r) { return r->m_nID == nID; });
            if (it == rest.end()) return SecretRowPtr();
            // The row is copied before the erase, which would invalidate the iterator it is read
            // through.
            SecretRowPtr row = *it;
            rest.erase(it);
            return row;
        };
        if (const auto* all = role->GetAllSecretActiveInfo()) {
            for (const auto& [key, record] : *all) {
                // Skips records already placed as fitted, so that they do not appear a second time
                // further down.
                if (key < 1 || !record || inGroups(record.get())) continue;
                const SecretRowPtr row = SecretRowOf(record->GetSecretID());
                // The role's records cover every type, so those of the other types are filtered
                // out through their table row.
                if (!row || SecretTypeOf(*row) != m_eSecretSkillType) continue;
                // Active alone is not enough: an active record still at level 0 falls into the
                // fourth group with the inactive ones.
                if (record->GetActive() && record->GetLevel() > 0) {
                    groupC.push_back(record.get());
                } else if (SecretRowPtr taken = takeRow(row->m_nID)) {
                    groupD.push_back(std::move(taken));
                } else {
                    // The row was not among the remaining ones, so the one just looked up is
                    // listed instead.
                    groupD.push_back(row);
                }
            }
        }
        auto byRecord = [](const CSecretActiveInfo* a, const CSecretActiveInfo* b) {
            return LogicCommon::SortSecret(*a, *b);
        };
        // Each group is sorted by itself and then appended, so the order of the groups outranks
        // the record order within them.
        for (auto* group : {&groupA, &groupB, &groupC}) {
            stage::ListSort(*group, byRecord);
            for (const CSecretActiveInfo* info : *group) {
                const SecretRowPtr row = SecretRowOf(info->GetSecretID());
                if (!row) continue;
                m_lstSecretPair.push_back(row);
                // The returned row is not needed here; the call only strikes it from the remaining
                // ones.
                takeRow(row->m_nID);
            }
        }
    }
    auto byRow = [](const SecretRowPtr& a, const SecretRowPtr& b) { return LogicCommon::SortSecretPair(*a, *b); };
    stage::ListSort(groupD, byRow);
    m_lstSecretPair.insert(m_lstSecretPair.end(), groupD.begin(), groupD.end());
    // Without a main role the groups above stay empty and this alone forms the list: the whole
    // type in row order.
    stage::ListSort(rest, byRow);
    m_lstSecretPair.insert(m_lstSecretPair.end(), rest.begin(), rest.end());
}

void SkillSecretLogic::RefreshLevelUpList(bool bReset) {
    // When the flag is set, a reset still rebuilds the row order but keeps the selected cell and
    // the scroll position.
    const bool bKeep = SkillSecretNet::Instance().m_bNotNeedResetRef;
    RefreshList(bReset, true, bKeep, true);
}

void SkillSecretLogic::RefreshSecretGemList(bool bReset) { RefreshList(bReset, false, false, false); }

// Shared by the level-up and gem pages. bReset rebuilds the rows, bKeep protects the selection and
// scroll position from that reset, bHint is passed on to the cells, and bMarkSelected lets a cell
// chosen earlier draw its mark again.
void SkillSecretLogic::RefreshList(bool bReset, bool bHint, bool bKeep, bool bMarkSelected) {
    // With the reference empty, the first cell drawn below becomes the selected one. A kept
    // reference stays with the cell and not with the secret, so after a reorder the same place may
    // show a different secret.
    if (bReset && !bKeep) m_pSelSecretCtrl = stage::NodeRef();
    SkillSecretUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_SecretLvUpObject() : nullptr;
    stage::PushButton* templ = ui != nullptr ? ui->GetSecretLvUpObject() : nullptr;
    if (grid == nullptr || templ == nullptr) return;
    // The template is only a pattern for copies and stays hidden; this is why every copy is
    // switched on explicitly.
    templ->Node()->SetActive(false);
    if (bReset) CheckSecretListPair();
    CMainRole* role = SecretRole();
    for (std::size_t i = 0; i < m_lstSecretPair.size(); ++i) {
        const SecretRowPtr& row = m_lstSecretPair[i];
        // The record is looked up on every draw and not stored with the row, so a plain redraw
        // already shows a changed level.
        const CSecretActiveInfo* info =
            role != nullptr && row->m_nID > 0 ? role->GetSecretActiveInfo(row->m_nID) : nullptr;
        // Cells are kept between draws and matched to rows by index. A new one is made only past
        // the end of the pool or where the old node is gone, and in the latter case it takes over
        // the same slot so the indexes stay aligned.
        if (i >= m_lstSecretObj.size() || m_lstSecretObj[i].Get() == nullptr) {
            stage::SceneNode* cell = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (cell == nullptr) return;
            cell->SetActive(true);
            SecretCtrlOn<SecretLvUpCtrl>(cell);
            // Registered once, when the cell is created; a reused cell already has its handler.
            RegisterSecretLvUpOnButtonClick(cell);
            if (i < m_lstSecretObj.size())
                m_lstSecretObj[i] = cell->Ref();
            else
                m_lstSecretObj.push_back(cell->Ref());
        }
        stage::SceneNode* cell = m_lstSecretObj[i].Get();
        cell->SetActive(true);
        bool bSelect = false;
        // True only until the first cell has been taken, so at most one cell becomes selected this
        // way.
        if (m_pSelSecretCtrl.Get() == nullptr) {
            m_pSelSecretCtrl = cell->Ref();
            bSelect = true;
        } else if (bMarkSelected && m_pSelSecretCtrl.Get() == cell) {
            bSelect = true;
        }
        SecretLvUpCtrl* ctrl = SecretCtrlOn<SecretLvUpCtrl>(cell);
        // A secret with a record is drawn with its progress, one without from its table row alone.
        if (info != nullptr)
            ctrl->InitData(info, bSelect, true, false, bHint);
        else
            ctrl->InitDataPair(row.get(), bSelect, false, bHint);
    }
    // Surplus cells are hidden and not destroyed: with 12 cells and 9 rows, indexes 9 to 11 go
    // dark and can be used again by a longer list.
    for (std::size_t i = m_lstSecretPair.size(); i < m_lstSecretObj.size(); ++i)
        herocell::Show(m_lstSecretObj[i].Get(), false);
    // Laid out last, after the cells for this draw have been shown or hidden.
    grid->Reposition();
    if (bReset && !bKeep) SecretScrollToStart(grid);
}

void SkillSecretLogic::SetWarmVisable(bool bShow) {
    SkillSecretUI* ui = GetUI();
    stage::TextLabel* label = ui != nullptr ? ui->GetLabel_SecretWarmObject() : nullptr;
    if (label == nullptr) return;
    if (bShow) {
        label->SetText(SecretString(m_eCurShowType == eSecretShow_Gem ? eEnumType_SecretGemWarm
                                                                       : eEnumType_SecretLvUpWarm));
        // A missing table text hides the label instead of showing it blank.
        bShow = !label->Text().empty();
    }
    label->Node()->SetActive(bShow);
}

void SkillSecretLogic::RefreshLevelUpDetail(bool bReset) {
    SkillSecretUI* ui = GetUI();
    if (ui == nullptr) return;
    SecretLvUpCtrl* detail = SecretCtrlOn<SecretLvUpCtrl>(ui->GetSelectSecretCtrlObject());
    SecretLvUpCtrl* selected = SelectedCell();
    std::int32_t nID = 0;
    // The detail is taken from the selected cell. Its record wins; without one the cell's secret
    // id leads to the table row, and without a selection the id stays 0 and the detail is cleared.
    const CSecretActiveInfo* info = selected != nullptr ? selected->GetSecretActiveInfo() : nullptr;
    if (info != nullptr) {
        nID = info->GetSecretID();
        if (detail != nullptr) detail->InitData(info, false, true, false, true);
    } else if (selected != nullptr) {
        nID = selected->GetSecretID();
        const SecretRowPtr row = SecretRowOf(nID);
        if (detail != nullptr && row) detail->InitDataPair(row.get(), false, false, true);
    } else if (detail != nullptr) {
        detail->ClearData(false);
    }
    // Looked up once more for both branches; a null row empties the three texts below.
    const SecretRowPtr row = SecretRowOf(nID);
    const std::int32_t nLevel = info != nullptr ? info->GetLevel() : 0;
    const bool bActive = info != nullptr && info->GetActive();
    const bool bMax = row && row->IsMaxLevel(nLevel);
    herocell::SetText(ui->GetLabel_NormalProObject(), row ? row->GetSecretProDesc(nLevel, false, true) : std::string());
    herocell::SetText(ui->GetLabel_SpeProObject(), row ? row->GetSecretExtraProDesc(nLevel, false, true) : std::string());
    herocell::SetText(ui->GetLabel_SpeEffDescObject(), row ? row->GetSecretDesc(nLevel) : std::string());
    if (bReset) SecretScrollToStart(ui->GetLabel_SpeEffDescObject());
    const std::int32_t page = m_eCurShowType;
    // Tests the step out of level 0, which is the activation, whatever level the secret has.
    const bool bCanActivate = SkillLogicCommon::IsCanLvUpSecret(nID, 0);
    // On the gem page the warning means that the secret is not active. On the level-up page it
    // marks a secret at level 0 whose copies do not suffice.
    SetWarmVisable((page == eSecretShow_Gem && !bActive) ||
                   (page == eSecretShow_LvUp && nID > 0 && nLevel == 0 && !bMax && !bCanActivate));
    herocell::Show(ui->GetButton_SecretGemObject(), bActive && page == eSecretShow_Gem);
    // At level 0 the button needs enough copies, so it and the warning replace each other. From
    // level 1 on it shows regardless of copies, and the level-up screen reports how many are
    // missing.
    herocell::Show(ui->GetButton_SecretLvupObject(),
               page == eSecretShow_LvUp && !bMax && (nLevel != 0 || bCanActivate));
    herocell::Show(ui->GetLabel_SecretMaxLvWarmObject(), bMax && page == eSecretShow_LvUp);
}

void SkillSecretLogic::RefreshBagInfo(bool bReset) {
    SkillSecretUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_SecretBagObject() : nullptr;
    stage::PushButton* templ = ui != nullptr ? ui->GetSecretItemObject() : nullptr;
    if (grid == nullptr || templ == nullptr) return;
    templ->Node()->SetActive(false);
    CMainRole* role = SecretRole();
    std::vector<CSkillSecret*> held = role != nullptr ? role->GetSkillSecretList() : std::vector<CSkillSecret*>{};
    // Nulls have to go before the sort, because the comparison dereferences both sides.
    held.erase(std::remove(held.begin(), held.end(), nullptr), held.end());
    stage::ListSort(held, [](const CSkillSecret* a, const CSkillSecret* b) { return LogicCommon::SortSkillSecret(*a, *b); });
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The same pooling as in RefreshList: reuse by index, refill a slot whose node is gone,
        // otherwise append.
        if (i >= m_lstSecretBagObj.size() || m_lstSecretBagObj[i].Get() == nullptr) {
            stage::SceneNode* cell = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (cell == nullptr) return;
            cell->SetActive(true);
            SecretCtrlOn<SecretItemCtrl>(cell);
            RegisterSceterItemOnButtonClick(cell);
            if (i < m_lstSecretBagObj.size())
                m_lstSecretBagObj[i] = cell->Ref();
            else
                m_lstSecretBagObj.push_back(cell->Ref());
        }
        stage::SceneNode* cell = m_lstSecretBagObj[i].Get();
        cell->SetActive(true);
        // The mark is set once, on the first cell drawn, and never moves.
        bool bMark = false;
        if (m_pSelSecretItemCtrl.Get() == nullptr) {
            m_pSelSecretItemCtrl = cell->Ref();
            bMark = true;
        }
        // The cells take the held entries in sorted order on every draw, so after a change in the
        // bag a cell may stand for another secret.
        SecretCtrlOn<SecretItemCtrl>(cell)->InitData(held[i], bMark);
    }
    if (stage::TextLabel* empty = ui->GetLabel_NoItemInBagObject()) {
        // Set in both directions, so the message disappears again once a secret is in the bag.
        empty->Node()->SetActive(held.empty());
        if (held.empty()) empty->SetText(SecretString(eEnumType_NoSecretInBag));
    }
    for (std::size_t i = held.size(); i < m_lstSecretBagObj.size(); ++i) herocell::Show(m_lstSecretBagObj[i].Get(), false);
    grid->Reposition();
    if (bReset) SecretScrollToStart(grid);
}

// Resolves the hero and skill chosen in HeroData. The hero can be set while the skill is null, for
// instance when no skill is picked, so callers that send a request check both.
SkillSecretLogic::Selected SkillSecretLogic::SelectedSkill() {
    Selected out;
    HeroData& data = HeroData::GetInstance();
    if (data.SelOnlyID() <= 0) return out;
    out.hero = GameHeroMgr::Instance().FindHero(data.SelOnlyID(), true);
    if (!out.hero || data.m_nCurSelSkillID <= 0) return out;
    out.skill = out.hero->GetSkillByID(data.m_nCurSelSkillID);
    return out;
}

void SkillSecretLogic::RefreshDelSecretDetail(bool bReset) {
    SkillSecretUI* ui = GetUI();
    if (ui == nullptr) return;
    SecretLvUpCtrl* cell = SecretCtrlOn<SecretLvUpCtrl>(SecretNode(ui->GetSelectGemSecretCtrlObject()));
    const Selected sel = SelectedSkill();
    CMainRole* role = SecretRole();
    const std::int32_t nSecretID = sel.skill != nullptr ? sel.skill->GetSecretID() : 0;
    const CSecretActiveInfo* info = nSecretID > 0 && role != nullptr ? role->GetSecretActiveInfo(nSecretID) : nullptr;
    // Nothing is fitted to the skill, as after the secret has been taken off. The page is changed
    // before the nested Refresh, which therefore draws the gem page and does not come back here.
    if (info == nullptr) {
        m_eCurShowType = eSecretShow_Gem;
        Refresh(true);
        return;
    }
    if (cell != nullptr) cell->InitData(info, false, true, false, true);
    const SecretRowPtr row = SecretRowOf(nSecretID);
    const std::int32_t nLevel = info->GetLevel();
    herocell::SetText(ui->GetLabel_GemNormalProObject(), row ? row->GetSecretProDesc(nLevel, false, true) : std::string());
    herocell::SetText(ui->GetLabel_GemSpeProObject(), row ? row->GetSecretExtraProDesc(nLevel, false, true) : std::string());
    herocell::SetText(ui->GetLabel_GemSpeEffDescObject(), row ? row->GetSecretDesc(nLevel) : std::string());
    if (bReset) SecretScrollToStart(ui->GetLabel_GemSpeEffDescObject());
}

// ---- fitting and taking off

void SkillSecretLogic::SkillTypes(const CCharSkill& skill, std::int32_t& nType, std::int32_t& nChildType) {
    nType = 0;
    nChildType = 0;
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(skill.GetSkillID())) {
        if (const CCustomSkill* custom = customs.GetCustomSkill(skill.GetSkillID())) {
            nType = custom->nSkillType;
            nChildType = custom->nChildType;
        }
        // Returns even when the custom skill has no record, so an id in the custom range is never
        // looked up in the skill table.
        return;
    }
    if (const auto row = hero_rows::SkillRow(skill.GetSkillID())) {
        nType = static_cast<std::int32_t>(CSkillTable::GetType(row->m_strType));
        nChildType = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
    }
}

// A custom skill's name is escaped so that markup characters in it appear as plain text; a table
// name is used as it is. An unknown skill gives an empty name.
std::string SkillSecretLogic::SkillName(const CCharSkill& skill) {
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(skill.GetSkillID())) {
        const CCustomSkill* custom = customs.GetCustomSkill(skill.GetSkillID());
        return custom != nullptr ? stage::Markup::Escape(custom->strSkillName.Value()) : std::string();
    }
    const auto row = hero_rows::SkillRow(skill.GetSkillID());
    return row ? row->GetSkillName() : std::string();
}

// The checks run from the secret to the target: it must have a record, be active and not yet be
// fitted, then the hero, skill and row must exist, and last the types must agree. The first
// failure ends the method, so the player sees at most one tip.
void SkillSecretLogic::StartReqSecretGem() {
    SecretLvUpCtrl* selected = SelectedCell();
    const CSecretActiveInfo* info = selected != nullptr ? selected->GetSecretActiveInfo() : nullptr;
    if (info == nullptr || info->GetSecretID() < 1) return;
    if (!info->GetActive()) {
        resulttips::Show(eEnumType_NoActiveSecret);
        return;
    }
    // An only id of 1 or more means that some skill already carries this secret; it has to be
    // taken off there first.
    if (info->GetSkilOnlyID() >= 1) {
        resulttips::Show(eEnumType_SecretGemAready);
        return;
    }
    const Selected sel = SelectedSkill();
    const SecretRowPtr row = SecretRowOf(info->GetSecretID());
    if (!sel.hero || sel.skill == nullptr || !row) return;
    const std::int32_t nSecretType = SecretTypeOf(*row);
    std::int32_t nSkillType = 0;
    std::int32_t nChildType = 0;
    SkillTypes(*sel.skill, nSkillType, nChildType);
    // Types 2 and 3 are matched by skill type alone; only type 1 looks at the child type as well.
    bool bFits = (nSecretType == 3 && nSkillType == eType_ShenFa) || (nSecretType == 2 && nSkillType == eType_XinFa);
    if (nSecretType == 1 && nSkillType == eType_WaiGong) {
        const auto nSecretChild = static_cast<std::int32_t>(CSkillSecretTable::GetChildType(row->m_strChildType));
        // A child type outside 1 to 4 places no limit on the skill. With child type 3 only a skill
        // whose own child type GetSecretChildType maps to 3 will do, while 0 fits every
        // eType_WaiGong skill.
        bFits = nSecretChild < 1 || nSecretChild > 4 || nSecretChild == CSkillSecretTable::GetSecretChildType(nChildType);
    }
    if (!bFits) {
        resulttips::Show(eEnumType_SkillTypeNoSameSecret);
        return;
    }
    SkillSecretNet::Instance().ReqSecretGem(info->GetSecretID(), sel.hero->OnlyID(), sel.skill->GetSkillID());
}

void SkillSecretLogic::StartReqDelSecretGem() {
    const Selected sel = SelectedSkill();
    if (!sel.hero || sel.skill == nullptr) return;
    if (sel.skill->GetSecretID() > 0) {
        // The same request as for fitting: a secret id of 0 means take off what the skill carries.
        SkillSecretNet::Instance().ReqSecretGem(0, sel.hero->OnlyID(), sel.skill->GetSkillID());
        return;
    }
    SecretFormatTip(eEnumType_SkillNoSecret, SkillName(*sel.skill));
}

// ---- deleting the maxed copies

void SkillSecretLogic::StartReqSelAllMaxSecretFromBag() {
    CMainRole* role = SecretRole();
    // Without a role or a bag nothing happens; an existing but empty bag gets its own tip below.
    if (role == nullptr || role->GetSkillSecretBag() == nullptr) return;
    const std::vector<CSkillSecret*> held = role->GetSkillSecretList();
    if (held.empty()) {
        resulttips::Show(eEnumType_NoSecretInBagWarm);
        return;
    }
    // Only finds out whether there is something to delete. A copy counts when its secret has a
    // record at the maximum level; a secret without a record is not at its maximum. The search
    // stops at the first match.
    const bool bAnyMax = std::any_of(held.begin(), held.end(), [role](const CSkillSecret* s) {
        if (s == nullptr || s->GetSkillSecretID() < 1 || s->GetCount() < 1) return false;
        const CSecretActiveInfo* info = role->GetSecretActiveInfo(s->GetSkillSecretID());
        const SecretRowPtr row = SecretRowOf(s->GetSkillSecretID());
        return info != nullptr && row && row->IsMaxLevel(info->GetLevel());
    });
    if (!bAnyMax) {
        resulttips::Show(eEnumType_NoMaxSecretInBagWarm);
        return;
    }
    // Nothing is sent until the player answers; the answer arrives in SelAllMaxSecretFromCallBack.
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(SecretString(eEnumType_WarmAlarm), SecretString(eEnumType_IsDelAllMaxSecretWarm),
                  [this](bool bYes) { SelAllMaxSecretFromCallBack(bYes); }, eTypeYesNo);
}

void SkillSecretLogic::SelAllMaxSecretFromCallBack(bool bYesPress) {
    if (!bYesPress) return;
    // The request carries no ids, so the choice of copies is not made from the list checked before
    // the question.
    SkillSecretNet::Instance().ReqDeleteAllMaxSecretBag();
    // Stops a repeated request until the screen is next shown or the button is enabled from
    // elsewhere.
    SetDeleteBtnEnable(false);
}

// ---- entry from the hero detail screen

void SkillSecretLogic::ShowSecretGem() {
    HeroData& data = HeroData::GetInstance();
    if (data.SelOnlyID() < 1 || data.m_nCurSelSkillID < 1) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(data.SelOnlyID(), true);
    if (!hero) return;
    const std::int32_t nOpenLevel = CommonXML::Instance().m_nOpenSecretTenConLv;
    // The limit itself is enough: with a limit of 30, a hero of level 29 gets the tip and one of
    // level 30 goes on.
    if (hero->GetLevel() < nOpenLevel) {
        SecretFormatTip(eEnumType_SecretGenOpenLevel, std::to_string(nOpenLevel));
        return;
    }
    const CCharSkill* skill = hero->GetSkillByID(data.m_nCurSelSkillID);
    if (skill == nullptr) return;
    // A skill without a secret opens the page for fitting one, a skill that carries one opens the
    // page for taking it off.
    m_eCurShowType = skill->GetSecretID() < 1 ? eSecretShow_Gem : eSecretShow_DelGem;
    if (Logic::FindLogicModule(eUI_SkillSecret) == nullptr) return;
    // The list opens on the type that suits the hero's current skill page; a page with no matching
    // secret type leaves the last choice in place.
    if (const std::int32_t nType = SecretTypeOfSkillPage(data.m_eCurSelSkillType); nType != 0)
        m_eSecretSkillType = nType;
    // Comes last because showing draws at once with the page and type set above.
    SetVisible(true);
}
