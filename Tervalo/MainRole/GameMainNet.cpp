/*
 * Carries server replies into the main role and sends the role's position reports and water draws
 * back. An incoming message enters one of the ProcessMsg overloads, which passes it to its Ack
 * handler; the handler fetches the role afresh, writes the new value through it and then deals
 * with tips or a UI refresh. The requests run the other way: check role and map, fill a message,
 * hand it to MsgMgr. The object keeps no data between calls, so what the handlers share lives
 * elsewhere: the role, the game state, the current map's row and the request lock that three of
 * the replies release.
 */
#include "Tervalo/MainRole/GameMainNet.h"

#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/IGameMainNetRole.h"
#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetWater.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_C_S_ReqSynLastPos.h"
#include "Tervalo/Messages/Routes/GameMainNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/EMatType_Enum.h"
#include "Tervalo/PlayerData/enumCharAttr_Server.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The holder is a function-local static, so it is built at the first call and does not depend on
// the start-up order of other globals.
std::unique_ptr<GameMainNet>& Holder() {
    static std::unique_ptr<GameMainNet> instance;
    return instance;
}

}  // namespace

GameMainNet& GameMainNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<GameMainNet>();
        // Registration sits inside the creation branch, so it happens once for each object made;
        // after a reset the next Instance() call makes a new object and registers again.
        ResetRegistry::Register(&GameMainNet::ResetInstance);
    }
    return *holder;
}

void GameMainNet::ResetInstance() {
    // The routes were entered with a reference to this object, so they leave the router before the
    // object is destroyed; the other order would leave entries for an object that is gone.
    GameMainNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void GameMainNet::Install() { GameMainNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

IGameMainNetRole* GameMainNet::Role() { return MainRoleNetRole::Master(); }

bool GameMainNet::IsWaitServerResult() {
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    // A screen with no instance counts as not waiting, so replies that arrive without it still
    // show their tips.
    return screen != nullptr && screen->m_bWaitServerResult;
}

bool GameMainNet::IsReqTenConSkill() {
    const TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
    return screen != nullptr && screen->IsReqTenConSkill();
}

bool GameMainNet::InPlayState() {
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    return state == GameState::eGame || state == GameState::eProbe || state == GameState::eTreasureHouse ||
           state == GameState::ePetProbe;
}

// Null stands for three cases alike: the table is not loaded, the current map has no row, or the
// row is a fight map. The shared pointer keeps the row alive while the caller reads it.
std::shared_ptr<const CWorldMapCfgPair> GameMainNet::WalkMapRow() {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    if (!table) return nullptr;
    std::shared_ptr<const CWorldMapCfgPair> row =
        table->GetWorldMapCfgPair(GameState::GetInstance().CurMapID());
    return row && !row->IsFightMap() ? row : nullptr;
}

void GameMainNet::ShowTips(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

void GameMainNet::ShowValueTips(int nText, std::int32_t nValue) {
    // The text id is used twice, once as the id given to Format and once to look up the pattern
    // that the value is put into.
    ShowTips(TableText::Format(nText, LogicCommon::TableString(nText), nValue));
}

void GameMainNet::MarkRefresh() { UIUpdate::Instance().NeedUpdateUI(true); }

void GameMainNet::LogMissingRecord(const char* handler, const char* record) {
    DebugCustom::LogError(std::string("GameMainNet.") + handler + ": the reply has no " + record + "; nothing applied");
}

// ---- routing

bool GameMainNet::ProcessMsg(MSG_S_C_AckMoneyChange& msg) {
    AckMoneyChange(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(MSG_S_C_AckAddItem& msg) {
    AckAddItem(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(MSG_S_C_AckRemoveItem& msg) {
    AckRemoveItem(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_UpdateItem& msg) {
    AckUpdateItem(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_AckValueChange& msg) {
    AckValueChange(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_VerifyMovePos& msg) {
    AckServerMovePos(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_MoveBaseRate& msg) {
    AckMoveBaseRate(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_Ack_GetWater& msg) {
    AckGetWater(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_UpdateItemCnt& msg) {
    AckUpdateItemCount(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_Ack_NpcVisitData& msg) {
    AckNpcVisitData(&msg);
    return true;
}
bool GameMainNet::ProcessMsg(Msg_S_C_Ack_AddSecret& msg) {
    AckAddSecret(&msg);
    return true;
}

// ---- money, values and items

void GameMainNet::AckMoneyChange(const MSG_S_C_AckMoneyChange* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    // The balance is overwritten with the server's total, while m_nValue serves the tip alone.
    // With a total of 500 and a value of 20 the role ends at 500 and the tip says 20, whatever the
    // balance was before. A type not listed here changes no balance.
    switch (msg->m_eType) {
        case eMatT_LiLian: role->SetLiLian(msg->m_nTotalValue, SKW_SET); break;
        case eMatT_Sliver: role->SetSliver(msg->m_nTotalValue, SKW_SET, msg->m_bShowTips); break;
        case eMatT_Money: role->SetMoney(msg->m_nTotalValue, SKW_SET, msg->m_bShowTips); break;
        default: break;
    }
    // The battle-result screen shows the fight's gains itself.
    if (IsWaitServerResult()) return;
    // A zero change and the SKW_SETSUB operation give no gain tip, even when the server asks for
    // tips.
    if (msg->m_bShowTips && msg->m_nValue != 0 && msg->m_eOpeType != SKW_SETSUB) {
        ItemLogicCommon::ShowGetItem(msg->m_eType, msg->m_nValue, true, -1, -1);
    }
}

void GameMainNet::AckValueChange(const Msg_S_C_AckValueChange* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    const std::int64_t total = msg->m_nTotalValue;
    // As with money, the total replaces the old value and m_nValue appears just in the tips. A
    // type without a case is ignored.
    switch (msg->m_eType) {
        case eSCharAttr_Prestige: role->SetPrestige(total, SKW_SET); break;
        case eSCharAttr_Points: {
            // The old points must be read before the set, since the tip depends on the comparison.
            // Going from 100 to 130 shows the tip with the message's value; going from 130 to 100,
            // or staying at 100, shows none.
            const std::int32_t before = role->GetSectsPoints(false);
            role->SetSectsPoints(total, SKW_SET);
            if (before < total) ShowValueTips(eEnumType_AddSectPoints, msg->m_nValue);
            break;
        }
        case eSCharAttr_SumPoints: role->SetSumPoints(total, SKW_SET); break;
        case eSCharAttr_GoodEvil: role->SetGoodEvil(total, SKW_SET); break;
        case eSCharAttr_BagCount:
            role->SetBagCount(total, SKW_SET);
            // This tip does not look at m_bShowTips, unlike the TP and secret-money cases.
            ShowValueTips(eEnumType_AddBagCount, msg->m_nValue);
            break;
        case eSCharAttr_TP:
            role->SetTP(total, SKW_SET);
            if (msg->m_bShowTips) ShowValueTips(eEnumType_AddTP, msg->m_nValue);
            break;
        case eSCharAttr_Luck: role->SetLuck(total, SKW_SET); break;
        case eSCharAttr_Charm: role->SetCharm(total, SKW_SET); break;
        case eSCharAttr_Spirit: role->SetSpirit(total, SKW_SET); break;
        case eSCharAttr_Knowledge: role->SetKnowledge(total, SKW_SET); break;
        case eSCharAttr_Wisdom: role->SetWisdom(total, SKW_SET); break;
        case eSCharAttr_Wine: role->SetWine(total, SKW_SET); break;
        case eSCharAttr_Water: role->SetWater(total, SKW_SET); break;
        case eSCharAttr_CartMoney: role->SetCartMoney(total, SKW_SET, true); break;
        case eSCharAttr_SecretMoney:
            role->SetSecretMoney(total, SKW_SET, true);
            if (msg->m_bShowTips) {
                ShowTips(TableText::Format(eEnumType_SecretMoneyName, kSecretMoneyTips,
                                           LogicCommon::TableString(eEnumType_SecretMoneyName), msg->m_nValue));
            }
            break;
        default: break;
    }
}

void GameMainNet::AckAddItem(const MSG_S_C_AckAddItem* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    if (msg->m_sItem) {
        // Item tips stay off during a fight and while a ten-draw waits for its answer; the item
        // itself is added either way.
        const bool bShowTips =
            GameState::GetInstance().GetGameState() != GameState::eFight && !IsReqTenConSkill();
        role->AddServerItem(*msg->m_sItem, static_cast<ePackType>(msg->m_ePackType), bShowTips);
    } else {
        LogMissingRecord("AckAddItem", "item record");
    }
    MarkRefresh();
}

void GameMainNet::AckRemoveItem(const MSG_S_C_AckRemoveItem* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    const auto eType = static_cast<ePackType>(msg->m_ePackType);
    // The unique id wins over the item id, so a message carrying both removes from that one item.
    // With a unique id of 0 and an item id of 1203 the removal goes by item id instead. With both
    // below 1 nothing is removed, though the UI is still marked for refresh.
    if (msg->m_lOnlyID >= 1) {
        role->RemoveItemByOnlyID(msg->m_lOnlyID, msg->m_nItemCnt, eType);
    } else if (msg->m_nItemID >= 1) {
        role->RemoveItem(msg->m_nItemID, msg->m_nItemCnt, eType,
                         GameState::GetInstance().GetGameState() != GameState::eFight);
    }
    MarkRefresh();
}

// ---- position and speed

void GameMainNet::AckServerMovePos(const Msg_S_C_VerifyMovePos* msg) {
    IGameMainNetRole* role = Role();
    // A correction is dropped unless the role is in a playing state, on a map that has a row and
    // is no fight map, and not on a fly map.
    if (msg == nullptr || role == nullptr || !InPlayState() || !WalkMapRow() || role->IsFlyMap()) return;
    // SetPos is given the height last, after x and z. SavePos follows it so that it works from the
    // corrected position.
    role->SetPos(msg->fPosX, msg->fPosZ, msg->fPosY);
    role->SavePos();
    LogicCommonNet::ReqChangeMainRolePos(kServerMovePosInfo, stage::Vector3{msg->fPosX, msg->fPosZ, 0.0f});
}

void GameMainNet::AckMoveBaseRate(const Msg_S_C_MoveBaseRate* msg) {
    if (msg == nullptr) return;
    // The base speed is stored before the role is looked up, so a rate that arrives without a main
    // role is still kept. The agent's own speed is changed just when the role has one.
    CommonXML::Instance().m_fRoleMoveSpeed = msg->fMoveBase;
    IGameMainNetRole* role = Role();
    if (role != nullptr && role->HasNav()) role->SetNavSpeed(msg->fMoveBase);
}

// ---- the replies of the locked requests

void GameMainNet::AckGetWater(const Msg_S_C_Ack_GetWater* msg) {
    if (msg != nullptr) {
        // On result 0 nCount becomes the role's water total and is not added to it. Results 1 and
        // 4 show a tip, and other results pass silently.
        if (msg->nResult == 0) {
            if (IGameMainNetRole* role = Role()) role->SetWater(msg->nCount, SKW_SET);
        } else if (msg->nResult == 1) {
            ShowTips(LogicCommon::TableString(eEnumType_NoItem));
        } else if (msg->nResult == 4) {
            ShowTips(LogicCommon::TableString(eEnumType_NoWater));
        }
    }
    // The release stands outside the checks so that a null message or a failed result also frees
    // the lock; an early return above it would leave further locked requests blocked.
    LogicCommonNet::IsLock(false);
}

void GameMainNet::AckNpcVisitData(const Msg_S_C_Ack_NpcVisitData* msg) {
    if (msg != nullptr && msg->m_nResult == 0) {
        IGameMainNetRole* role = Role();
        // A successful result can still come without its record, so that is tested before the
        // dereference. The missing record is logged even when there is no main role.
        if (!msg->m_visitData) {
            LogMissingRecord("AckNpcVisitData", "visit record");
        } else if (role != nullptr) {
            role->SetNpcVisitData(*msg->m_visitData);
            // The town HUD's visit button and model, while the HUD is shown.
            GameMainLogic* hud = GameMainLogic::GetInstance();
            if (hud && hud->IsShow()) hud->RefreshNpcVisit();
        }
    }
    LogicCommonNet::IsLock(false);
}

void GameMainNet::AckAddSecret(const Msg_S_C_Ack_AddSecret* msg) {
    if (msg != nullptr && msg->nResult == 0) {
        IGameMainNetRole* role = Role();
        if (!msg->sSkillSecret) {
            LogMissingRecord("AckAddSecret", "secret record");
        } else if (role != nullptr) {
            role->AddServerSkillSecret(*msg->sSkillSecret, true);
        }
    }
    LogicCommonNet::IsLock(false);
}

// ---- the requests

void GameMainNet::ReqSynCharPos(bool bMove) {
    IGameMainNetRole* role = Role();
    // These state and fly checks belong to the regular report alone; a direct call of
    // SendReqMovePos skips them and meets just the role, map and birth-point checks there.
    if (role == nullptr || role->FlyStopMove() || !InPlayState() || !WalkMapRow() || role->IsFlyMap()) return;
    SendReqMovePos(bMove, "");
}

void GameMainNet::SendReqMovePos(bool bMove, const std::string& strMoveInfo) {
    IGameMainNetRole* role = Role();
    const std::shared_ptr<const CWorldMapCfgPair> row = WalkMapRow();
    if (role == nullptr || !row) return;
    const stage::Vector3 pos = role->GetPos();
    // The role on its exploration map's birth point has not moved yet.
    if (row->IsExploreMap() && pos.x == row->m_fBronPointX && pos.z == row->m_fBronPointY) return;
    CServerTime& clock = CServerTime::Instance();
    // The clock is checked before its send times are read into the message below, so keep this
    // call ahead of both reads.
    clock.CheckSendTime(false);
    std::unique_ptr<Msg_C_S_ReqMove> msg = NetworkUtility::CreateMsg<Msg_C_S_ReqMove>(Msg_C_S_ReqMove::kMsgType);
    if (!msg) return;
    msg->nMapID = GameState::GetInstance().CurMapID();
    msg->fPosX = pos.x;
    msg->fPosY = pos.y;
    msg->fPosZ = pos.z;
    msg->lClientTime = clock.GetSendClientTime();
    msg->lServerTime = clock.GetSendServerTime();
    msg->bMove = bMove;
    msg->m_szInfo = strMoveInfo;
    // A role without a navigation agent reports a speed of 0.
    msg->fSpeed = role->HasNav() ? role->GetNavSpeed() : 0.0f;
    // The move gives the message away, so every field has to be filled before this line.
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

void GameMainNet::ReqSynCharLastPos() {
    IGameMainNetRole* role = Role();
    // Needs just a main role: neither the game state nor the map is checked, and the position sent
    // is the saved one, not where the role stands now.
    if (role == nullptr) return;
    std::unique_ptr<Msg_C_S_ReqSynLastPos> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReqSynLastPos>(Msg_C_S_ReqSynLastPos::kMsgType);
    if (!msg) return;
    const stage::Vector3 pos = role->GetLastPos();
    msg->fPosX = pos.x;
    msg->fPosY = pos.y;
    msg->fPosZ = pos.z;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

void GameMainNet::ReqGetWater(std::int32_t nCount) {
    if (Role() == nullptr) return;
    std::unique_ptr<Msg_C_S_ReqGetWater> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReqGetWater>(Msg_C_S_ReqGetWater::kMsgType);
    if (!msg) return;
    msg->nCount = nCount;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}
