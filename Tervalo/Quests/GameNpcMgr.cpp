/*
 * Keeps the scene's NPCs and decides what happens when the player deals with one. Update walks the
 * registered NPCs once per call and afterwards removes those marked as killed. A talk runs from
 * TryTalkWithNpc through CheckNpcDialog to a screen or a map plot. CheckNpcAsk takes an offer and
 * starts an event, a quest talk or an operation, the last through a table of handlers indexed by
 * type. DoneNpc and UpdateMapPointNpcShow tie the NPCs to the map's points.
 */
#include "Tervalo/Quests/GameNpcMgr.h"

#include <array>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/math/Rotation.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Fight/FightSkillTypes.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Heroes/SelMaterialLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

namespace npcmgr_detail {

using Op = eNpcOperate_OperateType;
using NType = eNpc_NPCType;

// The adventure counter of the task counters.
constexpr std::int32_t kAdventureCounter = 14;
// The sect-task counter gives no more sect quests above this.
constexpr std::int32_t kSectsTaskLimit = 9;
// MonsterFight treats this id as an empty weapon slot, just like an id below 1.
constexpr std::int32_t kNoItem = 0xFFFF;
// The forging screen's tabs (EquipLogic's numbers: making 0, intensify 1) and
// the shop shelves, the draw and secret pages.
constexpr std::int32_t eType_Make = 0, eType_QiangHua = 1;
constexpr std::int32_t eShelfType_Cart = 2, eShelfType_Secret = 3;
constexpr std::int32_t eTenConShowType_Secret = 2;
// The requirement kind of a talk.
constexpr std::int32_t kGameStates[] = {5, 7, 10, 11};

// The parts of the main hero the operations read.
struct MainHero {
    std::int32_t nLevel = 0;
    std::int32_t nSects = 0;
    // The first external-art slot (eSel_WaiGong); 0 for none.
    std::int64_t lWaiGong = 0;
    // The weapon slot's item id (slot 2); 0 for none.
    std::int32_t nWeaponItemID = 0;
};

// Copies the values out, so the callers keep no pointer into the hero. An empty result means there
// is no main hero, while a hero without a weapon gives an item id of 0.
std::optional<MainHero> GetMainHero() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    if (!hero) return std::nullopt;
    MainHero out;
    out.nLevel = hero->GetLevel();
    out.nSects = hero->GetSects();
    out.lWaiGong = hero->GetSelSkill(eSel_WaiGong);
    if (const CCharItem* weapon = hero->GetEquip(2)) out.nWeaponItemID = weapon->m_nItemID;
    return out;
}

bool HasHero(std::int32_t nHeroID) { return GameHeroMgr::GetInstance().GetHeroByHeroID(nHeroID) != nullptr; }

// The screens the operations open; each does nothing while its screen is not made.
void ShowAskInfo(std::int32_t nNpcID, const std::shared_ptr<CNpc>& npc) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowInfo(nNpcID, npc);
}

void HideAsk() {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->SetVisible(false);
}

void ShowQuestTalk(std::int32_t nTalkID, const std::shared_ptr<const CQuestPair>& quest,
                   NpcChatDialogLogic::CALLBackQuest onQuest, NpcChatDialogLogic::CALLBackOver onOver) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowQuestTalk(nTalkID, quest, std::move(onQuest), std::move(onOver));
}

// The town HUD's task pool button; false without the HUD.
bool OpenTaskPool() {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (!hud) return false;
    hud->Button_TaskOnButtonClick(nullptr);
    return true;
}

// False when there is no current AllUIDefines, otherwise the answer of its own ChangeTo; the
// operations below do not look at the result.
bool ChangeTo(eAllUIs eFrom, eAllUIs eTo) {
    AllUIDefines* screens = AllUIDefines::Current();
    return screens && screens->ChangeTo(eFrom, eTo);
}

void SetShopType(std::int32_t eShelf) {
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelf);
}

void ShowEquip(std::int32_t eTab) {
    if (EquipLogic* forge = EquipLogic::GetInstance()) forge->ShowEquip(eTab);
}

// Gives a borrowed pointer that may be null, so each user tests it first. Use it within the call
// and do not store it, since the shared instance is what owns the table.
template <class T>
T* Table() {
    return T::Instance().get();
}

std::shared_ptr<const CNpcPair> NpcRow(std::int32_t id) {
    CNpcTable* t = Table<CNpcTable>();
    return t ? t->GetNpcPair(id) : nullptr;
}

std::shared_ptr<const CNpcOperatePair> OpeRow(std::int32_t id) {
    CNpcOperateTable* t = Table<CNpcOperateTable>();
    return t ? t->GetNpcOperatePair(id) : nullptr;
}

std::shared_ptr<const CQuestPair> QuestRowByQuest(std::int32_t id) {
    CQuestTable* t = Table<CQuestTable>();
    return t ? t->GetQuestByQuestID(id) : nullptr;
}

std::string Text(int id) { return LogicCommon::TableString(id); }

void Tip(const std::string& text) { LogicCommon::ShowTips(text); }

// The text followed by "X" and the missing amount.
void Shortfall(int nTextID, std::int32_t nMissing) {
    // With 500 needed and 320 held, the caller passes 180 and the tip ends in "X180".
    Tip(TableText::Format(nTextID, "{0}X{1}", Text(nTextID), nMissing));
}

std::int32_t QuestState(std::int32_t nQuestID) { return GameQuestMgr::GetInstance().GetQuestCount(nQuestID); }

// Height is left out, and the result stays squared, so callers compare it with a squared radius
// and need no square root.
float GroundDistanceSq(const stage::Vector3& a, const stage::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace npcmgr_detail

namespace npd = npcmgr_detail;

// ---- registry and frame

std::shared_ptr<CNpc> GameNpcMgr::Create(std::int32_t /*typeId*/, std::uint64_t uId, bool bNpcQuYu) {
    // A uid that is already registered gives back its NPC, and the other arguments are then
    // ignored.
    if (const std::shared_ptr<CNpc>* found = m_dicNpc.Find(uId)) return *found;
    auto npc = std::make_shared<CNpc>(uId, bNpcQuYu);
    // Its first state is then renewed rather than made in the frame it first runs.
    ObjectState::PrepareFirstState(npc);
    m_dicNpc.Add(std::uint64_t(uId), std::shared_ptr<CNpc>(npc));
    RegistryChanged();
    return npc;
}

std::uint64_t GameNpcMgr::CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport,
                                    bool bShowName, std::int32_t nPointIndex, bool bAreaNpc,
                                    std::int32_t nHideMapEnterID) {
    const auto uId = static_cast<std::uint64_t>(UnManagedHelper::CreateOnlyID());
    const std::shared_ptr<CNpc> npc = Create(static_cast<std::int32_t>(tEntity_Class_Npc), uId, bAreaNpc);
    if (!npc) return 0;
    // The ids are set before EnterScene, so whatever the entry into the scene runs can already
    // read them.
    npc->NpcID(nNpcID);
    npc->IsTransport(bTransport);
    npc->PointIndex(nPointIndex);
    npc->HideMapEnterID(nHideMapEnterID);
    CreatureWorld::EnterScene(npc, x, z, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    // A point that is already taken keeps its first NPC. The result is ignored here, and the new
    // NPC stays in the registry either way.
    AddMapPointNpc(npc, nPointIndex);
    // Set only for an NPC that leads to a hidden map, meaning an id above 0. UpdateHUDVisible
    // passes over NPCs without this flag.
    npc->NeedShowNpcName(nHideMapEnterID > 0);
    npc->ShowName(bShowName);
    return uId;
}

bool GameNpcMgr::Register(const std::shared_ptr<CNpc>& npc) {
    // Fails for null and for a uid already present; the NPC registered first stays in place.
    if (!npc || !m_dicNpc.TryAdd(npc->GetUid(), std::shared_ptr<CNpc>(npc))) return false;
    RegistryChanged();
    return true;
}

std::shared_ptr<CNpc> GameNpcMgr::Get(std::uint64_t uId) const {
    const std::shared_ptr<CNpc>* found = m_dicNpc.Find(uId);
    return found ? *found : nullptr;
}

std::shared_ptr<CNpc> GameNpcMgr::Get(const std::string& strName) const {
    for (const auto& [uid, npc] : m_dicNpc) {
        // The first NPC the comparison accepts is returned, so NPCs that share a name cannot be
        // told apart here.
        if (npc && StringHelper::EngineFunc_Strncmp(npc->GetName(), strName) == 0) return npc;
    }
    return nullptr;
}

void GameNpcMgr::RemoveNpc(std::uint64_t uId) { RemoveNpc(Get(uId)); }

void GameNpcMgr::RemoveNpc(const std::shared_ptr<CNpc>& npc) {
    // Only marks the NPC and leaves the registry untouched, so this may be called while the
    // registry is being walked. Update takes the killed ones out after its own walk.
    if (npc) npc->beKilled = true;
}

void GameNpcMgr::Update(float fTime, float fElsp) {
    // With an empty registry nothing below runs, OnChangeTaskState included, so a pending quest
    // refresh waits until there is an NPC.
    if (m_dicNpc.Empty()) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) UpdateHUDVisible(role->GetPos(), fRadiaus);
    // The walk holds the NPCs as they stood at its start: what an update
    // adds or removes meanwhile takes effect for the next frame.
    if (m_bPassStale) {
        beUpdates.clear();
        for (const auto& [uid, npc] : m_dicNpc) beUpdates.push_back(npc);
        m_bPassStale = false;
    }
    m_bWalking = true;
    {
        // The plates look the cameras up once for the walk, as the monsters'
        // do; an NPC that starts a talk or a transport forgets them.
        const CBiology::PlatePass plates;
        for (const std::shared_ptr<CNpc>& npc : beUpdates) {
            // An update needs an entity and the notified state, but the killed test does not, so
            // an NPC that lacks either can still be removed.
            if (npc->GetEntity() && npc->IsBiologyNotified()) npc->Update(fTime, fElsp);
            if (npc->Killed()) beKills.push_back(npc);
        }
    }
    m_bWalking = false;
    // An update changed the registry during the walk. RegistryChanged left the list alone then, so
    // it is emptied now and copied afresh at the next call.
    if (m_bPassStale) beUpdates.clear();
    for (const std::shared_ptr<CNpc>& npc : beKills) {
        // An update may have emptied the registry in the meantime; an NPC that is no longer in it
        // is skipped and not destroyed a second time.
        if (!m_dicNpc.ContainsKey(npc->GetUid())) continue;
        npc->Destroy();
        // beKills still holds a reference, so the NPC outlives its registry entry until that list
        // is cleared below.
        m_dicNpc.Remove(npc->GetUid());
        RegistryChanged();
    }
    beKills.clear();
    // Runs after the removals, so the quest refresh is not spent on NPCs that have just gone.
    OnChangeTaskState();
}

// Call this after each change to m_dicNpc. Update copies the registry again only when the flag is
// set, so a change without this call would leave it walking the former list.
void GameNpcMgr::RegistryChanged() {
    m_bPassStale = true;
    // Outside a walk the kept list lets go at once, so an NPC lives no
    // longer than its entry; within one it holds them to the walk's end.
    if (!m_bWalking) beUpdates.clear();
}

void GameNpcMgr::UpdateHUDVisible(const stage::Vector3& vCheckPos, float fRadius) {
    const float limit = fRadius * fRadius;
    for (const auto& [uid, npc] : m_dicNpc) {
        const auto& ent = npc->GetEntity();
        if (!ent || npc->m_bShowHUD || !npc->NeedShowNpcName()) continue;
        // HUDs are only switched on here, and walking away does not switch them off again. The
        // comparison is strict: an NPC exactly at the radius stays without one.
        if (npd::GroundDistanceSq(npc->GetPos(), vCheckPos) < limit) npc->m_bShowHUD = true;
    }
}

void GameNpcMgr::OnChangeTaskState() {
    if (!m_bUpdateNpcQuest) return;
    // Cleared before the walk, so a refresh that an NPC's UpdateTaskState asks for is kept for the
    // next call and not lost.
    m_bUpdateNpcQuest = false;
    for (const auto& [uid, npc] : m_dicNpc) npc->UpdateTaskState();
}

void GameNpcMgr::SetHide(bool bHide) {
    sbHide = bHide;
    for (const auto& [uid, npc] : m_dicNpc) npc->SetHide(bHide, false);
}

// Destroys the NPCs at once instead of marking them, then resets the walk list through
// RegistryChanged. The HUD checks its visit model last, when the registry is already empty.
void GameNpcMgr::CleanUp(bool /*bNative*/) {
    for (const auto& [uid, npc] : m_dicNpc) npc->Destroy();
    m_dicNpc.Clear();
    RegistryChanged();
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
}

stage::Vector3 GameNpcMgr::GetNpcPos(std::int32_t nId) const {
    CMapPointTable* t = npd::Table<CMapPointTable>();
    const std::shared_ptr<const CMapPointPair> row = t ? t->GetMapPointPairByNpcID(nId) : nullptr;
    if (!row) return stage::Vector3{0.0f};
    const eMapPoint_MatchType type = CMapPointTable::GetMatchType(row->m_strMatchType);
    // Only points of the NPC and task NPC kinds give a position. Another kind or a missing row
    // gives the zero vector, the same value as a point at the origin.
    if (type != eMapPoint_MatchType::eMatchType_NPC && type != eMapPoint_MatchType::eMatchType_TaskNpc) {
        return stage::Vector3{0.0f};
    }
    // The table holds flat map coordinates: its second one becomes the world's z, and the height
    // is 0.
    return stage::Vector3{row->m_fX, 0.0f, row->m_fY};
}

std::int32_t GameNpcMgr::PointIdOf(const CNpc& npc) {
    // An NPC from an old map point carries the point's id as its uid; the others store it as their
    // point index. UpdateMapPointNpcShow relies on the first form when it looks a point up in the
    // registry.
    return npc.IsOldMapPoint() ? static_cast<std::int32_t>(npc.GetUid()) : npc.PointIndex();
}

// ---- talk

void GameNpcMgr::TryTalkWithNpc(const std::shared_ptr<CBiology>& pNpc) {
    if (!pNpc || !pNpc->IsNpc()) return;
    const std::shared_ptr<CNpc> npc = std::dynamic_pointer_cast<CNpc>(pNpc);
    // Transports and NPCs that lead to a hidden map have no talk, so they are left out before any
    // distance is measured.
    if (!npc || npc->IsTransport() || npc->HideMapEnterID() > 0) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const float radius = static_cast<float>(CommonXML::Instance().m_nDialogRadius);
    const stage::Vector3 at = npc->GetPos();
    // The edge counts as near: with a radius of 3, an NPC 3 units away gives 9 <= 9 and the talk
    // starts. A difference in height plays no part.
    if (npd::GroundDistanceSq(role->GetPos(), at) <= radius * radius) {
        CheckNpcDialog(npc);
        return;
    }
    // Out of reach, the role is only sent walking to a spot in front of the NPC; CheckNpcDialog is
    // not called on this path.
    const stage::Vector3 to = TalkWalkTarget(at, npc->GetRotate(), role->fInteractiveRadius);
    role->MoveToPos(to.x, to.z, eCM_mouse, -1, nullptr, false);
}

stage::Vector3 GameNpcMgr::TalkWalkTarget(const stage::Vector3& at, const stage::Rotation& rot,
                                          float fInteractiveRadius) {
    // Turns the local z axis by the NPC's rotation and goes five interactive radii along it.
    // Without a turn, an NPC at (10, 0, 10) and a radius of 0.5 give the target (10, 0, 12.5).
    const stage::Vector3 forward = rot * stage::Vector3{0.0f, 0.0f, 1.0f};
    const float reach = fInteractiveRadius * 5.0f;
    return stage::Vector3{at.x + forward.x * reach, at.y + forward.y * reach, at.z + forward.z * reach};
}

void GameNpcMgr::CheckNpcDialog(const std::shared_ptr<CNpc>& pNpc) {
    if (!pNpc) return;
    const std::shared_ptr<const CNpcPair> row = npd::NpcRow(pNpc->NpcID());
    // An NPC without a table row, or one that CommonXML names as a visit NPC, has no dialogue
    // here.
    if (!row || CommonXML::Instance().IsNpcVisit(row->m_nID)) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t point = PointIdOf(*pNpc);
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    switch (CNpcTable::GetNPCType(row->m_strNPCType)) {
        case npd::NType::eNPCType_JiTan:
            // Only a role whose altar is open gets the ask screen. In the other cases, a missing
            // role included, DoneQiYu takes the point directly.
            if (role && role->IsOpenAltar()) {
                npd::ShowAskInfo(row->m_nID, pNpc);
            } else {
                plots.DoneQiYu(point, pNpc);
            }
            break;
        case npd::NType::eNPCType_Ask:
        case npd::NType::eNPCType_Box: npd::ShowAskInfo(row->m_nID, pNpc); break;
        case npd::NType::eNPCType_QiYu:
        case npd::NType::eNPCType_ZhaoShi: {
            if (!role || !role->IsOpenAdventure()) {
                plots.DoneQiYu(point, pNpc);
                break;
            }
            // Forgets the task of an earlier story talk; DoneNpc would otherwise raise that task's
            // state when this plot is finished.
            m_nTmpTaskID = 0;
            if (row->m_nDefineTaskID < 0) break;
            // Both kinds share this branch and differ only in the flag handed to the plot.
            const bool qiYu = CNpcTable::GetNPCType(row->m_strNPCType) == npd::NType::eNPCType_QiYu;
            plots.ShowQiYuMapPlot(point, row->m_nDefineTaskID, qiYu, pNpc);
            break;
        }
        case npd::NType::eNPCType_JuQing: {
            m_nTmpTaskID = 0;
            const std::int32_t state = npd::QuestState(row->m_nTaskID);
            // The quest's state is the index into the bound talks, and a negative state reads as
            // 0. With bound talks {101, 102}, state 1 gives 102, while state 2 lies past the end
            // and falls back to the default talk.
            const std::size_t at = static_cast<std::size_t>(state < 0 ? 0 : state);
            std::int32_t talk = 0;
            if (at < row->m_lstBindTaskID.size() && row->m_lstBindTaskID[at] != -1) {
                // Remembered only for a bound entry: DoneNpc then raises this quest's state by
                // one, which selects the next entry at the next talk. A default talk leaves it at
                // 0, so the state does not move.
                m_nTmpTaskID = row->m_nTaskID;
                talk = row->m_lstBindTaskID[at];
                // In the list, -1 stands for the default talk and was sorted out by the condition
                // above; a value below it shows no talk.
                if (talk < -1) break;
            } else {
                talk = row->m_nDefineTaskID;
                if (talk < 0) break;
            }
            plots.ShowMapPlot(point, talk);
            break;
        }
        case npd::NType::eNPCType_DuBo:
            m_nTmpTaskID = 0;
            // Only the first bound entry counts here; an empty list or a negative entry shows
            // nothing.
            if (row->m_lstBindTaskID.empty() || row->m_lstBindTaskID[0] < 0) break;
            plots.ShowDuBoMapPlot(point, row->m_lstBindTaskID[0], pNpc);
            break;
        case npd::NType::eNPCType_BuKuai: npd::OpenTaskPool(); break;
        default: break;
    }
}

// Serves a caller that has an NPC id but no NPC object, so only the kinds that can do without one
// are handled. The ask screen is given a null NPC, and the offers later use uid 0 for it or stop.
void GameNpcMgr::CheckNpcDialogByID(std::int32_t nNpcID) {
    const std::shared_ptr<const CNpcPair> row = npd::NpcRow(nNpcID);
    if (!row) return;
    switch (CNpcTable::GetNPCType(row->m_strNPCType)) {
        case npd::NType::eNPCType_Ask:
        case npd::NType::eNPCType_Box: npd::ShowAskInfo(nNpcID, nullptr); break;
        case npd::NType::eNPCType_BuKuai: npd::OpenTaskPool(); break;
        default: break;
    }
}

// ---- offers

void GameNpcMgr::CheckNpcAsk(const CNpcEventInfo& pInfo, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    switch (pInfo.m_eType) {
        case eEventType_RandEvent:
        case eEventType_SpeEvent: DoEvent(pInfo, pNpc); break;
        // Uid 0 stands for an offer made without an NPC object.
        case eEventType_RandEventHero: ReqGetRandEventHero(pInfo.m_nID, pNpc ? pNpc->GetUid() : 0); break;
        case eEventType_Quest: DoQuest(pInfo); break;
        case eEventType_Operate: {
            // Without a main hero no operation starts, whatever its type. Handlers that need the
            // hero's level, sect or weapon still fetch them on their own.
            if (!npd::GetMainHero()) return;
            const std::shared_ptr<const CNpcOperatePair> row = npd::OpeRow(pInfo.m_nID);
            if (!row) return;
            DoOperation(*row, nNpcID, pNpc);
            break;
        }
    }
}

void GameNpcMgr::DoEvent(const CNpcEventInfo& pInfo, const std::shared_ptr<CNpc>& pNpc) {
    CEventTable* events = npd::Table<CEventTable>();
    const std::shared_ptr<const CEventPair> row = events ? events->GetEventPair(pInfo.m_nID) : nullptr;
    if (!row) return;
    if (row->m_nEventType == static_cast<std::int32_t>(eEvent_EventType::eEventType_Hero) && row->m_nHeroID >= 1) {
        CHeroTable* heroes = npd::Table<CHeroTable>();
        const std::shared_ptr<const CHeroPair> hero = heroes ? heroes->GetHeroPair(row->m_nHeroID) : nullptr;
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // Full friendship with a hero not yet owned ends in a tip instead of the event;
        // ReqGetRandEventHero is the path that asks for that hero. With a maximum of 100, a
        // friendship of 99 still opens the event.
        if (hero && role && role->GetFriend(row->m_nHeroID) >= hero->m_nFriendMax &&
            !npd::HasHero(row->m_nHeroID)) {
            npd::Tip(npd::Text(eEnumType_NeedGetHeroByFriend));
            return;
        }
    }
    if (!pNpc) DebugCustom::Log("GameNpcMgr.CheckNpcAsk: an event offer without an NPC sends uid 0");
    if (SelMaterialLogic* picker = SelMaterialLogic::GetInstance())
        picker->StartShowEvent(pInfo.m_nID, static_cast<std::int64_t>(pNpc ? pNpc->GetUid() : 0));
}

void GameNpcMgr::DoQuest(const CNpcEventInfo& pInfo) {
    CQuestTable* quests = npd::Table<CQuestTable>();
    const std::shared_ptr<const CQuestPair> row = quests ? quests->GetQuestPair(pInfo.m_nID) : nullptr;
    if (!row) return;
    // Two rows are in play: the reward is tested on the row of the quest's current state, while
    // the talk is taken from the row that was offered.
    const std::shared_ptr<const CQuestPair> stateRow =
        quests->GetQuestByStateID(row->m_nQuestID, npd::QuestState(row->m_nQuestID));
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The bag is tested only when the state row has a reward and there is a role. A refusal stops
    // before the talk opens, so the quest is not sent on.
    if (stateRow && !stateRow->m_dicReward.Empty() && role && !role->HaveNullBagCount(&stateRow->m_dicReward)) return;
    ShowTalk(row->m_nTalk, row);
}

// Fills the table on the first call and shares it afterwards. It is indexed by the operation
// type's number, and a type without an entry stays null, which DoOperation ignores. A new
// operation needs a set call here and a number below kOperateTypeCount.
const GameNpcMgr::Handler* GameNpcMgr::Handlers() {
    static const auto table = [] {
        std::array<Handler, kOperateTypeCount> t{};
        auto set = [&t](npd::Op op, Handler h) { t[static_cast<std::size_t>(op)] = h; };
        set(npd::Op::eOperateType_Ask, &GameNpcMgr::OpAsk);
        set(npd::Op::eOperateType_BuKuai, &GameNpcMgr::OpTaskPool);
        set(npd::Op::eOperateType_AddSects, &GameNpcMgr::OpAddSects);
        set(npd::Op::eOperateType_LeaveSects, &GameNpcMgr::OpLeaveSects);
        set(npd::Op::eOperateType_SkillSects, &GameNpcMgr::OpSkillSects);
        set(npd::Op::eOperateType_TaskSects, &GameNpcMgr::OpTaskSects);
        set(npd::Op::eOperateType_OfferSects, &GameNpcMgr::OpOfferSects);
        set(npd::Op::eOperateType_Give, &GameNpcMgr::OpGive);
        set(npd::Op::eOperateType_Talk, &GameNpcMgr::OpTalk);
        set(npd::Op::eOperateType_Sleep, &GameNpcMgr::OpSleep);
        set(npd::Op::eOperateType_Close, &GameNpcMgr::OpHideAsk);
        set(npd::Op::eOperateType_Search, &GameNpcMgr::OpHideAsk);
        set(npd::Op::eOperateType_Monster, &GameNpcMgr::OpMonster);
        set(npd::Op::eOperateType_Map, &GameNpcMgr::OpMap);
        set(npd::Op::eOperateType_Fight, &GameNpcMgr::OpFight);
        set(npd::Op::eOperateType_Station, &GameNpcMgr::OpStation);
        set(npd::Op::eOperateType_Slider, &GameNpcMgr::OpSlider);
        set(npd::Op::eOperateType_SliderPoint, &GameNpcMgr::OpSlider);
        set(npd::Op::eOperateType_Intensify, &GameNpcMgr::OpIntensify);
        set(npd::Op::eOperateType_Make, &GameNpcMgr::OpMake);
        // Five types share one handler, which reads the type from the row again to tell them
        // apart.
        for (npd::Op op : {npd::Op::eOperateType_LianDan, npd::Op::eOperateType_DiaoZhuo, npd::Op::eOperateType_PengRen,
                      npd::Op::eOperateType_ZhongZhi, npd::Op::eOperateType_NiangJiu}) {
            set(op, &GameNpcMgr::OpLiveSkill);
        }
        set(npd::Op::eOperateType_Relive, &GameNpcMgr::OpRelive);
        set(npd::Op::eOperateType_FlyMap, &GameNpcMgr::OpFlyMap);
        set(npd::Op::eOperateType_JiTan, &GameNpcMgr::OpAltar);
        set(npd::Op::eOperateType_DuBoBig, &GameNpcMgr::OpDuBo);
        set(npd::Op::eOperateType_DuBoSmall, &GameNpcMgr::OpDuBo);
        set(npd::Op::eOperateType_CloseDuBo, &GameNpcMgr::OpCloseDuBo);
        set(npd::Op::eOperateType_EventItem, &GameNpcMgr::OpEventItem);
        set(npd::Op::eOperateType_AddItem, &GameNpcMgr::OpAddItem);
        set(npd::Op::eOperateType_Cart, &GameNpcMgr::OpCart);
        set(npd::Op::eOperateType_CartShop, &GameNpcMgr::OpCartShop);
        set(npd::Op::eOperateType_SecretGet, &GameNpcMgr::OpSecretGet);
        set(npd::Op::eOperateType_SecretLvUp, &GameNpcMgr::OpSecretPage);
        set(npd::Op::eOperateType_SecretBag, &GameNpcMgr::OpSecretPage);
        set(npd::Op::eOperateType_SecretShop, &GameNpcMgr::OpSecretShop);
        return t;
    }();
    // The array is static, so the pointer stays valid after the return.
    return table.data();
}

bool GameNpcMgr::IsOperationDispatched(eNpcOperate_OperateType eType) {
    const auto i = static_cast<std::int32_t>(eType);
    // The range is tested before the lookup, because the table is a plain array without a check of
    // its own.
    return i >= 0 && i < kOperateTypeCount && Handlers()[i] != nullptr;
}

void GameNpcMgr::DoOperation(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    const auto i = static_cast<std::int32_t>(CNpcOperateTable::GetOperateType(row.m_strOperateType));
    // The type is derived from the row's text; a number outside the table, like a type without a
    // handler, ends here without a tip.
    if (i < 0 || i >= kOperateTypeCount) return;
    if (const Handler h = Handlers()[i]) (this->*h)(row, nNpcID, pNpc);
}

// Tests money first and then silver, and stops with a tip at the first one that falls short.
// Nothing is deducted. A need of 0 or less always passes, and without a main role both purses
// count as 0.
bool GameNpcMgr::CostCheck(const CNpcOperatePair& row) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t money = role ? role->GetMoney() : 0;
    const std::int32_t silver = role ? role->GetSliver() : 0;
    if (row.m_nNeedMoney > 0 && row.m_nNeedMoney > money) {
        npd::Shortfall(eEnumType_notmoney, row.m_nNeedMoney - money);
        return false;
    }
    if (row.m_nNeedSliver > 0 && row.m_nNeedSliver > silver) {
        npd::Shortfall(eEnumType_notsliver, row.m_nNeedSliver - silver);
        return false;
    }
    return true;
}

// The answer to a hero of another sect: a talk with no quest and no callbacks, so nothing follows
// from it.
void GameNpcMgr::DefineTalk(const CNpcOperatePair& row) {
    npd::ShowQuestTalk(row.m_nDefineTaskID, nullptr, nullptr, nullptr);
}

bool GameNpcMgr::InSects(const CNpcOperatePair& row) {
    const std::optional<npd::MainHero> hero = npd::GetMainHero();
    // Without a main hero the answer is false, the same as for a hero of another sect.
    return hero && hero->nSects == row.m_nSectsID;
}

void GameNpcMgr::OpAsk(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>&) {
    std::int32_t price = 0;
    bool silver = false;
    // For a row with m_bIsGem the price comes from the adventure counter and is only handed to the
    // screen; StartMapFight is where the purse is tested for it. A fixed silver need is tested
    // right here, before the screen opens.
    if (row.m_bIsGem) {
        silver = GetMapLevelNeedMoney(price);
    } else if (row.m_nNeedSliver > 0) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const std::int32_t have = role ? role->GetSliver() : 0;
        if (have < row.m_nNeedSliver) {
            npd::Shortfall(eEnumType_notsliver, row.m_nNeedSliver - have);
            return;
        }
    }
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance())
        ask->ShowInfo(row, nNpcID, row.m_nDefineTaskID, price, silver, CommonXML::Instance().IsSectPoint(row.m_nID));
}

void GameNpcMgr::OpTaskPool(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    npd::OpenTaskPool();
}

void GameNpcMgr::OpAddSects(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    GameHeroMgr::GetInstance().JoinSects(row.m_nSectsID);
}

void GameNpcMgr::OpLeaveSects(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (InSects(row)) {
        GameHeroMgr::GetInstance().LeaveSects();
    } else {
        DefineTalk(row);
    }
}

void GameNpcMgr::OpSkillSects(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (!InSects(row)) DefineTalk(row);
}

void GameNpcMgr::OpTaskSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>&) {
    if (!InSects(row)) {
        DefineTalk(row);
        return;
    }
    // A count of 9 still gets a quest, and 10 ends in the tip.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(CommonXML::Instance().m_nSectsTaskID) > npd::kSectsTaskLimit) {
        npd::Tip(npd::Text(eEnumType_SectsQuest));
        return;
    }
    const std::shared_ptr<const CQuestPair> quest = TableCommon::Instance().RandSectsQuest(nNpcID);
    if (!quest) return;
    // Nothing is sent yet: the talk's callback hands the quest to CallQuestProcess, which applies
    // the limit on running quests.
    npd::ShowQuestTalk(
        quest->m_nTalk, quest, [](const auto& q) { GameNpcMgr::GetInstance().CallQuestProcess(q); },
                         nullptr);
}

void GameNpcMgr::OpOfferSects(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (InSects(row)) {
        GameHeroMgr::GetInstance().CheckSectsOffer();
    } else {
        DefineTalk(row);
    }
}

void GameNpcMgr::OpGive(const CNpcOperatePair&, std::int32_t nNpcID, const std::shared_ptr<CNpc>&) {
    if (StoreLogic* bag = StoreLogic::GetInstance()) bag->ShowGive(nNpcID);
}

void GameNpcMgr::OpTalk(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    // The quest may be null when the row names none; CallCheckRequire tests for that when the
    // callback runs.
    npd::ShowQuestTalk(row.m_nDefineTaskID, npd::QuestRowByQuest(row.m_nQuestID),
                         [](const auto& q) { GameNpcMgr::GetInstance().CallCheckRequire(q); }, nullptr);
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // The talk is reported to the quests as soon as ShowQuestTalk returns, without waiting for the
    // player to finish reading, and also when no dialogue screen exists.
    quests.CheckQuest(eRequirement_Type::eType_Talk, row.m_nID, 1, true, false, 0);
    quests.CheckRequire(eRequirement_Type::eType_Talk, row.m_nID, 1);
}

void GameNpcMgr::OpSleep(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    // The cost is only tested; the request carries the operation's id and no price. OpFlyMap works
    // the same way.
    if (CostCheck(row)) NpcAskNet::ReqSleep(row.m_nID);
}

void GameNpcMgr::OpHideAsk(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    npd::HideAsk();
}

void GameNpcMgr::OpMonster(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    MonsterFight(row, 0);
}

void GameNpcMgr::OpMap(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    StartMapFight(row.m_nID, 0);
}

void GameNpcMgr::OpFight(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>&) {
    // The show conditions are tested once more, since quest states may have changed after the
    // button was drawn.
    if (!IsNpcOpeShowCondition(&row)) return;
    CMapPointTable* t = npd::Table<CMapPointTable>();
    const std::shared_ptr<const CMapPointPair> point = t ? t->GetMapPointPairByNpcID(nNpcID) : nullptr;
    // An NPC without a map point row passes 0, the value OpMonster uses as well.
    MonsterFight(row, point ? point->m_nID : 0);
}

void GameNpcMgr::OpStation(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    // The station's quest state is set before the map opens, so the map can already read it as
    // active.
    if (row.m_nTaskID > 0) CheckActiveStation(row.m_nStationID);
    if (WorldMapLogic* map = WorldMapLogic::GetInstance()) map->ShowType(true, row.m_nStationID);
}

void GameNpcMgr::OpSlider(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->TrySlider(row);
}

void GameNpcMgr::OpIntensify(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    npd::ShowEquip(npd::eType_QiangHua);
}

void GameNpcMgr::OpMake(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    npd::ShowEquip(npd::eType_Make);
}

void GameNpcMgr::OpLiveSkill(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    // The making screen has numbers of its own that do not follow the order of the cases: the
    // first case gives 2 and the second gives 1. A type without a case leaves the screen alone.
    std::int32_t type = 0;
    switch (CNpcOperateTable::GetOperateType(row.m_strOperateType)) {
        case npd::Op::eOperateType_LianDan: type = 2; break;
        case npd::Op::eOperateType_DiaoZhuo: type = 1; break;
        case npd::Op::eOperateType_PengRen: type = 3; break;
        case npd::Op::eOperateType_ZhongZhi: type = 4; break;
        case npd::Op::eOperateType_NiangJiu: type = 5; break;
        default: return;
    }
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->SetCurLiveSkillType(type);
}

void GameNpcMgr::OpRelive(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    // No request is sent while m_nReliveQuestID is 0 or less.
    if (CommonXML::Instance().m_nReliveQuestID >= 1) WorldMapNet::ReqBindRelive(row.m_nStationID, row.m_nID);
}

void GameNpcMgr::OpFlyMap(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (CostCheck(row)) NpcAskNet::ReqFlyMap(row.m_nID);
}

void GameNpcMgr::OpAltar(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>& pNpc) {
    TryOpeAltar(row, pNpc);
}

void GameNpcMgr::OpDuBo(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t event = role ? role->GetSpeEventIDByType(eEventSpe_SpeEventType::eSpeEventType_DuBo) : 0;
    if (event < 1) return;
    CEventSpeTable* t = npd::Table<CEventSpeTable>();
    const std::shared_ptr<const CEventSpePair> spe = t ? t->GetEventSpePair(event) : nullptr;
    // The role must hold an event of this type, and that event must name this very NPC; otherwise
    // the choice does nothing.
    if (!spe || spe->m_nNpcID != nNpcID) return;
    // The NPC object is needed because the removal request carries its uid and point index; this
    // is tested before the animation starts.
    if (!pNpc) {
        DebugCustom::Log("GameNpcMgr.CheckNpcAsk: a gamble without an NPC object removes no element");
        return;
    }
    const bool big = CNpcOperateTable::GetOperateType(row.m_strOperateType) == npd::Op::eOperateType_DuBoBig;
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->StartDuBoAnim(row.m_nID, big);
    MapElementNet::ReqDelElement(static_cast<std::int64_t>(pNpc->GetUid()), pNpc->PointIndex(), false, true);
}

void GameNpcMgr::OpCloseDuBo(const CNpcOperatePair&, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    npd::HideAsk();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The event is reported even without a main role, then with id 0, and the removal below does
    // not depend on this request.
    HeroSearchNet::ReqDuBoSpeEvent(role ? role->GetSpeEventIDByNpcID(nNpcID) : 0, nNpcID, true);
    RemoveElement(pNpc, "GameNpcMgr.CheckNpcAsk");
}

// Asks for the NPC's map element to be removed, using its uid and point index. The NPC itself is
// not marked here. The text in at is only the prefix of the log line.
void GameNpcMgr::RemoveElement(const std::shared_ptr<CNpc>& pNpc, const char* at) {
    if (!pNpc) {
        DebugCustom::Log(std::string(at) + ": no NPC object, so no element is removed");
        return;
    }
    MapElementNet::ReqDelElement(static_cast<std::int64_t>(pNpc->GetUid()), pNpc->PointIndex(), false, true);
}

void GameNpcMgr::OpEventItem(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    if (!CostCheck(row)) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t event = role ? role->GetEventID() : 0;
    if (event < 1) {
        // The town clears the event on entry, so an event NPC met there pays nothing.
        DebugCustom::Log("GameNpcMgr.CheckNpcAsk: no hero-search event is held, so the event's money is not sent");
        return;
    }
    // The uid is stored before the request leaves, so it is in place by the time a reply is
    // handled; 0 stands for no NPC object.
    HeroSearchData::GetInstance().CurNpcOnlyID(pNpc ? pNpc->GetUid() : 0);
    HeroSearchNet::ReqNpcGiveMoney(event, nNpcID, row.m_nID);
}

void GameNpcMgr::OpAddItem(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    npd::HideAsk();
    // The ask screen has closed either way. The operation is sent only while the row's quest is at
    // state 0, so a repeat after the state has moved sends nothing.
    if (row.m_nTaskID > 0 && npd::QuestState(row.m_nTaskID) == 0) NpcAskNet::ReqNpcOperation(row.m_nID);
}

void GameNpcMgr::OpCart(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    if (CartData::GetInstance().CanOpenCart(true, false)) npd::ChangeTo(eUI_GameMain, eUI_Cart);
}

void GameNpcMgr::OpCartShop(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    // The shelf is chosen before the change of screen, so the shop already knows what to show when
    // it opens.
    npd::SetShopType(npd::eShelfType_Cart);
    npd::ChangeTo(eUI_GameMain, eUI_Shop);
}

void GameNpcMgr::OpSecretGet(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->IsOpenSkillSecret()) {
        npd::Tip(npd::Text(eEnumType_NoOpenFunction));
        return;
    }
    const std::optional<npd::MainHero> hero = npd::GetMainHero();
    if (!hero) return;
    const std::int32_t need = CommonXML::Instance().m_nOpenSecretTenConLv;
    // The needed level itself is enough: with a need of 30, level 30 opens the screen and level 29
    // gets the tip. The page is chosen before the screen changes.
    if (hero->nLevel >= need) {
        if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->CurShowType(npd::eTenConShowType_Secret);
        npd::ChangeTo(eUI_GameMain, eUI_TenConSkill);
        return;
    }
    const std::string text = npd::Text(eEnumType_NoManWangLevel);
    // The needed level fills the placeholder in the text; without a text there is no tip.
    if (!text.empty()) npd::Tip(TableText::Format(eEnumType_NoManWangLevel, text, need));
}

void GameNpcMgr::OpSecretPage(const CNpcOperatePair& row, std::int32_t, const std::shared_ptr<CNpc>&) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->IsOpenSkillSecret()) {
        npd::Tip(npd::Text(eEnumType_NoOpenFunction));
        return;
    }
    const bool lvUp = CNpcOperateTable::GetOperateType(row.m_strOperateType) == npd::Op::eOperateType_SecretLvUp;
    // Both secret operations open the same screen; its page is 1 for the level-up operation and 2
    // for the other one.
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->CurShowType(lvUp ? 1 : 2);
    npd::ChangeTo(eUI_GameMain, eUI_SkillSecret);
}

void GameNpcMgr::OpSecretShop(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->IsOpenSkillSecret()) {
        npd::Tip(npd::Text(eEnumType_NoOpenFunction));
        return;
    }
    npd::SetShopType(npd::eShelfType_Secret);
    // This change starts from the eUI_TenConSkill screen, not from the main one as the cart shop's
    // does.
    npd::ChangeTo(eUI_TenConSkill, eUI_Shop);
}

// Starts a monster fight for an operation. The tests run in a fixed order (the main hero takes
// part, an external art is chosen, a weapon is worn), and the first failure ends with its own tip.
// A missing scene row ends without one.
void GameNpcMgr::MonsterFight(const CNpcOperatePair& row, std::int32_t nMapPoint) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->MainHeroIsFight()) {
        npd::Tip(npd::Text(eEnumType_MainHeroMustFight));
        return;
    }
    const std::optional<npd::MainHero> hero = npd::GetMainHero();
    if (!hero || hero->lWaiGong <= 0) {
        npd::Tip(npd::Text(eEnumType_NoneKongFu));
        return;
    }
    if (hero->nWeaponItemID < 1 || hero->nWeaponItemID == npd::kNoItem) {
        npd::Tip(npd::Text(eEnumType_NoneWeapon));
        return;
    }
    CSceneMapPointTable* t = npd::Table<CSceneMapPointTable>();
    const std::shared_ptr<const CSceneMapPointPair> scene = t ? t->GetSceneMapPointPair(row.m_nDiffLevel) : nullptr;
    if (!scene) return;
    // Only the first boss of the list is passed on; a scene without bosses sends 0 with the flag
    // off. The fight goes through a callback in GameTransitions, and while that is not set nothing
    // starts.
    const bool boss = !scene->m_lstBossID.empty();
    if (const auto& setRandMonsterID = GameTransitions::Get().setRandMonsterID)
        setRandMonsterID(row.m_nDiffLevel, boss ? scene->m_lstBossID[0] : 0, boss, false, row.m_nID, 2, false, nMapPoint);
}

void GameNpcMgr::StartMapFight(std::int32_t nNpcOpeID, std::int32_t nMapID) {
    const std::optional<npd::MainHero> hero = npd::GetMainHero();
    const std::shared_ptr<const CNpcOperatePair> row = npd::OpeRow(nNpcOpeID);
    if (!hero || !row) return;
    // A needed level of 0 or less sets no limit.
    if (row->m_nNeedLevel > 0 && hero->nLevel < row->m_nNeedLevel) {
        npd::Tip(TableText::Format(eEnumType_OperateType_Map_Level, npd::Text(eEnumType_OperateType_Map_Level), row->m_nNeedLevel));
        return;
    }
    // The needed quest has to be in the done state; being in progress is not enough. If its row is
    // missing, the tip still appears, with an empty name.
    if (row->m_nNeedQuestID >= 1 && npd::QuestState(row->m_nNeedQuestID) != GameQuestMgr::kQuestDone) {
        const std::shared_ptr<const CQuestPair> quest = npd::QuestRowByQuest(row->m_nNeedQuestID);
        const std::string name = quest ? quest->m_strQuestName : std::string();
        npd::Tip(TableText::Format(eEnumType_OperateType_Map_Quest, npd::Text(eEnumType_OperateType_Map_Quest), name));
        return;
    }
    if (row->m_bIsGem) {
        std::int32_t price = 0;
        // The result tells the currency, true for silver, and the price comes back through the
        // argument. A price of 0 passes with any purse that is not negative.
        const bool silver = GetMapLevelNeedMoney(price);
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const std::int32_t have = role ? (silver ? role->GetSliver() : role->GetMoney()) : 0;
        if (have < price) {
            const int text = silver ? eEnumType_notsliver : eEnumType_notmoney;
            // The subtraction is widened to 64 bits so that it cannot overflow; a price of 500
            // with 320 held appends 180.
            npd::Tip(npd::Text(text) + stage::IntegerToString(std::int64_t{price} - have));
            return;
        }
    }
    // A map given by the caller wins over the row's own; OpMap passes 0 and so takes the one in
    // the row. Without either, nothing is sent.
    const std::int32_t map = nMapID >= 1 ? nMapID : row->m_nMapID;
    if (map < 1) return;
    HeroBattleNet::ReqEnterEctypeMap(nNpcOpeID, map);
}

bool GameNpcMgr::IsNpcOpeShowCondition(const CNpcOperatePair* pPair) {
    if (!pPair) return false;
    for (const CNpcOpeCondition& c : pPair->m_lstOpeCondition) {
        // Only conditions of type 1 are tested, and each needs its quest at exactly the given
        // state. Other types are passed over, so a row with an empty list is shown.
        if (c.m_nConType == 1 && npd::QuestState(c.m_nID) != c.m_nState) return false;
    }
    return true;
}

void GameNpcMgr::CheckActiveStation(std::int32_t nStationID) {
    CNpcOperateTable* t = npd::Table<CNpcOperateTable>();
    const std::shared_ptr<const CNpcOperatePair> row = t ? t->GetStationNpcOpePair(nStationID) : nullptr;
    // State 0 means not yet activated. Any other state stops here, so a second visit neither
    // resets the quest nor repeats the tip.
    if (!row || npd::QuestState(row->m_nTaskID) != 0) return;
    // The state moves to 1 before the station's row is looked up; a missing station row costs only
    // the tip.
    GameQuestMgr::GetInstance().SetQuestCount(row->m_nTaskID, 1, false);
    CStationTable* stations = npd::Table<CStationTable>();
    const std::shared_ptr<const CStationPair> station =
        stations ? stations->GetStationPair(row->m_nStationID) : nullptr;
    if (station) {
        npd::Tip(TableText::Format(eEnumType_AtciveStation, npd::Text(eEnumType_AtciveStation), station->m_strName));
    }
}

void GameNpcMgr::TryOpeAltar(const CNpcOperatePair& pPair, const std::shared_ptr<CNpc>& pNpc) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const auto& [item, count] : pPair.m_dicRemoveItem) {
        // The cast brings the key into the range 0 to 65535 before it is widened, so a key of -1
        // asks the bag for item 65535.
        const std::int32_t id = static_cast<std::uint16_t>(item);
        // The items are only counted here, not taken. The first one that falls short shows the
        // row's own warning and stops. Without a bag each listed item counts as missing, while an
        // empty list goes straight to the altar.
        if (!bag || bag->GetItemCount(id) < count) {
            npd::Tip(pPair.m_strNeedWarning);
            return;
        }
    }
    ClickAltar(pNpc);
}

void GameNpcMgr::ClickAltar(const std::shared_ptr<CNpc>& pNpc) {
    if (pNpc) MapElementNet::ReqDelElement(static_cast<std::int64_t>(pNpc->GetUid()), pNpc->PointIndex(), false, true);
}

std::int32_t GameNpcMgr::AdventurePrice(float fMultiplier, std::int32_t nBase) {
    // Works in single precision: a multiplier of 0.5 and a base of 300 give 150. A base above
    // 16777216 may already be rounded by the cast to float.
    const float product = fMultiplier * static_cast<float>(nBase);
    return stage::FloatToInt32(product);
}

bool GameNpcMgr::GetMapLevelNeedMoney(std::int32_t& nNeed) const {
    // Cleared first, so when no row is found the caller gets a price of 0 together with false.
    nNeed = 0;
    CRefreshConsumeTable* t = npd::Table<CRefreshConsumeTable>();
    const std::shared_ptr<const CRefreshConsumePair> row =
        t ? t->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(npd::kAdventureCounter)) : nullptr;
    if (!row) return false;
    const auto& vip = CommonXML::Instance().m_dicVipCount;
    // An empty m_dicVipCount keeps a multiplier of 1, so the table's price stands. Otherwise the
    // multiplier is looked up by the count that VPRcLogic gives.
    float multiplier = 1.0f;
    if (vip.Count() > 0) {
        multiplier = 0.0f;
        vip.TryGetValue(VPRcLogic::BuyVIPCount(), multiplier);
    }
    // Silver wins when the row has both prices: with 20 silver, 500 money and a multiplier of 1,
    // the price is 20 and the result is true.
    const bool silver = row->m_nAdventureSliver > 0;
    nNeed = AdventurePrice(multiplier, silver ? row->m_nAdventureSliver : row->m_nAdventureMoney);
    return silver;
}

void GameNpcMgr::ReqGetRandEventHero(std::int32_t nEventID, std::uint64_t lNpcOnlyID) {
    if (nEventID < 1) return;
    CEventTable* events = npd::Table<CEventTable>();
    const std::shared_ptr<const CEventPair> row = events ? events->GetEventPair(nEventID) : nullptr;
    // Only a hero event that names a hero passes; other events end here without a tip.
    if (!row || row->m_nEventType != static_cast<std::int32_t>(eEvent_EventType::eEventType_Hero) ||
        row->m_nHeroID <= 0) {
        return;
    }
    // Tested before the friendship, so an owned hero gets its own tip whatever the friendship is.
    if (npd::HasHero(row->m_nHeroID)) {
        npd::Tip(npd::Text(eEnumType_RandEventHero));
        return;
    }
    CHeroTable* heroes = npd::Table<CHeroTable>();
    const std::shared_ptr<const CHeroPair> hero = heroes ? heroes->GetHeroPair(row->m_nHeroID) : nullptr;
    if (!hero) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The friendship has to reach the hero's maximum: with a maximum of 100, 100 sends the request
    // and 99 gets the tip. Without a main role the tip appears as well.
    if (role && role->GetFriend(row->m_nHeroID) >= hero->m_nFriendMax) {
        HeroSearchNet::ReqRandEventHero(nEventID);
        HeroSearchData::GetInstance().CurNpcOnlyID(lNpcOnlyID);
        npd::HideAsk();
    } else {
        npd::Tip(npd::Text(eEnumType_NoFriend));
    }
}

// ---- quest talks

void GameNpcMgr::ShowTalk(std::int32_t nTaskID, const std::shared_ptr<const CQuestPair>& pQuest) {
    // The callbacks fetch their managers when they run and capture nothing, so the dialogue may
    // call them long after this method has returned.
    npd::ShowQuestTalk(
        nTaskID, pQuest, [](const auto& q) { GameNpcMgr::GetInstance().CallQuestProcess(q); },
        [](const auto& task, const auto& quest) { MapPlotMgr::GetInstance().CallTaskOverEx(task, quest); });
}

void GameNpcMgr::ShowTalk(std::int32_t nTaskID, const CQuestPair& row) {
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    // The dialogue keeps the quest beyond this call, so a plain reference would not do. The
    // table's own row is shared when its id is known; otherwise a copy is made.
    std::shared_ptr<const CQuestPair> kept = table ? table->GetQuestPair(row.m_nID) : nullptr;
    if (!kept) kept = std::make_shared<const CQuestPair>(row);
    ShowTalk(nTaskID, kept);
}

bool GameNpcMgr::IsNpcScreenShown() {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    NpcAskLogic* ask = NpcAskLogic::GetInstance();
    // A screen that has not been made counts as not shown.
    return (dialog && dialog->IsShow()) || (ask && ask->IsShow());
}

void GameNpcMgr::CallQuestProcess(const std::shared_ptr<const CQuestPair>& pPair) {
    if (!pPair) return;
    const std::int32_t state = npd::QuestState(pPair->m_nQuestID);
    // The limit on running quests matters only when a quest is taken up, from state 0 or again
    // from done. One in progress goes on even when the limit is reached.
    const bool notTaken = state == GameQuestMgr::kQuestDone || state == 0;
    if (notTaken && GameQuestMgr::GetInstance().IsMaxQuest(pPair.get(), true)) {
        return;
    }
    // The request names the row's own id, not the quest id used for the state above.
    TaskPoolNet::ReqQuestProcess(pPair->m_nID);
}

void GameNpcMgr::CallCheckRequire(const std::shared_ptr<const CQuestPair>& pPair) {
    if (!pPair) return;
    // The follow-up talk opens only for a quest that is not done, has the special flag and whose
    // requirement TableCommon finds met.
    if (npd::QuestState(pPair->m_nQuestID) == GameQuestMgr::kQuestDone || !pPair->m_bSpecialRequire ||
        !TableCommon::Instance().CheckRequire(pPair.get())) {
        return;
    }
    ShowTalk(pPair->m_nTalk, pPair);
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->SetClear(false);
}

// ---- map points, transport and finishing

void GameNpcMgr::DoneNpc(std::int32_t nPointIndex, bool bFight) {
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // Moves the story on by one state for the task that CheckNpcDialog remembered, and then
    // forgets it, so a second call does not raise it again.
    if (m_nTmpTaskID > 0) {
        quests.SetQuestCount(m_nTmpTaskID, quests.GetQuestCount(m_nTmpTaskID) + 1, false);
        m_nTmpTaskID = 0;
    }
    const GameState& state = GameState::GetInstance();
    // After a fight the point is looked up under the map last flown to; otherwise under the
    // current one.
    const std::int32_t map = bFight ? state.LastFlyMapID() : state.CurMapID();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
    // Without a map record nothing is entered as done, but the NPC further down is still marked.
    if (CMapInfo* record = fog ? fog->GetMapInfoPair(map) : nullptr) {
        MapScenePoints::RemoveScenePoint(nPointIndex);
        record->Done(nPointIndex, true);
    }
    // The NPC is marked only outside a fight. The loop stops at the first one with this point, and
    // Update removes it later.
    if (bFight) return;
    for (const auto& [uid, npc] : m_dicNpc) {
        if (PointIdOf(*npc) == nPointIndex) {
            npc->beKilled = true;
            break;
        }
    }
}

void GameNpcMgr::TransportCallBack(bool bPressOK) {
    if (!bPressOK) return;
    CWorldMapCfgTable* maps = npd::Table<CWorldMapCfgTable>();
    const std::shared_ptr<const CWorldMapCfgPair> row =
        maps ? maps->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr;
    // The next map needs an id above 0 and a row of its own; otherwise the player is taken back to
    // the main city. A row exists only if the table does, so maps can be used without another
    // test.
    if (row && row->m_nNextMap > 0 && maps->GetWorldMapCfgPair(row->m_nNextMap)) {
        WorldMapNet::ReqFlyToMap(row->m_nNextMap, true);
        return;
    }
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->CheckClearAutoGenMapByte();
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ReturnMainCtiy();
}

void GameNpcMgr::TransportQiYuCallBack(bool bPressOK) {
    if (!bPressOK) return;
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ChangeMap(false);
    // The adventure id is reset after ChangeMap, so it still holds its value while the change is
    // being started.
    GameState::GetInstance().CurRandAdventureID(0);
}

void GameNpcMgr::TransportHideCallBack(bool bPressOK) {
    if (!bPressOK) return;
    // A missing entrance skips only the removal; the flight to the event's map below still goes
    // ahead.
    if (m_pHideMapEnter) {
        MapElementNet::ReqDelElement(static_cast<std::int64_t>(m_pHideMapEnter->GetUid()), m_pHideMapEnter->PointIndex(), false, true);
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t map = role ? role->GetEventMapID() : 0;
    if (map > 0) WorldMapNet::ReqFlyToMap(map, false);
}

bool GameNpcMgr::AddMapPointNpc(const std::shared_ptr<CNpc>& npc, std::int32_t nMapPointID) {
    if (m_dicMapPointInfo.ContainsKey(nMapPointID)) return false;
    // The index holds a shared reference of its own, apart from the registry's. A point that is
    // taken is not overwritten, and the false result says so.
    m_dicMapPointInfo.Add(std::int32_t(nMapPointID), std::shared_ptr<CNpc>(npc));
    return true;
}

std::shared_ptr<CNpc> GameNpcMgr::FindMapPointNpc(std::int32_t nMapPointID) const {
    const std::shared_ptr<CNpc>* found = m_dicMapPointInfo.Find(nMapPointID);
    return found ? *found : nullptr;
}

void GameNpcMgr::UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& dicNpc) {
    const std::int32_t state = GameState::GetInstance().GetGameState();
    bool shownState = false;
    for (std::int32_t s : npd::kGameStates) shownState = shownState || s == state;
    // Points are refreshed only in the game states listed in kGameStates; in any other state, or
    // with no entries, nothing changes.
    if (!shownState || dicNpc.Empty()) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t build = role ? role->GetEnterBuildID() : 0;
    CMapPointTable* points = npd::Table<CMapPointTable>();
    const std::int32_t map = GameState::GetInstance().CurMapID();
    for (const auto& [id, show] : dicNpc) {
        if (id == 0) continue;
        // The point's id doubles as the uid, widened with its sign, so -5 becomes the 64-bit form
        // of -5. An NPC that is present is not created again; it is only marked for removal when
        // its point should no longer show.
        if (m_dicNpc.ContainsKey(static_cast<std::uint64_t>(static_cast<std::int64_t>(id)))) {
            if (!show) RemoveNpc(static_cast<std::uint64_t>(static_cast<std::int64_t>(id)));
            continue;
        }
        if (!show) continue;
        // Inside a building only the points whose m_nFlyMapID is that building are created. The
        // removal above is not limited in this way.
        if (build > 0) {
            const std::shared_ptr<const CMapPointPair> row = points ? points->GetMapPointPair(id) : nullptr;
            if (!row || row->m_nFlyMapID != build) continue;
        }
        std::optional<SceneItemPoint> point;
        TableCommonWorld::CreateBiology(id, map, 0, point, false, true);
    }
}
