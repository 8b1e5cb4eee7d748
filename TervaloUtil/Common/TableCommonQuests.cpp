// The NPC and quest rules of TableCommon: operations, quest offers,
// requirements, gifts and dialogue texts.

#include "TervaloUtil/Common/TableCommon.h"

#include "Stage/ui/Markup.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "TervaloUtil/Tables/CTaskPair.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using OpeType = eNpcOperate_OperateType;
using ReqType = eRequirement_Type;

// This is the value QuestCount gives for a finished quest. It lies below every running state, so
// comparisons by size need a separate test for it.
constexpr std::int32_t kQuestDone = -1;
constexpr std::int32_t kMaxQuestsInProgress = 10;

}  // namespace

// The NPCs keep the order of the table, and those the player may not see now are dropped. A
// building without bound NPCs gives an empty list.
std::vector<std::int32_t> TableCommon::GetBuildBindNpc(std::int32_t nBuildID) const {
    std::vector<std::int32_t> out;
    const auto& npcs = CNpcTable::Instance();
    const auto* bound = npcs ? npcs->m_dicBuildNpc.Find(nBuildID) : nullptr;
    if (bound == nullptr) return out;
    for (std::int32_t id : *bound) {
        if (m_player->IsTaskNpcShowByID(id)) out.push_back(id);
    }
    return out;
}

// Rules 1 to 3 and 6 of the operation filter; the sub-menu form of rule 3
// lets only those without a sect (0) through, the NPC form also -1.
bool TableCommon::PassSectRules(const CNpcOperatePair& ope, std::int32_t sect, bool bSubMenu) const {
    const OpeType type = CNpcOperateTable::GetOperateType(ope.m_strOperateType);
    // An operation tied to sect 3 is shown to members of sect 3 only. Joining a sect is exempt,
    // since it is meant for players who are not yet in it.
    if (ope.m_nSectsID > 0 && type != OpeType::eOperateType_AddSects && sect != ope.m_nSectsID) return false;
    // Joining is hidden from those already in that very sect; members of another sect still pass
    // this rule.
    if (type == OpeType::eOperateType_AddSects && sect == ope.m_nSectsID) return false;
    if (ope.m_nSectsID == -1 && sect != 0 && (bSubMenu || sect != -1)) return false;
    // A new sect task is not offered while the player has a sect quest.
    if (type == OpeType::eOperateType_TaskSects && m_player->HaveQuestSects()) return false;
    return true;
}

// The operations of the entries that the rules of the NPC's menu (or of a
// sub-menu) let through.
std::optional<TableCommon::EventList> TableCommon::FilterEvents(const std::vector<CNpcEventInfo>& entries,
                                                                bool bSubMenu) const {
    // No value means that there is no main hero to judge by; an empty list means that the rules
    // let no entry through.
    if (!m_player->HasMainHero()) return std::nullopt;
    const auto& opes = CNpcOperateTable::Instance();
    const std::int32_t sect = m_player->MainHeroSects();
    EventList out;
    for (const CNpcEventInfo& info : entries) {
        const auto ope = opes ? opes->GetNpcOperatePair(info.m_nID) : nullptr;
        if (!ope || !PassSectRules(*ope, sect, bSubMenu)) continue;
        if (!bSubMenu && !PassNpcRules(*ope)) continue;
        // The list holds pointers into the entries, so it is valid only while the pair that owns
        // them lives and its operation list is unchanged.
        out.push_back(&info);
    }
    return out;
}

// Rules 4 and 5, which only the NPC's own menu applies.
bool TableCommon::PassNpcRules(const CNpcOperatePair& ope) const {
    const OpeType type = CNpcOperateTable::GetOperateType(ope.m_strOperateType);
    if (type == OpeType::eOperateType_AddItem && ope.m_nTaskID > 0) {
        const std::int32_t count = m_player->QuestCount(ope.m_nTaskID);
        // With m_nDefineTaskID at 2, quest states 0 and 1 keep the operation, while 2 and above
        // hide it. A finished quest is -1, which the size test alone would let through.
        if (count >= ope.m_nDefineTaskID || count == kQuestDone) return false;
    }
    return type != OpeType::eOperateType_Rank ||
           (m_player->IsOpenRank() && m_player->MainHeroLevel() >= ope.m_nNeedLevel);
}

std::optional<TableCommon::EventList> TableCommon::GetEventInfo(const CNpcPair* pair) const {
    return pair ? FilterEvents(pair->m_lstOpeID, false) : std::nullopt;
}

std::optional<TableCommon::EventList> TableCommon::GetEventInfo(const CNpcOperatePair* pair) const {
    return pair ? FilterEvents(pair->m_lstOpeID, true) : std::nullopt;
}

// No value means that the NPC is unknown or has no quest list; an empty list means that none of
// its quests fits the player now.
std::optional<std::vector<CNpcEventInfo>> TableCommon::GetNpcQuest(std::int32_t nNpcID) const {
    const auto& npcs = CNpcTable::Instance();
    const auto& quests = CQuestTable::Instance();
    const auto npc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    const auto* list = (npc && quests) ? quests->m_dicQuestNpc.Find(nNpcID) : nullptr;
    if (list == nullptr) return std::nullopt;
    // Without a main hero the sect counts as 0, which hides the sect side quests below but not the
    // other types.
    const std::int32_t sect = m_player->HasMainHero() ? m_player->MainHeroSects() : 0;
    std::vector<CNpcEventInfo> out;
    for (const auto& quest : *list) {
        if (!quest) continue;
        const std::int32_t state = m_player->QuestCount(quest->m_nQuestID);
        if (state == kQuestDone) continue;
        const eQuest_QuestType type = CQuestTable::GetQuestType(quest->m_strQuestType);
        // Both the player and the NPC must belong to a sect, and to the same one; two zeros do not
        // count as a match.
        if (type == eQuest_QuestType::eQuestType_SectsSide && !(sect > 0 && npc->m_nSectsID > 0 && sect == npc->m_nSectsID)) {
            continue;
        }
        // A sect quest that is not yet taken is left out here; RandSectsQuest is what picks one of
        // those.
        if (type == eQuest_QuestType::eQuestType_Sects && state == 0) continue;
        // The row must stand for the state the player's quest is in. In state 2 only a row with
        // m_nStateID 2 passes, and a row with 0 is listed only while the quest is not taken.
        if (state != quest->m_nStateID || !CheckRequire(quest.get()) || !m_player->CheckFinishReq(*quest)) continue;
        // The event carries the id of the row, not m_nQuestID, which the state lookup above uses.
        out.push_back({quest->m_nID, eEventType_Quest});
    }
    m_services->SortQuestEvent(out);
    return out;
}

std::shared_ptr<const CQuestPair> TableCommon::RandSectsQuest(std::int32_t nNpcID) const {
    const auto& quests = CQuestTable::Instance();
    if (!quests) return nullptr;
    // A sect quest already under way comes back as it is, whichever NPC is asked, so a new draw
    // cannot replace it.
    if (const std::int32_t current = m_player->SectsQuestID(); current > 0) return quests->GetQuestPair(current);
    const auto* list = quests->m_dicQuestSects.Find(nNpcID);
    if (list == nullptr) return nullptr;
    const std::int32_t level = m_player->HasMainHero() ? m_player->MainHeroLevel() : 0;
    std::vector<std::shared_ptr<CQuestPair>> fit;
    for (const auto& quest : *list) {
        // A limit below 1 means no upper bound. A quest with m_nLevel 10 and limit 20 fits levels
        // 10 to 20; with limit 0 it fits from 10 upwards.
        if (quest && quest->m_nLevel <= level && (quest->m_nReqLevelLimit < 1 || quest->m_nReqLevelLimit >= level)) {
            fit.push_back(quest);
        }
    }
    // The draw below needs at least one entry to index, so an empty choice ends here.
    if (fit.empty()) return nullptr;
    return fit[static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(fit.size())))];
}

// All conditions must hold together: the level, the finished earlier quest and each listed
// requirement. A value of 0 or less in the level or the earlier quest asks for nothing, so a quest
// without conditions passes even without a main hero.
bool TableCommon::CheckRequire(const CQuestPair* pQuestPair) const {
    if (pQuestPair == nullptr) return false;
    if (pQuestPair->m_nLevel > 0 && (!m_player->HasMainHero() || m_player->MainHeroLevel() < pQuestPair->m_nLevel)) {
        return false;
    }
    // The earlier quest must be finished; having it in progress is not enough.
    if (pQuestPair->m_nNeedQuest > 0 && m_player->QuestCount(pQuestPair->m_nNeedQuest) != kQuestDone) return false;
    for (std::int32_t id : pQuestPair->m_lstRequire) {
        if (!CheckRequire(id)) return false;
    }
    return true;
}

// The value a requirement compares with its count; bKnown false where the
// type has none or the main hero it reads is missing.
std::int32_t TableCommon::RequireValue(const CRequirementPair& req, bool& bKnown) const {
    bKnown = true;
    const bool hero = m_player->HasMainHero();
    switch (CRequirementTable::GetType(req.m_strType)) {
        case ReqType::eType_Area:
        case ReqType::eType_Talk:
        case ReqType::eType_Use:
        case ReqType::eType_Monster:
        // These types compare the state of the quest in m_nTaskID and do not look at the target. A
        // finished quest yields -1 and so does not reach a count of 0 or more.
        case ReqType::eType_Find: return m_player->QuestCount(req.m_nTaskID);
        case ReqType::eType_Item: return m_player->BagCount(req.m_nTargetID);
        case ReqType::eType_Prestige: return m_player->Prestige();
        // The level is read even without a hero, but bKnown is then false and CheckRequire
        // discards the value. The hero types below work the same way.
        case ReqType::eType_Skill: bKnown = hero; return m_player->MainHeroSkillLevel(req.m_nTargetID);
        case ReqType::eType_FightLv1: bKnown = hero; return m_player->MainHeroFightLv1(req.m_nTargetID);
        case ReqType::eType_FightLv2: bKnown = hero; return m_player->MainHeroAttribute(req.m_nTargetID);
        case ReqType::eType_Level: bKnown = hero; return m_player->MainHeroLevel();
        case ReqType::eType_SectOffer:
            // The target is a sect id here: the offering counts only while the hero belongs to
            // that sect.
            bKnown = hero && m_player->MainHeroSects() > 0 && m_player->MainHeroSects() == req.m_nTargetID;
            return m_player->MainHeroSectOffer();
        default: bKnown = false; return 0;
    }
}

bool TableCommon::CheckRequire(std::int32_t nID) const {
    const auto& table = CRequirementTable::Instance();
    const auto req = table ? table->GetRequirementPair(nID) : nullptr;
    if (!req) return false;
    bool known = false;
    const std::int32_t value = RequireValue(*req, known);
    // The known flag matters for a count of 0, which the value 0 of an unknown type would
    // otherwise meet.
    return known && value >= req->m_nCount;
}

// The first quest of the NPC that wants the item settles the matter. True means that the gift was
// answered with a tip or a request, not that it was accepted; false means that no quest asks for
// the item.
bool TableCommon::CheckGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    const auto& quests = CQuestTable::Instance();
    const auto& reqs = CRequirementTable::Instance();
    const auto* list = quests ? quests->m_dicQuestNpc.Find(nNpcID) : nullptr;
    if (list == nullptr || !reqs) return false;
    for (const auto& quest : *list) {
        if (!quest) continue;
        const std::int32_t state = m_player->QuestCount(quest->m_nQuestID);
        if (state == kQuestDone) continue;
        // A taken quest whose row matches its state is judged by its finish list; any other row by
        // its requirements for taking it. State 2 with m_nStateID 2 is finishing, state 0 with
        // m_nStateID 0 is not.
        const bool finishing = state != 0 && state == quest->m_nStateID;
        std::int32_t need = 0;
        if (!reqs->CheckGive(finishing ? &quest->m_lstFinish : &quest->m_lstRequire, nItemID, need)) continue;
        // The limit on running quests applies only when the gift would not finish one. It is
        // tested before the count, so a player at the limit sees that tip even with too few items.
        if (!finishing && m_player->QuestsInProgress() >= kMaxQuestsInProgress) {
            m_services->ShowTips(eEnumType_QuestMax);
        } else if (nCount < need) {
            m_services->ShowTips(eEnumType_NoneCount);
        } else {
            m_services->ReqGiveItem(nNpcID, nItemID, nCount, false);
        }
        return true;
    }
    return false;
}

namespace {

std::string EventItemNames(std::int32_t nEventID) {
    std::string out;
    const auto& events = CEventTable::Instance();
    const auto& items = CItemTable::Instance();
    const auto event = events ? events->GetEventPair(nEventID) : nullptr;
    if (!event || !items) return out;
    const std::int32_t last = event->m_dicNeedItem.Count() - 1;
    std::int32_t written = 0;
    for (const auto& [id, count] : event->m_dicNeedItem) {
        const auto item = items->GetItemPair(id);
        if (!item) continue;
        out += item->m_strName;
        if (written < last) out += "、";
        ++written;
    }
    return out;
}

}  // namespace

// A text with more placeholders than it is given is shown as it stands.
std::string TableCommon::GetTalk(const CTaskPair* pPair) const {
    if (pPair == nullptr) return {};
    // The player's own name is composed into label markup.
    std::string name = stage::Markup::Escape(m_player->Name());
    if (name.empty()) name = m_services->GetBornName();
    // Any value of Sex other than 0 selects the female title.
    const std::string& title = m_player->Sex() != 0 ? pPair->m_strFemale : pPair->m_strMale;
    const std::string& text = pPair->m_strQuest;
    const std::int32_t id = pPair->m_nID;
    // The order of the arguments follows the flags: with both set the name comes first and the
    // title second, while a text with the title alone gets it as the first argument. The tests
    // below rely on the cases above them having returned.
    if (pPair->m_bShowRoleName && pPair->m_bShowSexTitle) return TableText::Format(id, text, name, title);
    if (pPair->m_bShowRoleName) return TableText::Format(id, text, name);
    if (!pPair->m_bShowSexTitle) return text;
    if (!pPair->m_bIsEvent) return TableText::Format(id, text, title);
    const std::int32_t event = m_player->EventID();
    // Without a current event there are no item names to insert, so a general text replaces the
    // whole dialogue line.
    if (event < 1) {
        const auto& strings = CStringTable::Instance();
        return strings ? strings->GetString(eEnumType_RandEventInfo) : std::string();
    }
    return TableText::Format(id, text, title, EventItemNames(event));
}
