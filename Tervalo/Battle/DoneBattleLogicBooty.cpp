// The battle result screen's booty: the heroes' experience records, the
// training points, the items and equipment won, the reward grid, the tips
// shown back in town and the removal of the fought map point.
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiViewport.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Time/CServerTime.h"

namespace w = worldmapscreens;

namespace {

// Index in a material list whose count goes to m_nGetLiLian; AddMaterial uses any other index as
// the item id itself.
constexpr std::int32_t kLiLianSlot = 3;
constexpr std::int32_t kRewardQualityMax = 7;
// The map point's refresh is counted from a little after the fight.
constexpr std::int64_t kRefreshSlack = 2;

// Merges a count into the map, so a repeated id adds up: 3 and then 2 of one item leave a single
// entry of 5. The null id and counts of zero or less are dropped, which lets callers pass on a
// lookup that found nothing.
void AddCounted(stage::OrderedMap<std::int32_t, std::int32_t>& map, std::int32_t nItemID, std::int32_t nCount) {
    if (nItemID == DoneBattleLogic::kNullItemID || nCount <= 0) return;
    if (std::int32_t* held = map.Find(nItemID)) {
        *held += nCount;
    } else {
        map.Set(nItemID, nCount);
    }
}

// Finds a bag item by its only-id and gives null without a role, a bag, a positive id or a match.
// The result is a plain pointer that does not keep the item alive, so the booty stores ids and
// looks the item up again at each use.
CCharItem* BagItem(std::int64_t lOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag && lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

// Copies all five places of the message's fixed array, unfilled ones too; AddDroppedIDs skips ids
// of zero or less.
std::vector<std::int64_t> Ids(const std::array<std::int64_t, 5>& a) { return {a.begin(), a.end()}; }

}  // namespace

void DoneBattleLogic::AddDropItem(std::int32_t nItemID, std::int32_t nItemCount) {
    AddCounted(m_dicDorpItem, nItemID, nItemCount);
}

// Keeps a tally apart from the booty itself. AddDroppedIDs reads it for the count of an item that
// arrives as a bare table id, and FinishBooty then clears it, so it has to be filled before the
// result is processed.
void DoneBattleLogic::AddDropItemTips(std::int32_t nItemID, std::int32_t nItemCount) {
    AddCounted(m_dicDorpItemTips, nItemID, nItemCount);
}

std::int32_t DoneBattleLogic::GetDropItemTipsCount(std::int32_t nItemID) const {
    const std::int32_t* held = m_dicDorpItemTips.Find(nItemID);
    return held ? *held : 0;
}

// Forgets the whole booty once its tips have been shown. The grid's cells are left alone and stay
// available to RewardCell.
void DoneBattleLogic::ClearDrop() {
    ClearDropEquip();
    ClearDropItem();
    ClearAddHeroExp();
    m_mapRewardItemCount.Clear();
    m_nGetLiLian = 0;
}

// The training points are assigned, so a later value replaces the earlier one, even with zero. Any
// other slot is added to the drop map under the slot number as item id.
void DoneBattleLogic::AddMaterial(std::int32_t nSlot, std::int32_t nCount) {
    if (nSlot == kLiLianSlot) {
        m_nGetLiLian = nCount;
    } else if (nCount > 0) {
        AddDropItem(nSlot, nCount);
    }
}

// The position in the list is the slot: in {0, 0, 5, 40} the 5 becomes five of item 2 and the 40
// becomes the training points.
void DoneBattleLogic::ReadMaterials(const std::vector<std::int32_t>& nMaterial) {
    for (std::size_t s = 0; s < nMaterial.size(); ++s) AddMaterial(static_cast<std::int32_t>(s), nMaterial[s]);
}

// Sorts a won bag item by its table row. Equipment keeps its only-id, because each piece is shown
// with its own data, while other items are counted by item id, one for each only-id. False means
// that the id is not in the bag or its item has no row; AddDroppedIDs then tries the id as a table
// id.
bool DoneBattleLogic::AddBagDrop(std::int64_t lOnlyID) {
    const CCharItem* item = BagItem(lOnlyID);
    const auto row = item ? w::ItemRow(item->m_nItemID) : nullptr;
    if (!row) return false;
    if (row->IsEquip()) {
        AddDropEquip(lOnlyID);
    } else {
        AddDropItem(item->m_nItemID, 1);
    }
    return true;
}

// Takes the reward from the arena manager's stored drops. Only the training points are reset here;
// items and equipment join what the drop lists already hold, unlike in AddArenaResult, which
// clears them first.
void DoneBattleLogic::CheckArenaReward() {
    m_nGetLiLian = 0;
    const ArenaFightMgr& arena = ArenaFightMgr::Instance();
    for (const auto& [slot, count] : arena.DropMaterial()) AddMaterial(slot, count);
    for (const std::int64_t id : arena.DropItem())
        if (id > 0) AddBagDrop(id);
}

// Replaces the booty with the given lists but does not draw it. The grid catches up at the next
// RefeashRewardItemInfo, which copies the drop map again.
void DoneBattleLogic::AddArenaResult(const std::vector<std::int32_t>& nMaterial,
                                     const std::vector<std::int64_t>& nDropItemID) {
    ClearDropEquip();
    ClearDropItem();
    ClearAddHeroExp();
    m_nGetLiLian = 0;
    ReadMaterials(nMaterial);
    for (const std::int64_t id : nDropItemID)
        if (id > 0) AddBagDrop(id);
}

void DoneBattleLogic::AddHeroExpRecords(const std::vector<std::optional<CDoneBattleHeroLevelUp>>& list) {
    for (const auto& entry : list) {
        if (!entry || entry->m_lOnlyID <= 0) continue;
        // The first record of a hero stays.
        m_dicAddHeroExp.TryAdd(entry->m_lOnlyID, *entry);
    }
}

// An id here can be the only-id of a bag item or a plain item id, and the bag is tried first. If
// item 1200 is not found there but has a table row, and the tips tally holds 3 of it, three are
// added; with no tally the count is 0 and AddCounted drops it.
void DoneBattleLogic::AddDroppedIDs(const std::vector<std::int64_t>& nDropItemID) {
    for (const std::int64_t id : nDropItemID) {
        if (id <= 0 || AddBagDrop(id)) continue;
        // The range test has to come before the cast: 4294967297 cut to 32 bits would turn into
        // item 1.
        if (id > 0x7FFFFFFF || !w::ItemRow(static_cast<std::int32_t>(id))) continue;
        const std::int32_t nItemID = static_cast<std::int32_t>(id);
        AddDropItem(nItemID, GetDropItemTipsCount(nItemID));
    }
}

// The tally has served its purpose once the dropped ids are read. The counts must be copied before
// the grid is drawn, because RefeashItem reads m_mapRewardItemCount and not the drop map.
void DoneBattleLogic::FinishBooty() {
    ClearDropItemTips();
    RandRewardItem();
    RefeashItem();
}

// What every result reply does before its booty: the burst ends, the
// fight-over call reports a win, the map point and the booty are reset.
void DoneBattleLogic::BeginResult() {
    if (GameState::GetInstance().StartBoom()) EndStartBoom();
    MapPlotMgr::GetInstance().FightEnded(true);
    LogicCommon::GetInstance().FightCallBack(true);
    // From here on CurMapPointID no longer names the fought point, so DelMonsterMapPoint depends
    // on the id it is given or on m_nElementPointID.
    GameState::GetInstance().CurMapPointID(-1);
    GameNpcMgr::GetInstance().ClearTemp();
    ClearDropEquip();
    ClearDropItem();
    ClearAddHeroExp();
}

// The game state's flag is lowered even without a role; the role's two burst attributes go to zero
// only when there is one.
void DoneBattleLogic::EndStartBoom() {
    GameState::GetInstance().StartBoom(false);
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        role->SetCharAttr(eCharAttr_CurBoom, 0);
        role->SetCharAttr(eCharAttr_StartBoom, 0);
    }
}

void DoneBattleLogic::AddBattleResult(const MSG_S_C_AckBattleResult* msg) {
    if (ServerFightMgrEx::Instance().GetFightServerVer() <= 1) GameHeroMgr::Instance().SynHeroHPEx();
    BeginResult();
    // A missing message still ends the fight and empties the drop lists above, but no grid is
    // drawn and no map point is removed.
    if (msg == nullptr) return;
    if (msg->sBattleHeroExp) AddHeroExpRecords(*msg->sBattleHeroExp);
    if (msg->nMaterial) ReadMaterials(*msg->nMaterial);
    AddDroppedIDs(Ids(msg->nDropItemID));
    FinishBooty();
    if (!GameState::GetInstance().StartBoom()) DelMonsterMapPoint(msg->nElementPointID);
}

// Without experience records the materials and dropped ids are ignored too and the grid is not
// redrawn. The map point is removed either way.
void DoneBattleLogic::AddServerFightResult(const std::vector<std::optional<CDoneBattleHeroLevelUp>>* sBattleHeroExp,
                                           const std::vector<std::int32_t>* nMaterial,
                                           const std::vector<std::int64_t>& nDropItemID) {
    BeginResult();
    if (sBattleHeroExp != nullptr) {
        AddHeroExpRecords(*sBattleHeroExp);
        if (nMaterial) ReadMaterials(*nMaterial);
        AddDroppedIDs(nDropItemID);
        FinishBooty();
    }
    // Zero stands for no known point, so DelMonsterMapPoint picks one from its own fallbacks.
    DelMonsterMapPoint(0);
}

// Rebuilds the grid's counts as a plain copy of the drop map, with no chance involved. The
// clearing matters because RefeashLostItemInfo fills the same map with other items.
void DoneBattleLogic::RandRewardItem(bool, bool) {
    m_mapRewardItemCount.Clear();
    for (const auto& [id, count] : m_dicDorpItem) m_mapRewardItemCount.Set(id, count);
}

// The reference is to the member itself, so its contents change under the caller at the next
// rebuild or ClearDrop.
const stage::OrderedMap<std::int32_t, std::int32_t>& DoneBattleLogic::GetRewardItem() {
    RandRewardItem();
    return m_mapRewardItemCount;
}

void DoneBattleLogic::RefeashRewardItemInfo() {
    RandRewardItem();
    RefeashItem();
}

// ---- the hero cells and the grid

void DoneBattleLogic::FillHeroCell(std::int32_t n, const std::shared_ptr<CHero>& hero) {
    stage::SceneNode* cell = GetBattleHeroInfo(n);
    if (cell) cell->SetActive(true);
    FillRosterCell(cell, hero);
    stage::ValueSlider* bar = GetSliderHeroInfo(n);
    stage::TextLabel* label = GetHeroExpInfo(n);
    stage::ImageSprite* mark = GetHeroLvlUpBg(n);
    // Null when the hero gained nothing in this fight; the label then shows a gain of 0 and the
    // level-up mark stays hidden.
    const CDoneBattleHeroLevelUp* record = hero ? m_dicAddHeroExp.Find(hero->OnlyID()) : nullptr;
    if (!hero) {
        if (bar) bar->SetValue(0.0f);
    } else if (bar) {
        const auto& exps = CExp_HeroTable::Instance();
        const auto& qualities = CQualityTable::Instance();
        const auto next = exps ? exps->GetExp_HeroPair(hero->GetLevel() + 1) : nullptr;
        if (const auto quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr) {
            // Below the level cap of the hero's quality the bar shows the share of the next
            // level's need: 150 of 600 gives 0.25. At the cap, or without a usable next row, it is
            // full. The test on m_nNeedExp also prevents a division by zero.
            if (hero->GetLevel() < quality->m_nHeroMaxLv && next && next->m_nNeedExp > 0) {
                bar->SetValue(static_cast<float>(hero->GetExp()) / static_cast<float>(next->m_nNeedExp));
            } else {
                bar->SetValue(1.0f);
            }
        }
    }
    if (label && label->Node()) {
        label->Node()->SetActive(hero != nullptr);
        if (hero) label->SetText(w::Text(eEnumType_AddExpInfo, std::to_string(record ? record->m_nAddExpValue : 0)));
    }
    if (mark && mark->Node()) mark->Node()->SetActive(record != nullptr && record->m_bLevelUpSucc);
}

// A lost fight shows the revive information and a won one the hero cells. The alerts, the training
// points and the reward grid are refreshed in both cases.
void DoneBattleLogic::RefeashDoneBattleInfo(bool bDoneBattleSuc) {
    if (!IsShow()) SetVisible(true);
    if (!bDoneBattleSuc) {
        InitBattleReliveInfo();
    } else {
        std::vector<std::shared_ptr<CHero>> list;
        // Copies the list, so the shared pointers hold the heroes while the cells are filled.
        // Cells past its end get a null hero: with two heroes, cell 2 and those after it are
        // emptied.
        if (const auto* held = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight)) list = *held;
        for (std::int32_t n = 0; n < kHeroCells; ++n)
            FillHeroCell(n, n < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(n)] : nullptr);
    }
    UIUpdate::Instance().NowUpdateAlert(true);
    // The training points stay as the booty left them: a replayed fight
    // fills them just before this refresh.
    if (stage::TextLabel* label = GetUI() ? GetUI()->GetLabel_GetExpObject() : nullptr)
        label->SetText(std::to_string(m_nGetLiLian));
    RefeashRewardItemInfo();
}

stage::SceneNode* DoneBattleLogic::RewardCell(std::int32_t nPos, stage::SceneNode* grid, stage::SceneNode* tmpl) {
    // A cell is reused only while its node still exists. A dead reference falls through to a new
    // cell, which overwrites the entry, so the click handler is registered once for each node.
    if (const stage::NodeRef* held = m_mapRewardItemInfo.Find(nPos))
        if (stage::SceneNode* cell = held->Get()) return cell;
    stage::SceneNode* cell = stage::World::GetInstance().Instantiate(*tmpl, grid);
    if (cell == nullptr) return nullptr;
    RegisterButtons({{cell, [this](stage::SceneNode* o) { Button_RewarditemOnButtonClick(o); }}});
    m_mapRewardItemInfo.Set(nPos, stage::NodeRef(cell));
    return cell;
}

// Lays out the grid in a fixed order: training points, counted items, equipment. With 40 points,
// two kinds of item and three pieces of equipment, the cells are 0, then 1 and 2, then 3 to 5, and
// nPos ends at 6.
void DoneBattleLogic::RefeashItem() {
    DoneBattleUI* ui = GetUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_RewardItemObject() : nullptr;
    stage::PushButton* tmplButton = ui ? ui->GetRewardItemObject() : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmplButton == nullptr || tmplButton->Node() == nullptr) return;
    stage::SceneNode* tmpl = tmplButton->Node();
    std::int32_t nPos = 0;
    auto use = [&](std::int32_t pos, const std::string& name) -> stage::SceneNode* {
        stage::SceneNode* cell = RewardCell(pos, grid->Node(), tmpl);
        if (cell == nullptr) return nullptr;
        cell->SetActive(true);
        // The name is the cell's only link to its content: Button_RewarditemOnButtonClick parses
        // it back into a number. Counted items carry their item id, equipment its only-id.
        cell->SetName(name);
        return cell;
    };
    if (m_nGetLiLian >= 1) {
        if (stage::SceneNode* cell = use(nPos, std::to_string(kLiLianItemID)))
            UICommon::SetItemBaseIcon(cell, kLiLianItemID, 1, m_nGetLiLian, true, false, false, true, false, false,
                                      false, false);
        ++nPos;
    }
    for (const auto& [id, count] : m_mapRewardItemCount) {
        if (stage::SceneNode* cell = use(nPos, std::to_string(id)))
            UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(id),
                                      LogicCommon::RandItemQuality(id, kRewardQualityMax), count, true, false, false,
                                      false, false, false, false, false);
        ++nPos;
    }
    const std::int32_t nBase = nPos;
    for (std::size_t i = 0; i < m_lstDropEquip.size(); ++i) {
        const std::int32_t pos = nBase + static_cast<std::int32_t>(i);
        // Moved on before the bag lookup, so the end position also covers pieces that are skipped.
        nPos = pos + 1;
        const CCharItem* item = BagItem(m_lstDropEquip[i]);
        if (item == nullptr) continue;  // gone from the bag: its position stays empty
        if (stage::SceneNode* cell = use(pos, std::to_string(m_lstDropEquip[i]))) {
            const bool bEffect = item->m_nQuality >= CommonXML::Instance().m_nShowEffQuality;
            UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item, bEffect, false, true,
                                      false, false, false);
        }
    }
    // Cells left over from a longer list are hidden and not destroyed, so a later refresh can use
    // them again.
    for (const auto& [pos, ref] : m_mapRewardItemInfo)
        if (pos >= nPos)
            if (stage::SceneNode* cell = ref.Get()) cell->SetActive(false);
    grid->Reposition();
    UICommon::SetScrollViewInitPos(grid->Node(), false);
    if (stage::UiViewport* viewport = ui->GetCamera_SpoilObject())
        if (viewport->Node()) viewport->Node()->SetActive(true);
}

// Fills the same grid with the bag's temporary items in place of the booty. Each item gets its own
// cell while the counts merge by id: stacks of 2 and 3 of one item make two cells and a count of
// 5.
void DoneBattleLogic::RefeashLostItemInfo() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    CPack::ItemList temps;
    m_mapRewardItemCount.Clear();
    if (bag)
        for (const std::shared_ptr<CCharItem>& item : bag->GetPackItems())
            if (item && item->m_bIsTempItem) {
                // The shared pointer keeps the item alive until its cell is drawn.
                temps.push_back(item);
                AddCounted(m_mapRewardItemCount, item->m_nItemID, item->m_nItemCount);
            }
    // Destroys the old cells and empties the map, so that the RewardCell calls below start from
    // fresh copies of the template.
    ClearAll();
    DoneBattleUI* ui = GetUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_RewardItemObject() : nullptr;
    stage::PushButton* tmpl = ui ? ui->GetRewardItemObject() : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr || tmpl->Node() == nullptr) return;
    std::int32_t nPos = 0;
    for (const std::shared_ptr<CCharItem>& item : temps) {
        stage::SceneNode* cell = RewardCell(nPos++, grid->Node(), tmpl->Node());
        if (cell == nullptr) continue;
        cell->SetActive(true);
        cell->SetName(std::to_string(item->nOnlyInt));
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item.get(), true, false, true,
                                  false, false, false);
    }
    grid->Reposition();
}

// Without a grid nothing is touched, and the cell map keeps its entries.
void DoneBattleLogic::ClearAll() {
    stage::GridLayout* grid = GetUI() ? GetUI()->GetGrid_RewardItemObject() : nullptr;
    if (grid == nullptr) return;
    grid->Reposition();
    for (const auto& [pos, ref] : m_mapRewardItemInfo)
        if (stage::SceneNode* cell = ref.Get()) stage::World::GetInstance().Destroy(cell);
    // Emptied only after the loop, which needs the references to reach the nodes.
    m_mapRewardItemInfo.Clear();
}

void DoneBattleLogic::Button_RewarditemOnButtonClick(stage::SceneNode* cell) {
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    std::int64_t id = 0;
    if (cell == nullptr || tips == nullptr || !stage::TryParseInt64(cell->Name(), id)) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The cell's number is first taken as an only-id, so equipment and temporary items show their
    // own data. If the bag does not have it, it is read below as an item id.
    if (bag && bag->IsHaveItemByOnlyID(id)) {
        for (const std::shared_ptr<CCharItem>& item : bag->GetPackItems()) {
            if (!item || item->nOnlyInt != id) continue;
            tips->RefeashItemInfo(item, ItemShowType::eType_SpoilPack, nullptr, true, false);
            return;
        }
    }
    const auto nItemID = static_cast<std::int32_t>(id);
    // Stays 0 when the id is neither the training points' item nor in the reward counts; the tips
    // are opened all the same.
    std::int32_t nCount = 0;
    if (nItemID == kLiLianItemID) {
        nCount = m_nGetLiLian;
    } else if (const std::int32_t* held = m_mapRewardItemCount.Find(nItemID)) {
        nCount = *held;
    }
    tips->RefeashItemInfo(static_cast<std::uint16_t>(nItemID), nCount, ItemShowType::eType_SpoilPack, nullptr, true,
                          false, false, false, false);
}

// ---- back in town

void DoneBattleLogic::ShowLeaveTalk(std::int32_t nCurMapID) {
    if (m_nDelMapPointID < 1) return;
    const std::int32_t nPoint = m_nDelMapPointID;
    // Used up before the map and row checks, so a removed point gets one chance at its talk; a
    // call on a map that is not an explore map spends it as well.
    m_nDelMapPointID = 0;
    const auto map = worldmapscreens::WorldMapRow(nCurMapID);
    if (!map || !map->IsExploreMapEx()) return;
    const auto& points = CMapPointTable::Instance();
    const auto row = points ? points->GetMapPointPair(nPoint) : nullptr;
    if (!row || row->m_nLeaveTalkID <= 0) return;
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(row->m_nLeaveTalkID);
}

// Reports the booty in order: hero experience, training points, counted items, equipment. It reads
// m_mapRewardItemCount, so RandRewardItem must have run since the last drop was added.
void DoneBattleLogic::ShowDropTips() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (const auto* list = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight)) {
        for (const std::shared_ptr<CHero>& hero : *list) {
            const CDoneBattleHeroLevelUp* record = hero ? m_dicAddHeroExp.Find(hero->OnlyID()) : nullptr;
            if (record == nullptr) continue;
            std::string name;
            // The main hero appears under the role's name, escaped so that its characters are not
            // read as markup. Other heroes, or a role without a name, use the hero table's name.
            if (hero->IsMainHero() && role && !role->Name().empty()) {
                name = stage::Markup::Escape(role->Name());
            } else if (const auto& heroes = CHeroTable::Instance()) {
                if (const auto row = heroes->GetHeroPair(hero->ID())) name = row->m_strName;
            }
            std::string tip;
            // Without a name the tip is the experience text alone, so no empty colour tag is left
            // in front of it.
            if (!name.empty())
                tip = stage::Format("{0}{1}[-]",
                                    CColor_Configure::Instance().getColorString(hero->GetQuality() + kHeroNameColourBase),
                                    name);
            LogicCommon::ShowTips(tip + w::Text(eEnumType_AddExpInfo, std::to_string(record->m_nAddExpValue)));
        }
    }
    if (m_nGetLiLian > 0) ItemLogicCommon::ShowGetItem(kLiLianItemID, m_nGetLiLian, true, -1, -1);
    for (const auto& [id, count] : m_mapRewardItemCount) ItemLogicCommon::ShowGetItem_Quality(id, count, true, -1, 0);
    // Equipment that has left the bag since the fight gets no tip.
    for (const std::int64_t lOnlyID : m_lstDropEquip)
        if (const CCharItem* item = BagItem(lOnlyID))
            ItemLogicCommon::ShowGetItem_Quality(item->m_nItemID, item->m_nItemCount, true, -1, item->m_nQuality);
    // Makes a second call silent, as the records, counts and training points are all gone.
    ClearDrop();
}

// Removes the fought point from the role's data and the scene, and remembers it for ShowLeaveTalk.
// It does nothing during a burst, so BeginResult has to end the burst first.
void DoneBattleLogic::DelMonsterMapPoint(std::int32_t nElementPointID) {
    const GameState& state = GameState::GetInstance();
    if (state.StartBoom()) return;
    std::int32_t nPoint = nElementPointID;
    // The given id wins, then the stored one, then the current point: given 0 with 57 stored,
    // point 57 is removed.
    if (nPoint <= 0) nPoint = m_nElementPointID > 0 ? m_nElementPointID : state.CurMapPointID();
    // An unknown point leaves the remembered one as it was.
    if (nPoint > 0) m_nDelMapPointID = nPoint;
    const std::int32_t nMapID = state.LastFlyMapID();
    const auto& points = CMapPointTable::Instance();
    const auto point = points ? points->GetMapPointPair(nPoint) : nullptr;
    const auto map = w::WorldMapRow(nMapID);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    if (point && map && base) {
        base->DelMat(nPoint);
        role->DelEnterBuildMonster(nPoint);
        // The monster is taken out only when the point belongs to the scene of the last flown map.
        if (point->m_nSceneID == map->m_nSceneID) GameMonsterMgr::GetInstance().RemoveMonster(static_cast<std::uint64_t>(nPoint));
        // The refresh moment is set only if none is stored, so a running wait is not extended. At
        // time 1000 with a refresh time of 300, the point is due at 1302.
        if (master && point->m_nRefTime > 0 && master->GetMatRefTime(nPoint) <= 0)
            master->AddMatRefTime(nPoint, CServerTime::Instance().GetNowTime(false) + point->m_nRefTime + kRefreshSlack);
    }
    // Needs no row for the point, so a task monster is struck off even when the block above was
    // skipped.
    if (map && master && master->IsTaskMonster(nMapID, nPoint)) master->RemoveTaskMonster(nMapID, nPoint);
}

std::shared_ptr<CHero> DoneBattleLogic::CerateRewardHero() {
    // The member shares ownership of the hero until the next call replaces it.
    m_pRewardHero = GameHeroMgr::GetSpecificHero(m_TestFieldRewardHero);
    return m_pRewardHero;
}
