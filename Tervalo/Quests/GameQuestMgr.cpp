/*
 * Keeps the main role's quests: a state number for each quest id and a record with progress and
 * timer for each quest under way. Player actions are matched against the requirement rows and
 * reported to the server, while the local path runs from the self-check through ChangeState to
 * FinishQuest, QuestReward and perhaps AddQuest for a follow-up quest. States and records live in
 * the role's OtherDataInfo, so without a main role the lookups give 0, null or empty results.
 * GetQuestInfo drops records whose state is 0 or done, so a new record needs its state set before
 * anything lists the records. Changes to quests also flag the NPC marks, the map colliders and the
 * UI for a later refresh.
 */
#include "Tervalo/Quests/GameQuestMgr.h"

#include <string>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/TaskPoolLogic.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Time/ConvertDataTimeHelper.h"

namespace {

using Type = eRequirement_Type;
using QType = eQuest_QuestType;

// The reward key that pays quest experience instead of an item.
constexpr std::int32_t kRewardQuestExp = 4;
// The highest quality a quest reward item may roll.
constexpr std::int32_t kRewardMaxQuality = 7;
// The sect-task counter rises while it is at most this.
constexpr std::int32_t kSectTaskLimit = 9;

std::shared_ptr<CHero> MainHero() { return GameHeroMgr::GetInstance().GetMainHero(); }

// Without a main hero this reads 0, which SectTaskMarker takes as belonging to no sect.
std::int32_t MainHeroSects() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSects() : 0;
}

bool IsBattleScreenShown() {
    MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr && screen->IsShow();
}

GuideData& Guide() { return GuideData::GetInstance(); }

CQuestTable* Quests() { return CQuestTable::Instance().get(); }

std::shared_ptr<const CQuestPair> FirstRow(std::int32_t nQuestID) {
    CQuestTable* table = Quests();
    return table ? table->GetQuestByQuestID(nQuestID) : nullptr;
}

// The row of one state of a quest, or null when the table is not loaded or has no such row.
// Callers use the null to learn that a quest has no further state.
std::shared_ptr<const CQuestPair> RowOf(std::int32_t nQuestID, std::int32_t nState) {
    CQuestTable* table = Quests();
    return table ? table->GetQuestByStateID(nQuestID, nState) : nullptr;
}

std::shared_ptr<const CRequirementPair> Requirement(std::int32_t nID) {
    const std::shared_ptr<CRequirementTable>& table = CRequirementTable::Instance();
    return table ? table->GetRequirementPair(nID) : nullptr;
}

QType TypeOf(const CQuestPair& row) { return CQuestTable::GetQuestType(row.m_strQuestType); }

void ShowTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

std::int64_t NowSeconds() { return CServerTime::Instance().GetNowTime(false); }

// An all-zero vector stands for "no position given", both in the quest rows and in the results of
// InitGuildArrow. A target placed exactly at the origin therefore counts as unset.
bool IsZero(const stage::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// ---- the main role and the states

std::shared_ptr<CMainRole> GameQuestMgr::Master() {
    // The role is held weakly, so this cache does not keep it alive. Once it has expired the
    // player manager is asked again, and the result may still be null.
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GamePlayerMgr::GetInstance().GetMaster();
        m_pMaster = role;
    }
    return role;
}

OtherDataInfo* GameQuestMgr::Other() {
    const std::shared_ptr<CMainRole> role = Master();
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

bool GameQuestMgr::InRange(std::int32_t nQuestID) {
    // The cast folds both bounds into one comparison: a negative id turns into a huge unsigned
    // number, -1 into 4294967295, and fails the same test as an id that is too large.
    if (static_cast<std::uint32_t>(nQuestID) < static_cast<std::uint32_t>(kQuestCount)) return true;
    DebugCustom::LogError("nQuestID out range,id = " + std::to_string(nQuestID));
    return false;
}

// Gives a pointer into the role's own state array, so a write through it changes the quest at
// once. It is null for an id out of range or without a main role. Fetch it anew for each use,
// since it belongs to the role's data.
std::int32_t* GameQuestMgr::State(std::int32_t nQuestID) {
    if (!InRange(nQuestID)) return nullptr;
    OtherDataInfo* other = Other();
    return other ? &other->m_Data_Quest[static_cast<std::size_t>(nQuestID)] : nullptr;
}

// The row for the state the quest is in now. After a state change the same call gives a different
// row, so code that still needs the old one has to take it first, as FinishQuest does.
std::shared_ptr<const CQuestPair> GameQuestMgr::StateRow(std::int32_t nQuestID) {
    return RowOf(nQuestID, GetQuestCount(nQuestID));
}

// A state that cannot be read comes back as 0, the same value as a quest that has not been taken.
std::int32_t GameQuestMgr::GetQuestCount(std::int32_t nQuestID) {
    const std::int32_t* state = State(nQuestID);
    return state ? *state : 0;
}

void GameQuestMgr::SetQuestCount(std::int32_t nQuestID, std::int32_t sValue, bool bSend) {
    std::int32_t* state = State(nQuestID);
    if (state == nullptr) return;
    // With bSend the value goes out as a request and the local state stays as it was; without it
    // the local state is written and nothing is sent. Code that reads the state straight
    // afterwards, as ChangeState needs, must pass false.
    if (bSend) {
        LogicCommonNet::ReqSetQuest(LogicCommonNet::eQT_quest, nQuestID, sValue);
    } else {
        *state = sValue;
    }
    UIUpdate::Instance().NeedMapCollider(true);
}

// Writes the value without sending anything, then lets the two quests named in the common settings
// take effect: the speed quest on a running battle screen, and the guild quest on the guide.
void GameQuestMgr::SetQuest_Server(std::int32_t nQuestID, std::int32_t nValue) {
    std::int32_t* state = State(nQuestID);
    if (state == nullptr) return;
    *state = nValue;
    const CommonXML& common = CommonXML::Instance();
    if (nQuestID == common.m_nSpeedQuestID && IsBattleScreenShown()) RoleLogicCommon::CheckTimeScale(true);
    // The guide is looked at when this quest is back at 0, but not over an open NPC screen or
    // while a guide is already running.
    if (nValue == 0 && nQuestID == common.m_nGuildQuestID && !GameNpcMgr::IsNpcScreenShown() &&
        !Guide().IsGuiding()) {
        Guide().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    }
    UIUpdate::Instance().NeedMapCollider(true);
}

// False also comes back for a null row or an id out of range, so it means "the limit is not the
// obstacle", not that the quest can be taken. The count comes from GetQuestInfo, so ended quests
// do not use up a place.
bool GameQuestMgr::IsMaxQuest(const CQuestPair* pQuestPair, bool bShowTips) {
    if (pQuestPair == nullptr || !InRange(pQuestPair->m_nQuestID)) return false;
    if (static_cast<std::int32_t>(GetQuestInfo().size()) < kMaxActive) return false;
    if (bShowTips) ShowTip(LogicCommon::TableString(eEnumType_QuestMax));
    return true;
}

// ---- the active records

std::vector<std::shared_ptr<CQuestInfo>> GameQuestMgr::GetQuestInfo() {
    // More than a getter: it first removes the records whose quest is at 0 or done, then returns
    // the rest. The vector shares ownership of the records, so callers may finish or delete quests
    // while walking it.
    std::vector<std::shared_ptr<CQuestInfo>> result;
    OtherDataInfo* other = Other();
    if (other == nullptr) return result;
    // The ids are gathered first and removed after the walk, because removing an entry inside the
    // loop would change the map being iterated.
    std::vector<std::int32_t> ended;
    for (const auto& [id, record] : other->m_dicQuest) {
        const std::int32_t state = GetQuestCount(id);
        if (state == 0 || state == kQuestDone) ended.push_back(id);
    }
    for (const std::int32_t id : ended) other->m_dicQuest.Remove(id);
    result.reserve(other->m_dicQuest.Count());
    for (const auto& [id, record] : other->m_dicQuest) result.push_back(record);
    return result;
}

// The bare pointer is good only while the record stays in m_dicQuest; finishing the quest or a
// later GetQuestInfo may drop it. Unlike GetQuestInfo, this lookup does not clear out ended
// records.
CQuestInfo* GameQuestMgr::GetQuestInfoByID(std::int32_t nQuestID) {
    OtherDataInfo* other = Other();
    if (other == nullptr) return nullptr;
    const std::shared_ptr<CQuestInfo>* held = other->m_dicQuest.Find(nQuestID);
    return held ? held->get() : nullptr;
}

void GameQuestMgr::DeleteQuest(std::int32_t nQuestID) {
    if (OtherDataInfo* other = Other()) other->m_dicQuest.Remove(nQuestID);
}

// ---- matching and reporting

bool GameQuestMgr::Matches(const CRequirementPair& req, eRequirement_Type eType, std::int32_t nTargetID,
                           bool bLoose) {
    if (CRequirementTable::GetType(req.m_strType) != eType) return false;
    // The strict match wants equal targets. The loose one also accepts a target of 0 or less on
    // either side as "any": a requirement for target 12 and an action with target 0 match loosely
    // but not strictly.
    const bool target = bLoose ? (nTargetID <= 0 || req.m_nTargetID <= 0 || req.m_nTargetID == nTargetID)
                               : req.m_nTargetID == nTargetID;
    if (!target) return false;
    const std::shared_ptr<CMainRole> role = Master();
    if (!role) return false;
    // A building id above 0 ties the requirement to the role being inside that building; 0 or less
    // leaves the place open.
    if (req.m_nBuildID > 0 && req.m_nBuildID != role->GetEnterBuildID()) return false;
    // No area text means the action counts anywhere. Otherwise the role's present position
    // decides, on x and z alone, so height plays no part.
    if (req.m_strArea.empty()) return true;
    const stage::Vector3 pos = role->GetPos();
    return CBiology::IsInValidRadius(pos.x, pos.z, req.nAreaX, req.nAreaY, req.nRadius);
}

void GameQuestMgr::SendCheckQuest(eRequirement_Type eType, std::int32_t nTargetID, bool bCheckRequire,
                                  bool bCheckAch) {
    const std::shared_ptr<CMainRole> role = Master();
    if (!role) return;
    // The count the caller passed is not the server's business: it always
    // reads one action.
    TaskPoolNet::ReqCheckQuest(static_cast<std::int32_t>(eType), nTargetID, 1, role->GetPos(), bCheckRequire,
                               bCheckAch);
}

// Tells whether a quest under way wants this action. The first matching requirement sends one
// request for the action and ends the search, however many other quests would match too. An nQuest
// above 0 limits the search to that quest.
bool GameQuestMgr::CheckQuest(eRequirement_Type eType, std::int32_t nTargetID, std::int32_t /*nCount*/,
                              bool bCheckRequire, bool bCheckAch, std::int32_t nQuest) {
    if (!Master()) return false;
    const std::vector<std::shared_ptr<CQuestInfo>> records = GetQuestInfo();
    bool bMain = false;
    for (const std::shared_ptr<CQuestInfo>& record : records) {
        if (!record) continue;
        if (nQuest > 0 && record->nQuestID != nQuest) continue;
        // Once a main quest has been seen the flag stays set and later records skip the table
        // lookup. It covers the records walked so far, which is all those considered when no match
        // ends the loop early.
        if (!bMain) {
            const std::shared_ptr<const CQuestPair> first = FirstRow(record->nQuestID);
            if (!first) continue;
            bMain = first->IsMainQuest();
        }
        for (const auto& [reqId, progress] : record->m_dicReq) {
            const std::shared_ptr<const CRequirementPair> req = Requirement(reqId);
            if (req && Matches(*req, eType, nTargetID, false)) {
                SendCheckQuest(eType, nTargetID, bCheckRequire, bCheckAch);
                return true;
            }
        }
    }
    // From here on no quest under way wanted the action. Opening a screen ends here, and so does
    // any action while a main quest is among the records looked at; the rest may still start a new
    // quest.
    if (eType == Type::eType_OpenUI) return false;
    if (!records.empty() && bMain) return false;
    m_bIsSendMsg = false;
    CheckRequire(eType, 0, 1);
    SendCheckQuest(eType, nTargetID, bCheckRequire, bCheckAch);
    // False although a request has just gone out: the result tells only whether a quest under way
    // matched.
    return false;
}

// Looks for a quest that this action could start. The rows come from the table's list for the
// requirement type, and the loose match picks the requirement.
void GameQuestMgr::CheckRequire(eRequirement_Type eType, std::int32_t nTargetID, std::int32_t nCount) {
    const std::shared_ptr<CMainRole> role = Master();
    CQuestTable* table = Quests();
    if (!role || table == nullptr) return;
    const std::vector<std::shared_ptr<CQuestPair>>* rows = table->GetQuestList(eType);
    if (rows == nullptr) return;
    for (const std::shared_ptr<CQuestPair>& row : *rows) {
        // Only quests at state 0 are candidates, so one that is running or done is not offered
        // again. Rows without requirements are passed over as well.
        if (!row || GetQuestCount(row->m_nQuestID) != 0 || row->m_lstRequire.empty()) continue;
        for (const std::int32_t reqId : row->m_lstRequire) {
            const std::shared_ptr<const CRequirementPair> req = Requirement(reqId);
            if (!req || !Matches(*req, eType, nTargetID, true)) continue;
            const bool passes = TableCommon::Instance().CheckRequire(row.get());
            // A requirement with a task id is reported to the server whether or not the whole row
            // passes; passing decides only the talk and m_bIsSendMsg. Without a task id nothing is
            // sent, and the talk needs both a special row and a pass.
            if (req->m_nTaskID >= 1) {
                if (passes) {
                    m_bIsSendMsg = true;
                    GameNpcMgr::GetInstance().ShowTalk(row->m_nTalk, row);
                    DebugCustom::Log("//////////////////////---ShowTalk Succ---//////////////////////");
                } else {
                    m_bIsSendMsg = false;
                    DebugCustom::Log("//////////////////////---ShowTalk Fail---//////////////////////");
                }
                TaskPoolNet::ReqCheckRequire(static_cast<std::int32_t>(eType), nTargetID, nCount, role->GetPos());
            } else if (row->m_bSpecialRequire && passes) {
                GameNpcMgr::GetInstance().ShowTalk(row->m_nTalk, row);
            }
            // The first matching requirement ends the search through all rows, even when its row
            // did not pass, so one action brings up at most one talk.
            return;
        }
    }
}

bool GameQuestMgr::CheckFinishReq(std::int32_t nQuestID) {
    const std::shared_ptr<const CQuestPair> row = StateRow(nQuestID);
    if (!row) return false;
    // A state without finish requirements is complete as it stands, even with no record. With
    // requirements, a missing record means not finished.
    if (row->m_lstFinish.empty()) return true;
    const CQuestInfo* record = GetQuestInfoByID(nQuestID);
    if (record == nullptr) return false;
    for (const std::int32_t reqId : row->m_lstFinish) {
        const std::shared_ptr<const CRequirementPair> req = Requirement(reqId);
        // Every requirement has to reach its count: 4 of 5 fails the whole state. A requirement id
        // without a row is compared with 0, so it does not hold the quest up unless its progress
        // is negative.
        if (record->GetProcess(reqId) < (req ? req->m_nCount : 0)) return false;
    }
    return true;
}

bool GameQuestMgr::CheckNextState(eRequirement_Type eType) {
    const std::shared_ptr<CMainRole> role = Master();
    if (!role) return false;
    std::shared_ptr<CQuestInfo> found;
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        for (const auto& [reqId, progress] : record->m_dicReq) {
            const std::shared_ptr<const CRequirementPair> req = Requirement(reqId);
            if (req && CRequirementTable::GetType(req->m_strType) == eType) {
                found = record;
                break;
            }
        }
    }
    // With no quest waiting for this kind of action there is no reward to find room for, so
    // nothing stands in the way.
    if (!found) return true;
    const std::int32_t state = GetQuestCount(found->nQuestID);
    std::shared_ptr<const CQuestPair> row = RowOf(found->nQuestID, state + 1);
    if (!row) row = RowOf(found->nQuestID, state);
    if (!row || row->m_dicReward.Empty()) return true;
    std::int32_t cells = 0;
    for (const auto& [itemId, count] : row->m_dicReward) cells += CMainRole::CanAddToBag(itemId, count) ? 1 : 0;
    return role->HaveNullBagCount(cells);
}

// ---- NPCs

eNPCTipsType GameQuestMgr::MarkerOf(const CQuestPair& row, std::int32_t nColumn) {
    // Each quest kind has its markers in a run of three enum values, and nColumn steps through
    // them: 0 for a quest on offer, 1 for one under way, 2 for one whose requirements are met. The
    // order of eNPCTipsType must keep these runs together.
    std::int32_t first = eNpcTips_QuestNotDone;
    switch (TypeOf(row)) {
        case QType::eQuestType_Sects:
        case QType::eQuestType_SectsSide: first = eNpcTips_SectsQuestNotDone; break;
        case QType::eQuestType_Side: first = eNpcTips_SlideQuestNotDone; break;
        default: break;
    }
    return static_cast<eNPCTipsType>(first + nColumn);
}

std::int32_t GameQuestMgr::SectTaskMarker(std::int32_t nNpcID) {
    // The daily work is over once the counter passes the limit of 9: at 9 the marker can still
    // show, at 10 it is gone. FinishQuest raises the same counter under the same limit.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(CommonXML::Instance().m_nSectsTaskID) > kSectTaskLimit) {
        return eNpcTips_None;
    }
    const std::shared_ptr<CNpcTable>& npcs = CNpcTable::Instance();
    const std::shared_ptr<const CNpcPair> npc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    if (!npc || !npc->IsHaveSectsTask() || HaveQuestSects()) return eNpcTips_None;
    if (!MainHero()) return eNpcTips_None;
    const std::int32_t sects = MainHeroSects();
    // Both sect ids must be above 0 before they are compared, so a hero without a sect does not
    // match an NPC without one.
    return npc->m_nSectsID > 0 && sects > 0 && npc->m_nSectsID == sects ? eNpcTips_SectsQuestNotDone
                                                                        : eNpcTips_None;
}

// Picks one marker in a fixed order: a visible quest under way at this NPC, then the first quest
// the NPC offers, then the sect task. The first stage that finds something decides, even if its
// answer is no marker.
eNPCTipsType GameQuestMgr::GetQuestOpeType(std::int32_t nNpcID) {
    if (!Master()) return eNpcTips_None;
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        const std::shared_ptr<const CQuestPair> row = StateRow(record->nQuestID);
        if (!row || row->m_bIsHideQuest || row->m_nNPC != nNpcID) continue;
        if (GetQuestCount(record->nQuestID) < 1) return eNpcTips_None;
        return MarkerOf(*row, CheckFinishReq(record->nQuestID) ? 2 : 1);
    }
    if (nNpcID <= 0) return eNpcTips_None;
    const std::optional<std::vector<CNpcEventInfo>> events = TableCommon::Instance().GetNpcQuest(nNpcID);
    if (events && !events->empty()) {
        CQuestTable* table = Quests();
        for (const CNpcEventInfo& event : *events) {
            if (event.m_eType != eEventType_Quest) continue;
            const std::shared_ptr<const CQuestPair> row = table ? table->GetQuestPair(event.m_nID) : nullptr;
            // Only the first quest event counts. If its row is missing or hidden the NPC shows
            // nothing, and later events are not tried.
            if (!row || row->m_bIsHideQuest) return eNpcTips_None;
            return MarkerOf(*row, 0);
        }
        // An NPC with events but no quest among them ends here too, so the sect task is considered
        // only for an NPC without events.
        return eNpcTips_None;
    }
    return static_cast<eNPCTipsType>(SectTaskMarker(nNpcID));
}

// Goes through the same three stages as GetQuestOpeType but does not look at hidden rows, so an
// NPC can count as a quest NPC while showing no marker.
bool GameQuestMgr::IsQuestNpc(std::int32_t nNpcID) {
    if (!Master()) return false;
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        const std::shared_ptr<const CQuestPair> row = StateRow(record->nQuestID);
        if (row && row->m_nNPC == nNpcID) return true;
    }
    if (nNpcID <= 0) return false;
    const std::optional<std::vector<CNpcEventInfo>> events = TableCommon::Instance().GetNpcQuest(nNpcID);
    if (events && !events->empty()) {
        for (const CNpcEventInfo& event : *events) {
            if (event.m_eType == eEventType_Quest) return true;
        }
        return false;
    }
    return SectTaskMarker(nNpcID) == eNpcTips_SectsQuestNotDone;
}

bool GameQuestMgr::HaveQuestSects(const CQuestPair** pQuestPair) {
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        const std::shared_ptr<const CQuestPair> row = StateRow(record->nQuestID);
        if (row && TypeOf(*row) == QType::eQuestType_Sects) {
            // The caller gets a bare pointer with no share in the row, so it lasts only while the
            // table keeps that row. Nothing is written when the result is false.
            if (pQuestPair != nullptr) *pQuestPair = row.get();
            return true;
        }
    }
    return false;
}

bool GameQuestMgr::HaveMainQuest() {
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        // The kind is read from the quest's first row rather than the row of its present state, so
        // a main quest is found even when that state has no row.
        const std::shared_ptr<const CQuestPair> first = FirstRow(record->nQuestID);
        if (first && TypeOf(*first) == QType::eQuestType_Main) return true;
    }
    return false;
}

// Finds where the guide arrow should point for the main quest, with the zero vector meaning no
// arrow. The answer depends on whether the role is outside, in the quest's own building or in
// another one.
stage::Vector3 GameQuestMgr::InitGuildArrow() {
    const stage::Vector3 none{0.0f};
    const std::shared_ptr<CMainRole> role = Master();
    if (!role) return none;
    const std::int32_t build = role->GetEnterBuildID();
    const GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record) continue;
        const std::shared_ptr<const CQuestPair> row = StateRow(record->nQuestID);
        if (!row || TypeOf(*row) != QType::eQuestType_Main) continue;
        // Outside a building, a quest without a fly map points at its own arrow position, or
        // failing that at its NPC. A quest set in a building points at its fly-map position
        // instead.
        if (build < 1) {
            if (row->m_nFlyMapID < 1) {
                if (!IsZero(row->m_vecGuildArrow)) return row->m_vecGuildArrow;
                if (row->m_nNPC > 0) return npcs.GetNpcPos(row->m_nNPC);
            } else if (!IsZero(row->m_vecFlyMapPos)) {
                return row->m_vecFlyMapPos;
            }
            continue;
        }
        if (build == row->m_nFlyMapID && (!IsZero(row->m_vecGuildArrow) || row->m_nNPC > 0)) {
            return !IsZero(row->m_vecGuildArrow) ? row->m_vecGuildArrow : npcs.GetNpcPos(row->m_nNPC);
        }
        // Inside a building that does not settle the target, the arrow leads to the exit first;
        // once outside, the branch above takes over.
        const stage::Vector3 exit = role->GetEnterBuildExitPos(build);
        if (!IsZero(exit)) return exit;
    }
    return none;
}

void GameQuestMgr::InitQuestByType() {
    CQuestTable* table = Quests();
    if (table == nullptr) return;
    for (const std::shared_ptr<CQuestPair>& row : table->m_lst) table->SetQuestByType(row);
}

// ---- timers

std::string GameQuestMgr::TimeText(std::int64_t nSeconds) {
    // The hours wrap at 24, so the text shows a time within one day. For example, 3725 seconds
    // give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    const std::int64_t hours = (nSeconds / 3600) % 24;
    const std::int64_t minutes = (nSeconds / 60) % 60;
    const std::int64_t seconds = nSeconds % 60;
    std::string text;
    stage::TryFormat(text, "{0:d2}:{1:d2}:{2:d2}", hours, minutes, seconds);
    return text;
}

// True once the quest's time is up, with the text to show in strNeedTime. For a start at 1000 and
// a time of 300: at 1100 it is false with "00:03:20", at 1300 true with "00:00:00", at 1301 true
// with an empty text. A quest without a timer keeps the dashes and gives false.
bool GameQuestMgr::CheckTime_CD(std::string& strNeedTime, CQuestInfo& pQuest) {
    strNeedTime = "--:--:--";
    if (pQuest.m_lStartTime == 0) return false;
    const std::int64_t now =
        ConvertDataTimeHelper::ConvertDataTimeLong(CServerTime::Instance().GetServerTime(), false);
    // A start the server clock has not reached yet (a clock set back) counts
    // from now.
    if (pQuest.m_lStartTime > now) pQuest.m_lStartTime = now;
    const std::shared_ptr<const CQuestPair> row = StateRow(pQuest.nQuestID);
    const std::int64_t end = pQuest.m_lStartTime + (row ? row->m_nTime : 0);
    const bool up = now >= end;
    strNeedTime = end < now ? std::string() : TimeText(end - now);
    return up;
}

void GameQuestMgr::InstallTimer(UIUpdate& update) {
    // The callback captures nothing and goes through the singleton, so the clock row holds no
    // pointer to a particular manager object.
    update.SetClockCall(kQuestTimerClockRow, [](Logic*, bool) { GetInstance().UpdateQuestTime(); });
}

void GameQuestMgr::UpdateQuestTime() {
    for (const std::shared_ptr<CQuestInfo>& record : GetQuestInfo()) {
        if (!record || record->m_lStartTime <= 0) continue;
        std::string text;
        if (CheckTime_CD(text, *record)) {
            DebugCustom::Log("GameQuestMgr: the time of quest " + std::to_string(record->nQuestID) +
                             " is up; the server is asked to change it");
            // Clearing the start makes the request go out once: the next tick skips the record, as
            // its start is no longer above 0. The quest state itself is not moved here.
            record->m_lStartTime = 0;
            TaskPoolNet::ReqChangeQuest(record->nQuestID);
            Refresh();
        }
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpDateQuestTime(record.get(), text);
        if (TaskPoolLogic* pool = TaskPoolLogic::GetInstance()) pool->UpDateQuestTime(record.get(), text);
    }
}

// ---- client-side progression

void GameQuestMgr::GuideReCheck() {
    // The guide waits for the NPC screens to close before it looks again.
    if (GameNpcMgr::IsNpcScreenShown()) {
        Guide().NeedCheck(true);
    } else if (!Guide().IsGuiding()) {
        Guide().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    }
}

void GameQuestMgr::Refresh() { UIUpdate::Instance().NeedUpdateUI(true); }

void GameQuestMgr::SetQuestState(std::int32_t nQuestID, std::int32_t nState) {
    // A developer tool: without permission the call changes nothing.
    if (!DeveloperTools::Allow("GameQuestMgr.SetQuestState")) return;
    if (!InRange(nQuestID)) return;
    const std::int32_t current = GetQuestCount(nQuestID);
    if (nState == current) return;
    // Starting a quest goes through AddQuest because it needs a record, which ChangeState alone
    // does not create. Any other state with a row is entered directly, and one without a row
    // finishes the quest.
    if (nState == 1 && (current == 0 || current == kQuestDone)) {
        if (const std::shared_ptr<const CQuestPair> first = FirstRow(nQuestID)) AddQuest(first.get(), false);
    } else if (const std::shared_ptr<const CQuestPair> row = RowOf(nQuestID, nState)) {
        ChangeState(row.get(), nState);
    } else {
        FinishQuest(nQuestID);
        GuideReCheck();
    }
    GameNpcMgr::GetInstance().UpdateNpcQuest();
    Refresh();
}

// Takes a quest on: makes its record, enters state 1 and pays what the row of state 0 promises.
// Nothing happens for a null row, an id out of range or without a role, and a full list gives only
// the tip.
void GameQuestMgr::AddQuest(const CQuestPair* pQuestPair, bool bShowTips) {
    if (pQuestPair == nullptr || !InRange(pQuestPair->m_nQuestID)) return;
    OtherDataInfo* other = Other();
    if (other == nullptr) return;
    if (static_cast<std::int32_t>(GetQuestInfo().size()) >= kMaxActive) {
        ShowTip(LogicCommon::TableString(eEnumType_QuestMax));
        return;
    }
    const std::int32_t questId = pQuestPair->m_nQuestID;
    auto record = std::make_shared<CQuestInfo>();
    record->Reset();
    record->nQuestID = questId;
    for (const std::int32_t reqId : pQuestPair->m_lstFinish) record->SetRequire(reqId, 0, true);
    if (pQuestPair->m_nTime > 0) record->m_lStartTime = NowSeconds();
    // A record already present is kept and the new one dropped. Until ChangeState below sets the
    // state, a new quest may still read 0, so calling GetQuestInfo between the two steps would
    // throw the record away again.
    if (!other->m_dicQuest.ContainsKey(questId)) other->AddQuest(std::move(record));
    // Held while the states run: a state may finish the quest on the way.
    const std::shared_ptr<const CQuestPair> first = FirstRow(questId);
    const std::shared_ptr<const CQuestPair> stateOne = RowOf(questId, 1);
    ChangeState(stateOne.get(), 1);
    // The reward belongs to the state being left, so a first row numbered 0 is paid now that state
    // 1 has been entered. ChangeState by id follows the same rule.
    if (first && first->m_nStateID == 0) QuestReward(first.get());
    if (bShowTips) {
        std::string text;
        if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_AddQuest), pQuestPair->m_strQuestName)) {
            ShowTip(text);
        }
    }
    GameNpcMgr::GetInstance().UpdateNpcQuest();
    Refresh();
}

void GameQuestMgr::ChangeState(const CQuestPair* pPair, std::int32_t nValue) {
    if (pPair == nullptr) return;
    const std::int32_t questId = pPair->m_nQuestID;
    // The state is written before anything else, because the steps below read it again:
    // GetQuestInfo would drop the record of a quest still at 0, and the self-check looks up the
    // row by state.
    SetQuestCount(questId, nValue, false);
    if (const std::shared_ptr<CMainRole> role = Master()) {
        role->AddTaskMonster(pPair);
        MasterDataInfo* master = role->GetCharInfo().m_masterinfo;
        stage::OrderedMap<std::int32_t, bool> noted;
        // The hide list comes last: a point in both lists ends hidden.
        for (const auto& [list, bShow] : {std::pair{pPair->GetShowNpcList(), true},
                                          std::pair{pPair->GetHideNpcList(), false}}) {
            for (const std::int32_t point : list) {
                if (point <= 0) continue;
                if (master != nullptr) master->SetTaskNpc(point, bShow);
                noted.Set(point, bShow);
                if (bShow) role->AddEnterBuildInfo(point);
                else role->DelEnterBuildInfo(point);
            }
        }
        // The NPC changes are gathered and handed over in one call, with one final value for each
        // map point.
        if (!noted.Empty()) GameNpcMgr::GetInstance().UpdateMapPointNpcShow(noted);
    }
    GuideReCheck();
    if (pPair->m_bSpecialRequire) GameNpcMgr::GetInstance().ShowTalk(pPair->m_nTalk, *pPair);
    ShowTip(pPair->m_strTipsInfo);
    OtherDataInfo* other = Other();
    const std::shared_ptr<CQuestInfo>* held = other ? other->m_dicQuest.Find(questId) : nullptr;
    // Without a record the state, the NPCs and the talk have still changed, but there is no
    // progress or timer to set up.
    if (held == nullptr || !*held) return;
    // Held while the self-check runs: it may finish the quest and drop it.
    const std::shared_ptr<CQuestInfo> record = *held;
    // Progress of the old state is cleared before the new requirements go in at 0; otherwise old
    // entries would mix with the new ones.
    record->ClearRequire();
    if (!pPair->m_lstFinish.empty()) {
        for (const std::int32_t reqId : pPair->m_lstFinish) record->SetRequire(reqId, 0, true);
        // The new state may already be fulfilled, by hero level or by items in the bag for
        // instance. The self-check can then call ChangeState by id and run through several states
        // before returning here.
        CheckQuest(record.get());
    }
    if (pPair->m_nTime > 0) record->m_lStartTime = NowSeconds();
}

// Moves the quest one step on when its present state is fulfilled. In state 2 with a row for state
// 3, state 3 is entered and the reward of state 2 is paid; with no such row the quest is finished.
void GameQuestMgr::ChangeState(std::int32_t nQuestID) {
    if (!InRange(nQuestID)) return;
    // Held before the change, since StateRow would give the new state's row afterwards and the
    // wrong reward would be paid.
    const std::shared_ptr<const CQuestPair> current = StateRow(nQuestID);
    if (current && CheckFinishReq(nQuestID)) {
        const std::int32_t state = GetQuestCount(nQuestID);
        if (const std::shared_ptr<const CQuestPair> next = RowOf(nQuestID, state + 1)) {
            ChangeState(next.get(), state + 1);
            QuestReward(current.get());
        } else {
            FinishQuest(nQuestID);
            GuideReCheck();
        }
    }
    Refresh();
    GameNpcMgr::GetInstance().UpdateNpcQuest();
}

// Closes the quest and pays the last state's reward. The row is fetched at the top, because the
// state that selects it is overwritten further down.
void GameQuestMgr::FinishQuest(std::int32_t nQuestID) {
    const std::shared_ptr<const CQuestPair> row = StateRow(nQuestID);
    const std::shared_ptr<CMainRole> role = Master();
    if (!row || !role) return;
    // If the reward does not fit into the bag, the method leaves before changing anything: record
    // and state stay, and the quest can be finished later.
    if (!row->m_dicReward.Empty() && !role->HaveNullBagCount(&row->m_dicReward)) return;
    DeleteQuest(nQuestID);
    if (TypeOf(*row) == QType::eQuestType_Sects) {
        // A sect quest returns to 0 and not to done, which lets it be taken again. Its counter
        // rises while it is at most 9, so it goes from 9 to 10 and stops there.
        SetQuestCount(nQuestID, 0, false);
        GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
        const std::int32_t counter = CommonXML::Instance().m_nSectsTaskID;
        const std::int32_t done = counters.GetTaskCount(counter);
        if (done <= kSectTaskLimit) counters.SetTaskCount(counter, done + 1, false);
    } else {
        SetQuestCount(nQuestID, kQuestDone, false);
    }
    QuestReward(row.get());
    // The follow-up quest comes last: the finished record is already gone by then, so its place is
    // free when AddQuest checks the limit.
    if (row->m_nActiveQuest >= 1) {
        if (const std::shared_ptr<const CQuestPair> next = FirstRow(row->m_nActiveQuest)) AddQuest(next.get(), false);
    }
}

std::int32_t GameQuestMgr::SectPoints(float fShare, std::int32_t nPoints) {
    // The share comes on top of the full points: a share of 0.5 on 30 points gives 1.5 * 30 = 45,
    // and a share of 0 leaves 30.
    const float fPoints = (fShare + 1.0f) * static_cast<float>(nPoints);
    return stage::FloatToInt32(fPoints);
}

void GameQuestMgr::QuestReward(const CQuestPair* pPair) {
    const std::shared_ptr<CMainRole> role = Master();
    if (pPair == nullptr || !role) return;
    for (const auto& [key, value] : pPair->m_dicReward) {
        // Key 4 in a reward list means experience, with the value as its amount; every other key
        // is an item id with its count. An item numbered 4 can therefore not be given through this
        // list.
        if (key == kRewardQuestExp) {
            GameHeroMgr::Instance().AddExp_Quest(value);
        } else {
            role->AddItemByID(key, value, eType_Pack, true, kRewardMaxQuality, false, nullptr, false);
        }
    }
    if (pPair->m_nSectsPoint > 0) {
        const std::shared_ptr<CHero> hero = MainHero();
        // The hero's bonus share raises the sect points. Without a main hero the amount is 0.
        const std::int32_t points = hero ? SectPoints(hero->GetGeniusPointsPer(), pPair->m_nSectsPoint) : 0;
        role->SetSectsPoints(points, SKW_SETADD);
    }
    if (pPair->m_nPrestige > 0) role->SetPrestige(pPair->m_nPrestige, SKW_SETADD);
    // A rewarded hero (m_nAddHero) is not added here: the roster's heroes
    // come from server records, and the server's hero-added reply brings it
    // with its skill lists and attributes.
}

// Reads requirements that depend on the hero's or role's present condition, such as level, items
// or sect, and stores the values as progress. The caller must keep the record alive, since the
// closing ChangeState may remove it from the role's data.
void GameQuestMgr::CheckQuest(CQuestInfo* pInfo) {
    const std::shared_ptr<CHero> hero = MainHero();
    const std::shared_ptr<CMainRole> role = Master();
    if (pInfo == nullptr || !role || !hero) return;
    // The ids are copied because the loop below writes to the record's requirements through
    // SetRequire, which should not happen while walking them.
    std::vector<std::int32_t> ids;
    for (const auto& [reqId, progress] : pInfo->m_dicReq) ids.push_back(reqId);
    bool bAdvance = false;
    for (const std::int32_t reqId : ids) {
        const std::shared_ptr<const CRequirementPair> req = Requirement(reqId);
        if (!req) continue;
        std::int32_t value = 0;
        bool bSet = false;
        switch (CRequirementTable::GetType(req->m_strType)) {
            case Type::eType_Skill: value = hero->GetSkillLevel(req->m_nTargetID); break;
            case Type::eType_Item: {
                const CPack* bag = role->GetBag();
                value = bag ? bag->GetItemCount(static_cast<std::uint16_t>(req->m_nTargetID)) : 0;
                break;
            }
            case Type::eType_Relive: value = GetQuestCount(CommonXML::Instance().m_nReliveQuestID) > 0 ? 1 : 0; break;
            case Type::eType_Level:
                value = hero->GetLevel();
                bSet = true;
                break;
            case Type::eType_AddSect: value = hero->GetSects() > 0 ? 1 : 0; break;
            case Type::eType_Prestige: value = role->GetPrestige(); break;
            case Type::eType_SectOffer: {
                const std::int32_t sects = hero->GetSects();
                const std::int32_t offer = hero->GetSectOffer();
                if (sects <= 0 || sects != req->m_nTargetID || offer < req->m_nCount) {
                    bAdvance = false;
                    continue;
                }
                value = offer;
                bSet = true;
                break;
            }
            // Kinds that count actions have no present value to read, so their progress is left as
            // it is and they do not trigger a step by themselves.
            default: continue;
        }
        if (value > 0) pInfo->SetRequire(reqId, value, bSet);
        bAdvance = true;
    }
    // The flag says that something was read, not that it is enough; ChangeState tests the counts
    // through CheckFinishReq. The call waits until after the loop because it can clear the
    // requirements being worked on.
    if (bAdvance) ChangeState(pInfo->nQuestID);
}
