/*
 * Runs one map plot at a time as state shared by all the methods: the point index, the talk
 * number, the NPC and a few flags. A Show method fills that state and starts a talk; when the talk
 * ends, the dialogue calls back through the singleton, and that step may ask for the element's
 * removal, start the boss fight or end the plot. Clear wipes the point index and the NPC, so a
 * request that needs them has to go out first. The gamble's talk has no callback: AskDuBo puts the
 * question, and the two answer methods go on from there.
 */
#include "Tervalo/Story/MapPlotMgr.h"

#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/World/MapElementNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace mapplot_detail {

// The plot's talk; nothing while the dialogue is not made.
void ShowMapPlot(std::int32_t nTalkID, NpcChatDialogLogic::CALLBackOver onOver, bool bDuBo, bool bTrick) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowMapPlot(nTalkID, std::move(onOver), bDuBo, bTrick);
}

// The map element leaves the world and the server is asked to remove it.
void ReqDelElement(std::uint64_t uid, std::int32_t nPointIndex, bool bCancel) {
    MapElementNet::ReqDelElement(static_cast<std::int64_t>(uid), nPointIndex, bCancel, true);
}

// The bag item type a gamble's need type counts, and its shortfall text;
// nothing for a need type outside the four.
struct Stake {
    // Needed beside item, because eType_Max is both the default here and the real choice of
    // eNeedType_Random.
    bool known = false;
    eItem_Type item = eItem_Type::eType_Max;
    // A text id for LogicCommon::TableString; the text is then formatted with the number still
    // missing.
    int shortfall = 0;
};

Stake StakeOf(eNpc_NeedType need) {
    switch (need) {
        case eNpc_NeedType::eNeedType_Equip: return {true, eItem_Type::eType_ZhuangBei, 246};
        case eNpc_NeedType::eNeedType_Material: return {true, eItem_Type::eType_CaiLiao, 247};
        case eNpc_NeedType::eNeedType_Skill: return {true, eItem_Type::eType_JiNeng, 248};
        case eNpc_NeedType::eNeedType_Random: return {true, eItem_Type::eType_Max, 249};
        default: return {};
    }
}

// The callers test only the returned row: a row in hand proves that the NPC is set too.
std::shared_ptr<const CNpcPair> RowOf(const std::shared_ptr<CNpc>& npc) {
    const std::shared_ptr<CNpcTable>& t = CNpcTable::Instance();
    return npc && t ? t->GetNpcPair(npc->NpcID()) : nullptr;
}

}  // namespace mapplot_detail

namespace mpd = mapplot_detail;

// The main role is looked up once and kept until ClearAll. A failed lookup is tried again at the
// next call, and the methods that start or continue a plot return before they change any plot
// state.
bool MapPlotMgr::TakeMaster() {
    if (!m_pMaster) m_pMaster = GamePlayerMgr::GetInstance().GetMaster();
    return m_pMaster != nullptr;
}

void MapPlotMgr::ShowMapPlot(std::int32_t nPointIndex, std::int32_t nID) {
    if (!TakeMaster()) return;
    m_bIn = true;
    // Lets CallTaskOverEx tell this plot's talk from a plain quest talk that ends in the same
    // method.
    m_bStory = true;
    m_nPointIndex = nPointIndex;
    m_nID = nID;
    // The state is set before the talk starts, since the talk's end reads it. The lambda holds no
    // pointer and finds the singleton again when it is called.
    mpd::ShowMapPlot(
        nID, [](const auto& task, const auto& quest) { MapPlotMgr::GetInstance().CallTaskOverEx(task, quest); },
        false, false);
}

void MapPlotMgr::ShowDuBoMapPlot(std::int32_t nPointIndex, std::int32_t nID, const std::shared_ptr<CNpc>& pNpc) {
    if (!TakeMaster()) return;
    m_nPointIndex = nPointIndex;
    m_nID = nID;
    m_pNpc = pNpc;
    m_bIn = true;
    m_bDuBo = true;
    // No end callback, because this talk leads to the question of AskDuBo, which reads its text
    // from the row of m_pNpc.
    mpd::ShowMapPlot(nID, nullptr, true, false);
}

void MapPlotMgr::ShowQiYuMapPlot(std::int32_t nPointIndex, std::int32_t nID, bool bIsQiYu,
                                 const std::shared_ptr<CNpc>& pNpc) {
    if (!TakeMaster()) return;
    m_nPointIndex = nPointIndex;
    m_nID = nID;
    m_pNpc = pNpc;
    m_bIn = true;
    // Both kinds share the state above and differ in how the talk ends: the first has the NPC's
    // element removed, the second only keeps the task row and passes the trick flag.
    if (bIsQiYu) {
        mpd::ShowMapPlot(
            nID, [](const auto& task, const auto& quest) { MapPlotMgr::GetInstance().CallQiYuTaskOverEx(task, quest); },
            false, false);
    } else {
        mpd::ShowMapPlot(
            nID,
            [](const auto& task, const auto& quest) { MapPlotMgr::GetInstance().CallZhaoShiTaskOverEx(task, quest); },
            false, true);
    }
}

void MapPlotMgr::CallTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                                const std::shared_ptr<const CQuestPair>& pQuest) {
    if (!TakeMaster() || !pPair) return;
    m_pTaskPair = pPair;
    // A row with m_nBOSS of 0 or less has no fight, so a story plot gets its reward here.
    // AddReward must run before ShowOutPlot, whose Clear sets m_nPointIndex to 0.
    if (pPair->m_nBOSS < 1) {
        // A quest talk outside any plot names no element: it only clears.
        if (m_bStory && m_bIn) AddReward(false);
        ShowOutPlot();
        return;
    }
    // A quest that is not active and for which IsMaxQuest answers true ends the plot before the
    // fight. An active quest goes on to the fight, and so does a talk without a quest.
    if (pQuest) {
        const std::int32_t state = GameQuestMgr::GetInstance().GetQuestCount(pQuest->m_nQuestID);
        if (!GameQuestMgr::IsQuestActive(state) && GameQuestMgr::GetInstance().IsMaxQuest(pQuest.get(), false)) {
            Clear();
            return;
        }
    }
    // Raised before the fight starts, because FightEnded passes a result on only while this flag
    // is set.
    m_bMapPlot = true;
    const std::shared_ptr<CSceneMapPointTable>& t = CSceneMapPointTable::Instance();
    // m_nBOSS is the key of a scene point row, not a monster id. The monster is the first entry of
    // that row's boss list, or 0 when the table, the row or the list's entries are missing.
    const std::shared_ptr<const CSceneMapPointPair> scene = t ? t->GetSceneMapPointPair(pPair->m_nBOSS) : nullptr;
    const std::int32_t monster = scene && !scene->m_lstBossID.empty() ? scene->m_lstBossID[0] : 0;
    // The plot's boss fight (GameTransitions.plotBossFight); without that
    // answer the fight does not start.
    if (const auto& fight = GameTransitions::Get().plotBossFight)
        fight(m_nPointIndex, pPair->m_nBOSS, monster, pPair->m_nID);
}

void MapPlotMgr::CallQiYuTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                                    const std::shared_ptr<const CQuestPair>& /*pQuest*/) {
    if (!TakeMaster() || !pPair) return;
    m_pTaskPair = pPair;
    LogicCommon::GetInstance().IsMainCityAdventure(false);
    // After the request the plot stays as it is until the deleted element clears it through the
    // answer set in InstallWorldAnswer. Without an NPC no request goes out, so the plot has to end
    // here.
    if (m_pNpc) {
        mpd::ReqDelElement(m_pNpc->GetUid(), m_nPointIndex, false);
    } else {
        Clear();
    }
}

void MapPlotMgr::CallZhaoShiTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                                       const std::shared_ptr<const CQuestPair>& /*pQuest*/) {
    if (!TakeMaster() || !pPair) return;
    // Only the row is kept; the plot stays shown until another call clears it, as DoneLearnTrick
    // does.
    m_pTaskPair = pPair;
}

void MapPlotMgr::CallDuBoFailTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                                        const std::shared_ptr<const CQuestPair>& /*pQuest*/) {
    if (!TakeMaster() || !pPair) return;
    m_pTaskPair = pPair;
    // Sent before Clear, which drops both the NPC and the point index. The removal is marked as a
    // cancel, unlike that of a gamble whose stake was met.
    if (m_pNpc) mpd::ReqDelElement(m_pNpc->GetUid(), m_nPointIndex, true);
    Clear();
}

void MapPlotMgr::ShowDuBoFinishMapPlotCallBack() {
    const std::shared_ptr<const CNpcPair> row = mpd::RowOf(m_pNpc);
    if (!row) return;
    const std::int32_t need = row->m_nNeedInfo;
    const mpd::Stake stake = mpd::StakeOf(CNpcTable::GetNeedType(row->m_strNeedType));
    // Counts the entries of the bag's list, not an amount inside an entry. With a need of 3 and 1
    // held, the tip is given 2 and the failure talk starts; with 3 held, the removal is requested.
    // An unknown need type leaves held at 0, so a need above 0 fails without a tip.
    std::int32_t held = 0;
    if (stake.known && m_pMaster) {
        if (CPack* bag = m_pMaster->GetBag()) {
            if (const auto list = bag->getItemListByType(stake.item)) held = static_cast<std::int32_t>(list->size());
        }
    }
    if (held < need) {
        if (stake.known) {
            const std::string text = LogicCommon::TableString(stake.shortfall);
            LogicCommon::ShowTips(TableText::Format(stake.shortfall, text, need - held));
        }
        // The second bound task is the failure talk, whose end clears the plot. With fewer than
        // two there is no talk to wait for, so the plot ends at once.
        if (row->m_lstBindTaskID.size() >= 2) {
            mpd::ShowMapPlot(
                row->m_lstBindTaskID[1],
                [](const auto& task, const auto& quest) {
                    MapPlotMgr::GetInstance().CallDuBoFailTaskOverEx(task, quest);
                },
                false, false);
        } else {
            Clear();
        }
        return;
    }
    // Held can be 0 here only when the need is 0 or less; the plot then ends without a request.
    if (held > 0) {
        mpd::ReqDelElement(m_pNpc->GetUid(), m_nPointIndex, false);
    } else {
        Clear();
    }
}

void MapPlotMgr::ShowDuBoMapPlotCallBack() {
    const std::shared_ptr<const CNpcPair> row = mpd::RowOf(m_pNpc);
    if (!row) return;
    // A refusal plays its own talk but ends like a stake that was too small, with a cancelled
    // element.
    mpd::ShowMapPlot(
        row->m_nDefineTaskID,
        [](const auto& task, const auto& quest) { MapPlotMgr::GetInstance().CallDuBoFailTaskOverEx(task, quest); },
        false, false);
}

std::string MapPlotMgr::GetDuBoNPCShowInfo() const {
    const std::shared_ptr<const CNpcPair> row = mpd::RowOf(m_pNpc);
    return row ? row->GetNPCDuBoShow() : std::string();
}

void MapPlotMgr::AskDuBo(const std::function<void(const std::string&)>& ask) {
    const std::string text = GetDuBoNPCShowInfo();
    if (text.empty() || !ask) {
        Clear();
        return;
    }
    ask(text);
}

void MapPlotMgr::AddReward(bool /*bWait*/) {
    if (!m_pTaskPair) return;
    // ShowMapPlot stores no NPC, so it is looked up by its point. If none is found, the request
    // goes out with uid 0 and the point index.
    const std::shared_ptr<CNpc> npc = GameNpcMgr::GetInstance().FindMapPointNpc(m_nPointIndex);
    mpd::ReqDelElement(npc ? npc->GetUid() : 0, m_nPointIndex, false);
}

void MapPlotMgr::FightWin(bool bWin) {
    // The talk number and point index are kept. After a win with m_nID 1205, FightNpcOnlyID still
    // gives 1205; after a loss both flags it tests are down and it gives none.
    m_bNeedShowMapPlot = bWin;
    m_bIn = false;
    m_bMapPlot = false;
    m_bStory = false;
}

void MapPlotMgr::ShowOutPlot() {
    // The texts must be shown first, as Clear empties the list.
    for (const std::string& text : m_lstWinString) LogicCommon::ShowTips(text);
    Clear();
}

void MapPlotMgr::DoneQiYu(std::int32_t nPointIndex, const std::shared_ptr<CNpc>& pNpc) {
    // Works on its arguments alone and neither reads nor changes the state of a running plot.
    if (!pNpc) return;
    mpd::ReqDelElement(pNpc->GetUid(), nPointIndex, true);
}

void MapPlotMgr::RemoveDuBoNPC() {
    // An index of 0 is the cleared state and names no point.
    if (m_nPointIndex > 0) GameNpcMgr::GetInstance().DoneNpc(m_nPointIndex, false);
    Clear();
}

void MapPlotMgr::DoneLearnTrick() { RemoveDuBoNPC(); }

void MapPlotMgr::InstallWorldAnswer() {
    LogicCommonNet::World().clearMapPlot = [] { GetInstance().Clear(); };
}

// Leaves m_bMapPlot, m_pTaskPair and m_pMaster alone, so a fight that is still running can report
// through FightEnded; FightWin then lowers the flag.
void MapPlotMgr::Clear() {
    m_bNeedShowMapPlot = false;
    m_lstWinString.clear();
    m_pNpc.reset();
    m_bDuBo = false;
    m_bIn = false;
    m_bStory = false;
    m_nPointIndex = 0;
    m_nID = 0;
}

void MapPlotMgr::ClearAll() {
    // TakeMaster never replaces a role it holds, so the role must be dropped here for a new one to
    // be fetched.
    m_pMaster.reset();
    Clear();
}
