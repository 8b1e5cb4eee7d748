/*
 * Runs the pet screen: the grid of pet cells, the selected pet's details and model, and the
 * buttons that act on it. The shared PetData holds the selection and the hero the screen was
 * opened from, and those ids decide which pets are listed and which buttons show. A refresh draws
 * the list first, because that step may choose a selection, then the details, then the buttons.
 * The Try methods check the selection and lead to a request without changing the pet's record; the
 * Ack methods write the outcome into the record or the hero and update the screen.
 */
#include "Tervalo/Pets/PetLogic.h"

#include <cstdio>
#include <set>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/Pets/PetPromoteLogic.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CExp_PetTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"

namespace {

constexpr auto PetNodeOf = &WidgetNodes::NodeOf;

// Null both when the table is not there and when it has no such pet, so callers test one result.
std::shared_ptr<const CPetPair> PetRowOf(std::int32_t nPetID) {
    const std::shared_ptr<CPetTable>& table = CPetTable::Instance();
    return table ? table->GetPetPair(nPetID) : nullptr;
}

// nValue is a grade: the attribute lines pass the pet's basis, the fetter lines its blood, and
// both look in the same table.
std::shared_ptr<const CPet_PromotePair> PromoteRowOf(std::int32_t nQuality, std::int32_t nValue) {
    const std::shared_ptr<CPet_PromoteTable>& table = CPet_PromoteTable::Instance();
    return table ? table->GetPairByQuality(nQuality, nValue) : nullptr;
}

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void ShowWidget(const stage::NodeComponent* widget, bool bShow) { WidgetNodes::SetActive(PetNodeOf(widget), bShow); }

void PetTip(const std::string& text) { LogicCommon::ShowTips(text); }

// The list cells of one kind of line, reused by position; surplus hidden.
template <class Fill>
void FillLines(std::vector<stage::NodeRef>& cells, stage::SceneNode& parent, stage::SceneNode& pattern,
               const stage::OrderedMap<std::int32_t, std::int32_t>& pairs, Fill fill) {
    std::size_t n = 0;
    for (const auto& [index, value] : pairs) {
        // The n-th pair takes the n-th cell, made from the pattern when the pool is too short. The
        // control is added only where the node lacks one, so a reused cell keeps its bound labels.
        stage::SceneNode* cell = worldmapscreens::PooledCopy(cells, n++, parent, pattern, [](stage::SceneNode& node) {
            if (node.GetComponent<Pet_AttrInfoCtrl>() == nullptr) node.AddComponent<Pet_AttrInfoCtrl>();
        });
        Pet_AttrInfoCtrl* ctrl = cell != nullptr ? cell->GetComponent<Pet_AttrInfoCtrl>() : nullptr;
        if (ctrl != nullptr) fill(*ctrl, index, value);
    }
    // n now counts the pairs, so cells left over from a pet with more lines are hidden and stay in
    // the pool for the next one.
    worldmapscreens::HideFrom(cells, n);
}

void DestroyLines(std::vector<stage::NodeRef>& cells) {
    for (stage::NodeRef& cell : cells) {
        // A reference may outlive its node, so it is resolved first and a dead one is skipped. The
        // vector is cleared afterwards so that the next fill starts from new copies.
        if (stage::SceneNode* node = cell.Get()) stage::World::GetInstance().Destroy(node);
    }
    cells.clear();
}

template <class Layout>
void Lay(Layout* layout) {
    if (layout != nullptr) layout->Reposition();
}

}  // namespace

void PetLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    // The two line templates are hidden, since they serve as patterns to copy and would otherwise
    // show as lines of their own. This comes after InitData, which attaches the view.
    WidgetNodes::SetActive(v->GetPet_AttrInfoObject(), false);
    WidgetNodes::SetActive(v->GetPet_FetterInfoObject(), false);
}

void PetLogic::InitData() {
    // The redraw call is registered before the root is looked up, so it exists even when the rest
    // of the setup stops early. It uses a plain refresh, which keeps the collected list, the
    // scroll position and the model.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* pet = dynamic_cast<PetLogic*>(logic)) pet->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // The view is attached once here; the other methods fetch it through this reference and return
    // or skip their drawing when it is gone.
    m_PetUI = stage::ComponentRef<PetUI>(PetUI::Attach(*root));
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {PetNodeOf(v->GetButton_HelpObject()), [this](stage::SceneNode*) { ShowHelp(); }},
        {PetNodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { CloseScreen(); }},
        {PetNodeOf(v->GetButton_AddExpObject()), [this](stage::SceneNode*) { ShowPromote(ePST_LvUp); }},
        {PetNodeOf(v->GetButton_AddBasisObject()), [this](stage::SceneNode*) { ShowPromote(ePST_Basis); }},
        {PetNodeOf(v->GetButton_AddBloodObject()), [this](stage::SceneNode*) { ShowPromote(ePST_Blood); }},
        {PetNodeOf(v->GetButton_DeleteObject()), [this](stage::SceneNode*) { TryDeletePet(); }},
        {PetNodeOf(v->GetButton_BattleObject()), [this](stage::SceneNode*) { TryBattle(); }},
        {PetNodeOf(v->GetButton_UnBattleObject()), [this](stage::SceneNode*) { TryUnBattle(); }},
        {PetNodeOf(v->GetButton_LockObject()), [this](stage::SceneNode*) { TryLockPet(); }},
        {PetNodeOf(v->GetPetHeadInfoObject()), [](stage::SceneNode*) {}},
    });
    ShowWidget(v->GetPetHeadInfoObject(), false);
}

// The main light setting follows the screen's visibility in both directions, which is why it is
// set before the early return for hiding. Showing runs a full refresh, so ids such as the hero's
// must already be in PetData by then.
void PetLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    if (!bShow) return;
    Refresh(true);
    LogicCommon& common = LogicCommon::Instance();
    if (const PetUI* v = m_PetUI.Get(); v != nullptr && common.IsNeedCheckBtnPos()) {
        common.UpdatePlatShowPosY(PetNodeOf(v->GetButton_CloseObject()), true, false);
    }
}

// The order matters: the list may select its first pet, and the details and buttons read that
// selection. bReset also collects the pets again, rebuilds the model and returns the scroll view
// to its start.
void PetLogic::Refresh(bool bReset) {
    RefreshPetList(bReset);
    RefreshSelPetInfo(bReset);
    RefreshCom();
}

void PetLogic::SetFromHeroShow(std::int64_t lHeroOnlyID) {
    // The hero id is stored before the screen is shown, because the refresh inside SetVisible
    // builds the list from it. If the screen is already showing, the id is the only thing that
    // changes here.
    PetData::Instance().FromHeroOnlyID(lHeroOnlyID);
    if (IsShow()) return;
    for (eAllUIs ui : {eUI_HeroDetail, eUI_Hero}) {
        if (Logic* screen = Logic::FindLogicModule(ui)) screen->SetVisible(false);
    }
    SetVisible(true);
}

void PetLogic::Clear() {
    // PetData's own Clear leaves the opening hero in place, so that id is reset separately.
    PetData::Instance().FromHeroOnlyID(0);
    PetData::Instance().Clear();
}

void PetLogic::CloseScreen() {
    SetVisible(false);
    // The destination depends on the opening hero, so it is chosen before Clear wipes that id. An
    // opening hero leads back to the hero screen even in the probe state; without one, the probe
    // state leads to its own main screen and everything else to the game's.
    eAllUIs to = eUI_GameMain;
    if (PetData::Instance().FromHeroOnlyID() != 0) {
        to = eUI_Hero;
    } else if (GameState::GetInstance().IsProbeState()) {
        to = eUI_MainProbe;
    }
    worldmapscreens::ChangeTo(eUI_Pet, to);
    Clear();
}

void PetLogic::CheckResetPetList() {
    m_lstAllPet.clear();
    const PetData& data = PetData::Instance();
    const std::int64_t hero = data.FromHeroOnlyID();
    // Hero 0 means the screen was not opened from a hero, and the pets of the whole roster come
    // first. Otherwise just that hero's carried pet is put in front, if there is one. The pack's
    // pets follow in both cases, in the order PetData sorted them.
    if (hero == 0) {
        m_lstAllPet = data.GetAllHeroPet();
    } else if (PetData::Entry carried = data.GetHeroPet(hero)) {
        m_lstAllPet.push_back(std::move(carried));
    }
    for (PetData::Entry& entry : data.GetAllBagPet()) m_lstAllPet.push_back(std::move(entry));
}

// Null covers an id without a cell, a cell whose node is gone, and a node without the control. Id
// 0, meaning no selection, normally finds no cell and needs no test by the caller.
PetHeadInfoCtrl* PetLogic::CellOf(std::int64_t lPetOnlyID) const {
    const stage::NodeRef* cell = m_mapShowPet.Find(lPetOnlyID);
    stage::SceneNode* node = cell != nullptr ? cell->Get() : nullptr;
    return node != nullptr ? node->GetComponent<PetHeadInfoCtrl>() : nullptr;
}

void PetLogic::ClearAllPetList() {
    const PetUI* v = m_PetUI.Get();
    if (v != nullptr) Lay(v->GetGrid_PetLstObject());
    for (const auto& [id, cell] : m_mapShowPet) {
        if (stage::SceneNode* node = cell.Get()) stage::World::GetInstance().Destroy(node);
    }
    m_mapShowPet.Clear();
    // With no pets left the selection is dropped too, so the details and buttons drawn next find
    // no pet. The opening hero is kept.
    PetData::Instance().Clear();
}

void PetLogic::RefreshPetList(bool bReset) {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* pattern = PetNodeOf(v->GetPetHeadInfoObject());
    WidgetNodes::SetActive(pattern, false);
    stage::GridLayout* grid = v->GetGrid_PetLstObject();
    if (grid == nullptr || grid->Node() == nullptr) return;
    // Only a reset collects the pets again. A plain refresh redraws the entries gathered last
    // time, which point at the live records and so show new levels or lock marks.
    if (bReset) CheckResetPetList();
    if (m_lstAllPet.empty()) {
        ClearAllPetList();
        return;
    }
    // Starts with the ids of all present cells and loses each one the list still needs; what
    // remains at the end is surplus. With cells 5 and 7 and a list of 7 and 9, cell 7 is refilled,
    // 9 is created and 5 is destroyed.
    std::set<std::int64_t> noted;
    for (const auto& [id, cell] : m_mapShowPet) noted.insert(id);
    bool bSelectFirst = false;
    PetData& data = PetData::Instance();
    for (const PetData::Entry& entry : m_lstAllPet) {
        if (!entry) continue;
        // No selection yet: the first cell is selected after the loop, once the cells are complete
        // and in list order.
        if (data.SelPetOnlyID() == 0) bSelectFirst = true;
        if (PetHeadInfoCtrl* kept = CellOf(entry->lPetOnlyID)) {
            noted.erase(entry->lPetOnlyID);
            kept->InitPetData(entry.get(), entry->lPetOnlyID == data.SelPetOnlyID());
            continue;
        }
        if (pattern == nullptr) continue;
        stage::SceneNode* node = stage::World::GetInstance().AddChild(grid->Node(), *pattern);
        if (node == nullptr) continue;
        // The node is named after the pet's id, and ResetShowInfo renames it when the cell is
        // given another pet.
        node->SetName(stage::IntegerToString(entry->lPetOnlyID));
        node->SetActive(true);
        PetHeadInfoCtrl* head = node->GetComponent<PetHeadInfoCtrl>();
        if (head == nullptr) head = node->AddComponent<PetHeadInfoCtrl>();
        head->InitPetData(entry.get(), false);
        // The frame button is a component of the cell's own node, so both choices name the same
        // object. The click handler depends on that, since it looks for the head control on the
        // node it receives.
        RegisterButtons({{head->GetPetHeadInfoBtnObj() != nullptr ? head->GetPetHeadInfoBtnObj() : node,
                          [this](stage::SceneNode* o) { Click_PetHeadInfoOnClick(o); }}});
        m_mapShowPet.Set(std::int64_t{entry->lPetOnlyID}, node->Ref());
    }
    // Walks the separate id set, so entries can be removed from the map without disturbing a loop
    // over it.
    for (std::int64_t id : noted) {
        if (const stage::NodeRef* cell = m_mapShowPet.Find(id); cell != nullptr && cell->Get() != nullptr) {
            stage::World::GetInstance().Destroy(cell->Get());
        }
        m_mapShowPet.Remove(id);
    }
    grid->Reposition();
    // Runs before the automatic selection, so that the first cell already holds the first pet of
    // the list.
    ResetShowInfo();
    if (bSelectFirst) {
        for (const auto& [id, cell] : m_mapShowPet) {
            // Goes through the click handler so that the selection ids, the mark, the details and
            // the buttons change just as they do for a player's click.
            Click_PetHeadInfoOnClick(cell.Get());
            break;
        }
    }
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Gives the cells the list's order by changing their contents, not by moving nodes. If the map
// yields cells for A and B while the list has B then A, the first cell is refilled with B and the
// second with A, and the new map is filled in that order.
void PetLogic::ResetShowInfo() {
    // This test also guards the index below, which advances once per cell. A null entry or a
    // repeated id yields fewer cells than entries, and then the cells are left as they are.
    if (m_mapShowPet.Count() != static_cast<std::int32_t>(m_lstAllPet.size())) return;
    const std::int64_t sel = PetData::Instance().SelPetOnlyID();
    stage::OrderedMap<std::int64_t, stage::NodeRef> rebound;
    std::size_t n = 0;
    for (const auto& [id, cell] : m_mapShowPet) {
        const PetData::Entry& entry = m_lstAllPet[n++];
        stage::SceneNode* node = cell.Get();
        PetHeadInfoCtrl* head = node != nullptr ? node->GetComponent<PetHeadInfoCtrl>() : nullptr;
        if (entry && head != nullptr && head->GetPetOnlyID() != entry->lPetOnlyID) {
            head->InitPetData(entry.get(), entry->lPetOnlyID == sel);
            node->SetName(stage::IntegerToString(entry->lPetOnlyID));
        }
        // The map is rebuilt under the new ids, because the old keys would lead CellOf to a cell
        // that now shows another pet.
        if (entry) rebound.Set(std::int64_t{entry->lPetOnlyID}, stage::NodeRef(cell));
    }
    m_mapShowPet = std::move(rebound);
}

void PetLogic::Click_PetHeadInfoOnClick(stage::SceneNode* cell) {
    PetHeadInfoCtrl* head = cell != nullptr ? cell->GetComponent<PetHeadInfoCtrl>() : nullptr;
    if (head == nullptr) return;
    PetData& data = PetData::Instance();
    // The old mark is removed before the selection changes, since the old cell is found through
    // the stored id. Clicking the selected cell again clears its mark here and sets it again
    // below.
    if (PetHeadInfoCtrl* before = CellOf(data.SelPetOnlyID())) before->SetSeletePic(false);
    data.SelPetOnlyID(head->m_lPetOnlyID);
    // The master id is stored with the pet id because lookups need both: a hero id above 0 leads
    // to that hero's carried pet, and 0 to the pack.
    data.SelPetMasterOnlyID(head->m_lHeroOnlyID);
    head->SetSeletePic(true);
    RefreshSelPetInfo(true);
    RefreshCom();
}

// Resolves the selection anew at each call, so callers must be ready for null when the pet has
// gone since it was selected.
PetData::Entry PetLogic::SelectedEntry() const {
    const PetData& data = PetData::Instance();
    return data.GetSelectPet(data.SelPetMasterOnlyID(), data.SelPetOnlyID());
}

// Gives the progress with two decimals in brackets: 25 of 200 becomes 0.125, then 12.5, then
// "(12.50%)". A need of 0 gives "(0.00%)". Nothing is capped, so experience above the need prints
// more than 100.
std::string PetLogic::ExpPercentText(std::int64_t nExp, std::int64_t lNeedExp) {
    // A need of 0 or less counts as no row: no infinity or NaN is printed.
    float fPercent = 0.0f;
    if (lNeedExp > 0) {
        fPercent = static_cast<float>(nExp) / static_cast<float>(lNeedExp);
        fPercent = fPercent * 100.0f;
    }
    std::string text = "(";
    stage::AppendFormattedFloat(text, fPercent, "F2");
    return text + "%)";
}

void PetLogic::ClearPetInfo() {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    ShowWidget(v->GetSprite_BattleObject(), false);
    for (stage::TextLabel* label : {v->GetLabel_NameObject(), v->GetLabel_MasterObject(), v->GetLabel_KindObject(),
                                    v->GetLabel_SexObject(), v->GetLabel_LevelObject(), v->GetLabel_ExpObject(),
                                    v->GetLabel_BasisObject(), v->GetLabel_BloodObject(), v->GetLabel_DesObject()}) {
        SetLabel(label, std::string());
    }
    WidgetNodes::SetActive(v->GetPetModelInfoObject(), false);
}

void PetLogic::RefreshSelPetInfo(bool bReset) {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    const PetData::Entry entry = SelectedEntry();
    const CPetInfo* pet = entry ? entry->pPet.get() : nullptr;
    const std::shared_ptr<const CPetPair> row = pet != nullptr ? PetRowOf(pet->GetPetID()) : nullptr;
    // A missing pet and a pet without a table row end here alike, with the labels emptied and the
    // model hidden.
    if (!row) {
        ClearPetInfo();
        return;
    }
    const std::int64_t master = PetData::Instance().SelPetMasterOnlyID();
    // Master ids below 1 mean that no hero carries the pet. The battle mark and the master's name
    // both depend on the hero being found, so they appear or vanish together.
    const std::shared_ptr<CHero> hero = master >= 1 ? GameHeroMgr::GetInstance().FindHero(master, false) : nullptr;
    ShowWidget(v->GetSprite_BattleObject(), hero != nullptr);
    SetLabel(v->GetLabel_NameObject(), row->m_strName);
    SetLabel(v->GetLabel_MasterObject(), hero ? HeroLogicCommon::GetHeroColorName(hero->ID(), hero->GetQuality()) : "");
    SetLabel(v->GetLabel_KindObject(), row->m_strPetDesc);
    SetLabel(v->GetLabel_DesObject(), row->strDesc());
    // The value 1 selects the second text, and every other value the first.
    SetLabel(v->GetLabel_SexObject(), LogicCommon::TableString(pet->bySex == 1 ? eEnumType_PetSex2 : eEnumType_PetSex1));
    SetLabel(v->GetLabel_LevelObject(), stage::IntegerToString(pet->GetLevel()));
    SetLabel(v->GetLabel_BasisObject(), stage::IntegerToString(pet->GetBasis()));
    SetLabel(v->GetLabel_BloodObject(), stage::IntegerToString(pet->GetBlood()));
    // At the top level there is no next step to measure, so the label is emptied instead of
    // showing a percentage.
    if (PetData::GetPetLevelIsMax(entry)) {
        SetLabel(v->GetLabel_ExpObject(), std::string());
    } else {
        const std::shared_ptr<CExp_PetTable>& table = CExp_PetTable::Instance();
        // The need is read from the row of the next level: a pet at level 4 is measured against
        // row 5. Without that row the need is 0 and the text shows zero percent.
        const auto next = table ? table->GetExp_PetPair(pet->GetLevel() + 1) : nullptr;
        SetLabel(v->GetLabel_ExpObject(), ExpPercentText(pet->GetExp(), next ? next->m_lNeedExp : 0));
    }
    RefreshAttr(pet);
    RefreshFetter(pet);
    // The model is rebuilt on a reset or a new selection. A plain refresh leaves it alone, so its
    // present angle is kept while the labels change.
    if (bReset) {
        WidgetNodes::SetActive(v->GetPetModelInfoObject(), true);
        ShowPetModel(row.get());
    }
}

void PetLogic::ShowPetModel(const CPetPair* row) {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    PetData& data = PetData::Instance();
    data.ShowPetPhotoModel(PetNodeOf(v->GetSprite_PetPicBgObject()), PetNodeOf(v->GetSprite_PetEffObject()), row);
    // The angle is reset after the model is set up, so a newly shown pet does not keep the turn
    // given to the one before.
    data.ResetPhotoModelAngle();
}

namespace {

// One of the two line lists: the pet row's pairs under the layout, each line
// filled from its pair; with any of pet, template, layout, pet row or
// promotion row missing, the lines are destroyed.
template <class Layout, class Pairs, class Promote, class Fill>
void RefreshLines(std::vector<stage::NodeRef>& cells, stage::SceneNode* pattern, Layout* layout, const CPetInfo* pet,
                  Pairs pairsOf, Promote promoteOf, Fill fill) {
    const auto row = pet != nullptr ? PetRowOf(pet->GetPetID()) : nullptr;
    const auto promote = pet != nullptr ? promoteOf(*pet) : nullptr;
    if (pattern == nullptr || layout == nullptr || layout->Node() == nullptr || !row || !promote) {
        Lay(layout);
        DestroyLines(cells);
        return;
    }
    // Passing the promotion row by reference is enough, because the lines are filled before this
    // call returns and the local pointer holds the row until then.
    FillLines(cells, *layout->Node(), *pattern, pairsOf(*row),
              [&](Pet_AttrInfoCtrl& ctrl, std::int32_t index, std::int32_t value) { fill(ctrl, *promote, index, value); });
    layout->Reposition();
}

}  // namespace

void PetLogic::RefreshAttr(const CPetInfo* pet) {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    // Each line starts from the pet row's base value and is scaled by the promotion row for the
    // pet's quality and basis, together with its level. The last function uses pet without a test,
    // which holds because RefreshLines fills nothing when pet is null.
    RefreshLines(
        m_lstShowAttr, v->GetPet_AttrInfoObject(), v->GetGrid_PetAttrObject(), pet,
        [](const CPetPair& row) -> const auto& { return row.m_dicBaseAttr; },
        [](const CPetInfo& p) { return PromoteRowOf(p.GetQuality(), p.GetBasis()); },
        [pet](Pet_AttrInfoCtrl& ctrl, const CPet_PromotePair& promote, std::int32_t index, std::int32_t value) {
            ctrl.InitPetAttr(index, CPetInfo::GetBaseAttr(value, promote.m_fQualityMod, pet->GetLevel(),
                                                          promote.m_fBasisAddAttr));
        });
}

void PetLogic::RefreshFetter(const CPetInfo* pet) {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    // Built like the attribute list, but the promotion row is chosen by blood instead of basis,
    // and the pet's level plays no part in the value.
    RefreshLines(
        m_lstShowFetter, v->GetPet_FetterInfoObject(), v->GettableObject(), pet,
        [](const CPetPair& row) -> const auto& { return row.m_dicBuffAttr; },
        [](const CPetInfo& p) { return PromoteRowOf(p.GetQuality(), p.GetBlood()); },
        [](Pet_AttrInfoCtrl& ctrl, const CPet_PromotePair& promote, std::int32_t index, std::int32_t value) {
            ctrl.InitPerBuffAttr(index, CPetInfo::GetBuffAttr(value, promote.m_fBloodAddAttr));
        });
}

void PetLogic::RefreshCom() {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    const PetData& data = PetData::Instance();
    const std::int64_t sel = data.SelPetOnlyID();
    const std::int64_t hero = data.FromHeroOnlyID();
    // Deleting is offered for a pack pet on the general screen: a pet carried by a hero, or a
    // screen opened from a hero, hides the button.
    ShowWidget(v->GetButton_DeleteObject(), sel > 0 && data.SelPetMasterOnlyID() == 0 && hero == 0);
    bool bBattle = false;
    bool bUnBattle = false;
    if (hero != 0 && sel > 0) {
        // At most one of the two buttons shows. If the opening hero carries pet 12, selecting 12
        // offers taking it off and selecting 30 offers putting that one on. A hero without a pet
        // is offered the latter for any selection.
        if (const PetData::Entry carried = data.GetHeroPet(hero)) {
            bUnBattle = carried->lPetOnlyID == sel;
            bBattle = !bUnBattle;
        } else {
            bBattle = true;
        }
    }
    ShowWidget(v->GetButton_BattleObject(), bBattle);
    ShowWidget(v->GetButton_UnBattleObject(), bUnBattle);
    if (stage::CheckToggle* lock = v->GetButton_LockObject()) {
        const PetData::Entry entry = sel > 0 ? SelectedEntry() : nullptr;
        // The toggle is set from the record on every refresh, so it shows the stored lock state
        // and not the last press. With nothing selected it is off.
        lock->Set(entry && entry->pPet && entry->pPet->bLock, false);
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPetPack* pack = role ? role->GetPetBag() : nullptr;
    SetLabel(v->GetLabel_PetSizeObject(), stage::IntegerToString(pack != nullptr ? pack->GetPetCount() : 0) + "/" +
                                              stage::IntegerToString(kPackSize));
    RefreshBtnShow();
}

void PetLogic::RefreshBtnShow() {
    const PetUI* v = m_PetUI.Get();
    if (v == nullptr) return;
    const PetData& data = PetData::Instance();
    bool bExp = false;
    bool bBasis = false;
    bool bBlood = false;
    // The three promotion buttons belong to the general screen; when it was opened from a hero, or
    // nothing is selected, they all stay hidden.
    if (data.FromHeroOnlyID() == 0 && data.SelPetOnlyID() > 0) {
        const PetData::Entry entry = SelectedEntry();
        if (!entry || !entry->pPet) {
            bExp = bBasis = bBlood = true;
        } else {
            // The limit itself still counts as improvable: a grade of 9 shows the button and 10
            // hides it.
            bBasis = entry->pPet->GetBasis() <= PetData::kMaxGrade;
            bBlood = entry->pPet->GetBlood() <= PetData::kMaxGrade;
            bExp = !PetData::GetPetLevelIsMax(entry);
        }
    }
    ShowWidget(v->GetButton_AddExpObject(), bExp);
    ShowWidget(v->GetButton_AddBasisObject(), bBasis);
    ShowWidget(v->GetButton_AddBloodObject(), bBlood);
}

void PetLogic::ShowHelp() {
    if (HelpLogic* help = HelpLogic::GetInstance()) {
        help->ShowHelp(LogicCommon::TableString(eEnumType_TreasureHouseHelpTitle),
                       LogicCommon::TableString(eEnumType_PetHelpDesc));
    }
}

void PetLogic::ShowPromote(std::int32_t eType) {
    const PetData& data = PetData::Instance();
    if (data.SelPetOnlyID() <= 0) return;
    if (PetPromoteLogic* promote = PetPromoteLogic::GetInstance()) {
        // The master id goes along with the pet id, so the promotion screen can resolve the same
        // pet, carried or in the pack.
        promote->ShowPetOpeType(static_cast<ePetShowType>(eType), data.SelPetMasterOnlyID(), data.SelPetOnlyID());
    }
}

// Lists the items as name*count. Items without a table row are left out, and a null map gives an
// empty string.
std::string PetLogic::ReturnText(const stage::OrderedMap<std::int32_t, std::int32_t>* items) {
    std::string text;
    if (items == nullptr) return text;
    const std::shared_ptr<CItemTable>& table = CItemTable::Instance();
    for (const auto& [item, count] : *items) {
        const auto row = table ? table->GetItemPair(item) : nullptr;
        if (!row) continue;
        // The separator depends on the text so far and not on the position, so a skipped first
        // item leaves no separator in front.
        if (!text.empty()) text += "\xE3\x80\x81";
        text += row->GetItemName() + "*" + stage::IntegerToString(count);
    }
    return text;
}

void PetLogic::TryDeletePet() {
    const std::int64_t sel = PetData::Instance().SelPetOnlyID();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPetInfo* pet = role && sel > 0 ? role->GetPetByOnlyID(sel) : nullptr;
    if (pet == nullptr) return;
    const auto row = PetRowOf(pet->GetPetID());
    const std::shared_ptr<CExp_PetTable>& table = CExp_PetTable::Instance();
    const auto level = table ? table->GetExp_PetPair(pet->GetLevel()) : nullptr;
    // Without the row for the pet's present level there is nothing to say about what comes back,
    // so no question is asked.
    if (!row || !level) return;
    // What is given back depends on both level and quality: the level picks the row, and the
    // quality picks the item map within it.
    const std::string back = ReturnText(level->GetDelBackByQuality(pet->GetQuality()));
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    const std::string text = LogicCommon::TableString(eEnumType_TryDelPet);
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), TableText::Format(eEnumType_TryDelPet, text, row->m_strName, back),
              [this](bool bYes) { DeletePetCallBack(bYes); }, eTypeYesNo);
}

void PetLogic::DeletePetCallBack(bool bYes) {
    const std::int64_t sel = PetData::Instance().SelPetOnlyID();
    // The selection is read again when the answer arrives. It may have been cleared while the box
    // was open, and then nothing is sent.
    if (bYes && sel > 0) PetNet::ReqPetOpe(ePOT_Delete, sel, 0, 0, 0, nullptr);
}

void PetLogic::TryBattle() {
    const PetData& data = PetData::Instance();
    const std::int64_t hero = data.FromHeroOnlyID();
    const std::int64_t sel = data.SelPetOnlyID();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (hero == 0 || sel <= 0 || !role || role->GetPetByOnlyID(sel) == nullptr) return;
    const std::shared_ptr<CHero> pHero = GameHeroMgr::GetInstance().FindHero(hero, false);
    if (!pHero) return;
    const std::int32_t nOpen = CommonXML::Instance().m_sPetCfg.nOpenPetLv;
    // The hero's level must reach the configured one: with a setting of 30, a hero at 30 sends the
    // request and one at 29 gets a tip naming 30.
    if (pHero->GetLevel() >= nOpen) {
        PetNet::ReqPetOpe(ePOT_Equip, sel, hero, 0, 0, nullptr);
        return;
    }
    const std::string text = LogicCommon::TableString(eEnumType_NoLvOpenJuBaoPen);
    PetTip(TableText::Format(eEnumType_NoLvOpenJuBaoPen, text, nOpen));
}

void PetLogic::TryUnBattle() {
    const PetData& data = PetData::Instance();
    const std::int64_t hero = data.FromHeroOnlyID();
    if (hero == 0 || data.SelPetOnlyID() <= 0) return;
    if (const PetData::Entry carried = data.GetHeroPet(hero)) {
        // Sends the id of the pet the hero actually carries, not the selected one. The selection
        // is only required to exist.
        PetNet::ReqPetOpe(ePOT_UnEquip, carried->lPetOnlyID, hero, 0, 0, nullptr);
    }
}

void PetLogic::TryLockPet() {
    const PetData& data = PetData::Instance();
    if (data.SelPetOnlyID() <= 0) return;
    const PetData::Entry entry = SelectedEntry();
    if (!entry || !entry->pPet) return;
    // The current state picks the opposite request. The flag itself is not changed here but in
    // AckLock, so the record keeps its old state until the answer comes.
    PetNet::ReqPetOpe(entry->pPet->bLock ? ePOT_UnLock : ePOT_Lock, data.SelPetOnlyID(), data.SelPetMasterOnlyID(), 0, 0,
                      nullptr);
}

// Shared ending for putting a pet on and taking it off; the caller supplies the one step that
// differs. The screen closes even if the hero is not found, in which case the change is skipped.
template <class Change>
void PetLogic::AfterEquipChange(std::int64_t lHeroOnlyID, Change change) {
    if (const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, true)) {
        change(*hero);
        GameHeroMgr::GetInstance().UpdateSinght(lHeroOnlyID);
    }
    CloseScreen();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The role's shown pet is checked last, after the hero's pet has changed, and just for the
    // main hero.
    if (role && role->IsMainHero(lHeroOnlyID)) role->CheckShowPetModel();
}

void PetLogic::AckEquipPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) {
    AfterEquipChange(lHeroOnlyID, [lPetOnlyID](CHero& hero) { hero.AddEquipPet(lPetOnlyID); });
}

void PetLogic::AckUnEquipPet(std::int64_t lHeroOnlyID) {
    AfterEquipChange(lHeroOnlyID, [](CHero& hero) { hero.UnEquipPet(); });
}

void PetLogic::AckUseItem(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nLevel, std::int64_t nExp) {
    // The hero id decides first: for an existing hero the entry is whatever pet that hero carries,
    // and the pet id counts only for a pack pet.
    const PetData::Entry entry = PetData::Instance().GetSelectPet(lHeroOnlyID, lPetOnlyID);
    if (!entry || !entry->pPet) return;
    // The old level is kept before the record is overwritten, because the sound and effect are
    // meant for a rise. Experience gained within the same level updates the record quietly.
    const std::int32_t before = entry->pPet->GetLevel();
    entry->pPet->SetLevel(nLevel);
    entry->pPet->SetExp(nExp);
    if (entry->pPet->GetLevel() > before) {
        GameSound::PlaySound(kLevelUpSound, nullptr, false, 1.0f);
        CenterEffectUI::ClearCenterEffect();
        CenterEffectUI::ShowEffect(CenterEffectUI::e_effect_PlayerLevelUp);
    }
}

void PetLogic::HidePromote() {
    PetPromoteLogic* promote = PetPromoteLogic::GetInstance();
    // A hidden promotion screen is left untouched, so its choices are reset only when it is really
    // being closed.
    if (promote == nullptr || !promote->IsShow()) return;
    promote->m_nWaitAddValue = 0;
    promote->m_nSelItemIndex = 0;
    // The count goes back to 1 and not 0, while the chosen item and the waiting amount return to
    // 0.
    promote->m_nSelCount = 1;
    promote->SetVisible(false);
}

// Common path for both grades; bBasis selects the field, the sound and the effect. An entry that
// cannot be found ends it before any of these, and the promotion screen then stays open.
void PetLogic::AckGrade(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nValue, bool bBasis) {
    const PetData::Entry entry = PetData::Instance().GetSelectPet(lHeroOnlyID, lPetOnlyID);
    if (!entry || !entry->pPet) return;
    if (bBasis) {
        entry->pPet->SetBasis(nValue);
    } else {
        entry->pPet->SetBlood(nValue);
    }
    GameSound::PlaySound(bBasis ? kBasisSound : kBloodSound, nullptr, false, 1.0f);
    CenterEffectUI::ShowEffect(bBasis ? CenterEffectUI::e_effect_HeroStar : CenterEffectUI::e_effect_LevelUpSucceed);
    HidePromote();
}

void PetLogic::AckBasis(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBasis) {
    AckGrade(lHeroOnlyID, lPetOnlyID, nBasis, true);
}

void PetLogic::AckBlood(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBlood) {
    AckGrade(lHeroOnlyID, lPetOnlyID, nBlood, false);
}

void PetLogic::AckLock(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, bool bLock) {
    const PetData::Entry entry = PetData::Instance().GetSelectPet(lHeroOnlyID, lPetOnlyID);
    if (!entry || !entry->pPet) return;
    entry->pPet->bLock = bLock;
    // A plain refresh is enough, since the list's entries see the changed record: it redraws the
    // lock mark and the toggle without moving the scroll view or rebuilding the model.
    Refresh(false);
}
