/*
 * Sends the requests for baits, gifts, recruitment and gambles, and carries their replies into the
 * game state. A request is a message obtained from worldnet, filled and sent; when none is
 * obtained, nothing goes out. Replies reach the ProcessMsg overloads through the routes that
 * Install enters. A non-zero result ends a handler before it touches the role, an NPC or a screen;
 * success updates the role first. The gift and recruitment replies then look up the event's NPC by
 * the id kept in HeroSearchData, play its leave talk and take it off the map.
 */
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Heroes/HeroSearchNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchLogic.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Heroes/SelMaterialLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqDuBoSpeEvent.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroSearch.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcGiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcGiveMoney.h"
#include "Tervalo/Messages/Msg_C_S_ReqRandEventHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartDuBo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_DuBoSpeEvent.h"
#include "Tervalo/Messages/Msg_S_C_Ack_HeroSearch.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcGiveItem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_RandEventHero.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartDuBo.h"
#include "Tervalo/Messages/Routes/HeroSearchNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/World/MapElementNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using worldnet::LockRelease;
using worldnet::LockedRequest;

namespace {

using resulttips::ResultTip;

// Result 17 is the one bait refusal with a text; other failures stay silent, though the lock is
// still released.
constexpr std::array<ResultTip, 1> kHeroSearchTips{{{17, eEnumType_NeedTP}}};

// Result numbers have a meaning per request: 4 is missing material here but eEnumType_NoFriend in
// the recruitment table, so the tables can't be merged.
constexpr std::array<ResultTip, 6> kNpcGiveItemTips{{
    {1, eEnumType_NoItem},
    {4, eEnumType_NoMaterial},
    {8, eEnumType_NeedGetHeroByFriend},
    {14, eEnumType_NoMoneyOrSilver},
    {15, eEnumType_notsliver},
    {22, eEnumType_NoneNeed},
}};

constexpr std::array<ResultTip, 2> kRandEventHeroTips{{
    {4, eEnumType_NoFriend},
    {8, eEnumType_RandEventHero},
}};

// Results without a text of their own show nothing.
template <std::size_t N>
std::int32_t Lookup(const std::array<ResultTip, N>& table, std::int32_t nResult) {
    // Passing kNoTip as the fallback lets callers hand any result straight to ShowTip without
    // checking whether it has a row.
    return resulttips::Lookup(table, nResult, resulttips::kNoTip);
}

// A function-local static is built on first call, so start-up order doesn't matter. The reference
// lets Instance fill the holder and ResetInstance empty it.
std::unique_ptr<HeroSearchNet>& Holder() {
    static std::unique_ptr<HeroSearchNet> holder;
    return holder;
}

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The NPC the last event request was made at, while it is still in the
// world on a map point. An NPC of a map's own point (an event map's hand-
// placed scholar) carries its point in its world id and no point index: it
// counts as standing on that point, or the paid NPC would stay and say
// nothing.
std::shared_ptr<CNpc> EventNpc() {
    // Id 0 means that no event NPC is pending. The cast also turns a creature of another kind
    // under that id into null, so callers need a single null check.
    const std::uint64_t id = HeroSearchData::GetInstance().CurNpcOnlyID();
    if (id == 0) return nullptr;
    auto npc = std::dynamic_pointer_cast<CNpc>(CreatureWorld::FindBiology(id));
    return npc && GameNpcMgr::PointIdOf(*npc) >= 1 ? npc : nullptr;
}

// Prefers the row the NPC already carries and falls back to the table by its id. The result is
// null when neither has one, so callers must test it before reading talk ids or the name.
std::shared_ptr<const CNpcPair> NpcRow(const CNpc& npc) {
    if (npc.GetNpcPair()) return npc.GetNpcPair();
    const auto& table = CNpcTable::Instance();
    return table ? table->GetNpcPair(npc.NpcID()) : nullptr;
}

// The NPC dialogue plays an NPC's leave talk.
void ShowLeaveTask(std::int32_t nTalkID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
}

// Takes the NPC off its map point and tells the server so.
void RemoveEventNpc(const CNpc& npc) {
    // The id is copied before the stored one is cleared, because the delete request still needs
    // it. After clearing, EventNpc returns null, so a second reply can't remove the same NPC
    // again.
    HeroSearchData& data = HeroSearchData::GetInstance();
    const std::int64_t id = static_cast<std::int64_t>(data.CurNpcOnlyID());
    const std::int32_t point = GameNpcMgr::PointIdOf(npc);
    data.CurNpcOnlyID(0);
    MapElementNet::ReqDelElement(id, point, false, true);
}

void HideSelMaterial() {
    if (SelMaterialLogic* picker = SelMaterialLogic::GetInstance()) picker->SetVisible(false);
}

}  // namespace

// The reset hook is registered only when an object is made, so the first call after a reset
// registers it anew.
HeroSearchNet& HeroSearchNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<HeroSearchNet>();
        ResetRegistry::Register(&HeroSearchNet::ResetInstance);
    }
    return *holder;
}

// The routes go first: they were entered with the object that the next line destroys, and a
// message arriving later must not reach it.
void HeroSearchNet::ResetInstance() {
    HeroSearchNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void HeroSearchNet::Install() { HeroSearchNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

std::int32_t HeroSearchNet::HeroSearchTip(std::int32_t nResult) { return Lookup(kHeroSearchTips, nResult); }
std::int32_t HeroSearchNet::NpcGiveItemTip(std::int32_t nResult) { return Lookup(kNpcGiveItemTips, nResult); }
std::int32_t HeroSearchNet::RandEventHeroTip(std::int32_t nResult) { return Lookup(kRandEventHeroTips, nResult); }

void HeroSearchNet::ShowTip(std::int32_t nText) { resulttips::Show(nText); }

// ---- requests

bool HeroSearchNet::ReqHeroSearch(const std::vector<std::int64_t>& lstSearchItem) {
    auto msg = LockedRequest<Msg_C_S_ReqHeroSearch>();
    if (!msg) return false;
    // Sends at most kSlots ids, in the order given. The min keeps the end of the range inside a
    // shorter list; an empty list is sent as empty.
    msg->lstSearchItemID.assign(lstSearchItem.begin(),
                                lstSearchItem.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                            lstSearchItem.size(), HeroSearchData::kSlots)));
    worldnet::Send(std::move(msg));
    return true;
}

void HeroSearchNet::ReqNpcGiveItem(std::int32_t nEventID, std::int64_t lOnlyID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqNpcGiveItem>();
    if (!msg) return;
    msg->nEventID = nEventID;
    msg->lOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
}

void HeroSearchNet::ReqRandEventHero(std::int32_t nEventID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqRandEventHero>();
    if (!msg) return;
    msg->nEventID = nEventID;
    worldnet::Send(std::move(msg));
}

void HeroSearchNet::ReqDuBoSpeEvent(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bClose) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqDuBoSpeEvent>();
    if (!msg) return;
    msg->nSpeEventID = nSpeEventID;
    msg->nNpcID = nNpcID;
    msg->bClose = bClose;
    worldnet::Send(std::move(msg));
}

void HeroSearchNet::ReqStartDuBo(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bBig) {
    // Cleared before the message is made, so the finished flag of an earlier gamble is gone even
    // when no request can be sent.
    NpcAskNet::Instance().IsFinishDuBo(false);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqStartDuBo>();
    if (!msg) return;
    msg->nSpeEventID = nSpeEventID;
    msg->nNpcID = nNpcID;
    msg->bBig = bBig;
    worldnet::Send(std::move(msg));
}

void HeroSearchNet::ReqNpcGiveMoney(std::int32_t nEventID, std::int32_t nNpcID, std::int32_t nNpcOpeID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqNpcGiveMoney>();
    if (!msg) return;
    msg->nEventID = nEventID;
    msg->nNpcID = nNpcID;
    msg->nNpcOpeID = nNpcOpeID;
    worldnet::Send(std::move(msg));
}

// ---- replies

bool HeroSearchNet::ProcessMsg(Msg_S_C_Ack_HeroSearch& msg) {
    // Declared ahead of the result check so that a refused bait frees the lock as well, whichever
    // return is taken.
    LockRelease release;
    // A refusal leaves the screen open and the chosen bait in place, so the player can change it
    // and send again.
    if (msg.nResult != 0) {
        ShowTip(HeroSearchTip(msg.nResult));
        return true;
    }
    if (const std::shared_ptr<CMainRole> role = Role()) {
        role->SetEventID(msg.nEventID);
        role->SetEventMapID(msg.nEventMapID);
        // The position in the message is the slot on the role, so the order of the list matters.
        for (std::size_t i = 0; i < msg.lstSpeEventID.size(); ++i)
            role->SetSpeEventID(static_cast<std::int32_t>(i), msg.lstSpeEventID[i]);
        // Ids of 0 or less are dropped from the stored list. For example, a previous list of 5, 7
        // and a reply of 7, 0, 9 store 7, 9; box 5 is removed and box 7 stays on the ground.
        std::vector<std::int32_t> boxes;
        for (const std::int32_t id : msg.lstEventEquipBox) {
            if (id > 0) boxes.push_back(id);
        }
        // The boxes of the previous event that this one does not keep leave the ground.
        const std::vector<std::int32_t> previous = role->GetEventEquipBoxList();
        // This must run before SetEventEquipBoxList, which replaces the only record of the old
        // boxes.
        for (const std::int32_t id : previous) {
            if (std::find(msg.lstEventEquipBox.begin(), msg.lstEventEquipBox.end(), id) != msg.lstEventEquipBox.end())
                continue;
            const auto uId = static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
            // The cast confirms that the id belongs to an item in the world; a box already gone,
            // or another creature under that id, is left alone.
            if (std::dynamic_pointer_cast<CItem>(CreatureWorld::FindBiology(uId)))
                GameItemMgr::GetInstance().RemoveItem(uId);
        }
        role->SetEventEquipBoxList(boxes);
        WorldMapNet::ReqFlyToMap(msg.nEventMapID, true);
    }
    // Closing the screen and emptying the bait happen even without a role, since the server has
    // accepted the bait.
    if (HeroSearchLogic* screen = HeroSearchLogic::GetInstance()) screen->SetVisible(false);
    HeroSearchData::GetInstance().ClearSearchItem();
    return true;
}

bool HeroSearchNet::ProcessMsg(Msg_S_C_Ack_NpcGiveItem& msg) {
    if (msg.nResult != 0) {
        ShowTip(NpcGiveItemTip(msg.nResult));
        return true;
    }
    if (const std::shared_ptr<CMainRole> role = Role()) {
        role->SetEventID(0);
        // Friendship is written only when the reply names a hero; a gift without one still ends
        // the event.
        if (msg.nHeroID > 0) role->SetFriend(msg.nHeroID, msg.nHeroFriend);
    }
    // When the NPC has left the world, its talk, removal and friendship tip are skipped, but the
    // drop tip and the closing of the picker below still happen.
    if (const std::shared_ptr<CNpc> npc = EventNpc()) {
        const auto row = NpcRow(*npc);
        if (row && row->m_nLeaveTaskID > 0) ShowLeaveTask(row->m_nLeaveTaskID);
        RemoveEventNpc(*npc);
        // Uses the row fetched before the removal; the shared pointer keeps the name readable
        // afterwards.
        if (row && msg.nAddFriend > 0) {
            const std::string tip = TableText::Format(eEnumType_AddFriend, LogicCommon::TableString(eEnumType_AddFriend),
                                                      row->strName(), stage::IntegerToString(msg.nAddFriend));
            if (!tip.empty()) LogicCommon::ShowTips(tip);
        }
    }
    // Only a drop that isn't random is announced: nDropID 12 with bRandDrop false shows the text,
    // with bRandDrop true it doesn't.
    if (msg.nDropID > 0 && !msg.bRandDrop) ShowTip(eEnumType_HaveHeroToRewardIten);
    // Reached on success only, so a refused gift leaves the material picker open for another
    // choice.
    HideSelMaterial();
    return true;
}

bool HeroSearchNet::ProcessMsg(Msg_S_C_Ack_RandEventHero& msg) {
    if (msg.nResult != 0) {
        ShowTip(RandEventHeroTip(msg.nResult));
        return true;
    }
    if (const std::shared_ptr<CMainRole> role = Role()) {
        role->SetEventID(0);
        // Unlike the gift reply, this one writes the friendship without testing the hero id.
        role->SetFriend(msg.nHeroID, msg.nHeroFriend);
    }
    if (const std::shared_ptr<CNpc> npc = EventNpc()) {
        const auto row = NpcRow(*npc);
        // The ask screen is given the NPC's table row before the talk starts. Without a
        // recruitment talk both steps are skipped, yet the NPC is still removed.
        if (row && row->m_nZhaoMuLeaveTaskID > 0) {
            if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) {
                const auto& npcs = CNpcTable::Instance();
                ask->CurNpc(npcs ? npcs->GetNpcPair(row->m_nID) : nullptr);
            }
            ShowLeaveTask(row->m_nZhaoMuLeaveTaskID);
        }
        RemoveEventNpc(*npc);
    }
    return true;
}

bool HeroSearchNet::ProcessMsg(Msg_S_C_Ack_DuBoSpeEvent& msg) {
    // A refused request changes nothing and shows no tip.
    if (msg.nResult != 0) return true;
    if (const std::shared_ptr<CMainRole> role = Role()) role->SetSpeEventIDByID(msg.nSpeEventID, 0);
    return true;
}

bool HeroSearchNet::ProcessMsg(Msg_S_C_Ack_StartDuBo& msg) {
    if (msg.nResult != 0) return true;
    // The outcome goes only to the ask screen; if that screen doesn't exist, the result is dropped
    // and the message still counts as handled.
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->SetFinishDuBo(msg.bSucc, msg.bBig);
    return true;
}
