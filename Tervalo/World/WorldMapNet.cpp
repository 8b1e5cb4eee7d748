/*
 * Sends the station flight, rebirth and peach map requests and applies their replies and the
 * unlock notice to the main role. A flight request marks the role as flying; its reply either lets
 * the journey go on to a map load or takes the mark away again. The reply handlers end by
 * releasing the request lock whatever the result, because a lock left held would block the next
 * locked request. InstallReplies has to run before replies can reach these handlers through the
 * router.
 */
#include "Tervalo/World/WorldMapNet.h"

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindRelive.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMapEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Messages/Msg_S_C_AckBindRelive.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyToMapEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FlyToPeachMap.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Tervalo/Messages/Msg_S_C_Ack_UnLock.h"
#include "Tervalo/Messages/Routes/WorldMapNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"

using namespace worldnet;

namespace {

// Ignoring empty text lets callers pass on a result that has no message, as AckFlyToPeachMap does
// with PeachTip.
void ShowTip(const std::string& strText) {
    if (strText.empty()) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

// Null without a table or a row; the reply handlers rely on this for station ids the tables do not
// know.
std::shared_ptr<const CStationPair> StationRow(std::int32_t nStationID) {
    const std::shared_ptr<CStationTable>& stations = CStationTable::Instance();
    return stations ? stations->GetStationPair(nStationID) : nullptr;
}

// The name of a world map above 0 with a row; null otherwise.
std::shared_ptr<const CWorldMapCfgPair> NamedMap(std::int32_t nMapID) {
    return nMapID > 0 ? MapRow(nMapID) : nullptr;
}

// Does nothing without a role. TripRefused is the counterpart that takes the flag back.
void SetFlying() {
    if (const std::shared_ptr<CMainRole> role = Role()) role->m_bIsFlyMap = true;
}

// A refused trip lands nowhere: the role stops travelling, so its position
// reports, its pet and the monsters go on as before the request.
void TripRefused() {
    if (const std::shared_ptr<CMainRole> role = Role()) role->m_bIsFlyMap = false;
}

// The tip of a peach or season flight's result; empty for none.
std::string PeachTip(std::int32_t nResult, std::int32_t nMapID) {
    // Success and unlisted results both reach the default and give no text. Where a message needs
    // a name from a table and the row is missing, the whole tip is dropped instead of being shown
    // with a gap.
    switch (nResult) {
        case 4: {
            // The missing item comes from the configuration, not from the reply. The tip is the
            // table text followed by the item's name.
            const std::int32_t nItem = CommonXML::Instance().m_nPeachMapNeedItemID;
            const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
            const auto item = nItem > 0 && items ? items->GetItemPair(nItem) : nullptr;
            if (!item) return {};
            return TableText::Format(eEnumType_Missing, "{0}{1}", LogicCommon::TableString(eEnumType_Missing),
                                     item->GetItemName());
        }
        case 13:
            return TableText::Format(eEnumType_SeasonMapOpenLv, LogicCommon::TableString(eEnumType_SeasonMapOpenLv),
                                     CommonXML::Instance().m_nSeasonMapOpenLv);
        case 17: {
            const auto map = NamedMap(nMapID);
            if (!map) return {};
            return TableText::Format(eEnumType_ExportMapNoUnLock,
                                     LogicCommon::TableString(eEnumType_ExportMapNoUnLock), map->strMapName());
        }
        case 20:
            return LogicCommon::TableString(eEnumType_ExpPeachMapMax);
        case 24: {
            // The tip names the map that must be passed first, not the one asked for: if map 12
            // requires map 11, the player reads the name of 11. A required id of 0 names no map
            // and gives no tip.
            const std::shared_ptr<CWorldMapExporeCfgTable>& explores = CWorldMapExporeCfgTable::Instance();
            const auto explore = nMapID > 0 && explores ? explores->GetWorldMapExporeCfgPair(nMapID) : nullptr;
            const auto pre = explore ? NamedMap(explore->m_nPreMapID) : nullptr;
            if (!pre) return {};
            return TableText::Format(eEnumType_NoPreExporeMapPass,
                                     LogicCommon::TableString(eEnumType_NoPreExporeMapPass), pre->strMapName());
        }
        case 32:
            return LogicCommon::TableString(eEnumType_NoOpenFunction);
        case 33: {
            // Here the map's name comes before the table text, the reverse of result 4.
            const auto map = NamedMap(nMapID);
            if (!map) return {};
            return TableText::Format(eEnumType_NoBuyCard, "{0}{1}", map->strMapName(),
                                     LogicCommon::TableString(eEnumType_NoBuyCard));
        }
        default:
            return {};
    }
}

}  // namespace

// Created on the first call. It holds no data and serves as the receiver that the routing table
// calls; the work is done in static methods.
WorldMapNet& WorldMapNet::Instance() {
    static WorldMapNet instance;
    return instance;
}

bool WorldMapNet::ReqFlyStation(std::int32_t nSrcStationID, std::int32_t nDstStationID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqFlyToMapEx>();
    // A null message means the lock refused the request. Returning here leaves the flying flag
    // alone, so a journey already under way is not disturbed.
    if (!msg) return false;
    msg->bStation = true;
    msg->nCurStationID = nSrcStationID;
    msg->nDstStationID = nDstStationID;
    Send(std::move(msg));
    // Travelling only once the request is out: a dropped one has no reply to end the journey.
    SetFlying();
    return true;
}

bool WorldMapNet::ReqBindRelive(std::int32_t nStationID, std::int32_t nID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqBindRelive>();
    if (!msg) return false;
    msg->nStationID = nStationID;
    msg->nID = nID;
    // The move empties the pointer, so the fields have to be filled before this line.
    Send(std::move(msg));
    return true;
}

void WorldMapNet::ReqFlyToPeachMap(std::int32_t nMapID) {
    // The boss scene point is forgotten even if no request can be made below.
    GameItemMgr::ClearBossScenePoint();
    auto msg = NewRequest<Msg_C_S_ReqFlyToPeachMap>();
    if (!msg) return;
    // Set after the null check, so a request that could not be made leaves no flag behind. Result
    // codes other than 0 clear it again in AckFlyToPeachMap.
    SetFlying();
    msg->nMapID = nMapID;
    Send(std::move(msg));
}

bool WorldMapNet::OnMsgAckFlyStation(Msg_S_C_AckFlyToMapEx& msg) {
    // The station is looked up for result 0 alone, and the map row only with a station. A row that
    // is not null therefore proves both success and a station, which the landing branch below uses
    // without testing again.
    const auto station = msg.nResult == 0 ? StationRow(msg.nStationID) : nullptr;
    const auto row = station ? MapRow(station->m_nMapID) : nullptr;
    if (msg.nResult != 0) {
        // Result 14 tells of missing money; other refusals ask the player to log in again.
        ShowTip(LogicCommon::TableString(msg.nResult == 14 ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin));
    } else if (!row) {
        DebugCustom::LogWarning("AckFlyToMapEx: station " + std::to_string(msg.nStationID) + " has no map to land on");
    }
    // Reached by a refusal and also by a granted flight whose station or map is unknown. Neither
    // will load a map, so the flying flag has to be cleared here.
    if (!row) {
        TripRefused();
    } else {
        if (const std::shared_ptr<CMainRole> role = Role()) {
            // The path follower is switched off before the land change starts, while the role is
            // still on the old map.
            if (stage::PathFollower* agent = role->GetNav()) agent->SetEnabled(false);
        }
        // The transition may not be filled in; then no land change starts, but the lock below is
        // still released.
        if (const auto& changeLand = GameTransitions::Get().changeLandAsFirstEntry)
            changeLand(static_cast<std::uint32_t>(row->m_nSceneID), static_cast<float>(msg.nPosX),
                       static_cast<float>(msg.nPosY), station->m_nMapID);
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool WorldMapNet::OnMsgAckBindRelive(Msg_S_C_AckBindRelive& msg) {
    if (msg.nResult != 0) {
        // A refusal shows the login tip. A success whose station has no row shows nothing, as
        // there is no name to report.
        ShowTip(LogicCommon::TableString(eEnumType_DataError_ReLogin));
    } else if (const auto station = StationRow(msg.nStationID)) {
        ShowTip(TableText::Format(eEnumType_SetRelive, LogicCommon::TableString(eEnumType_SetRelive),
                                  station->m_strName));
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool WorldMapNet::AckUnLock(Msg_S_C_Ack_UnLock& msg) {
    // Without a role the notice changes no record, yet the lock is released and the redraw
    // requested all the same.
    if (const std::shared_ptr<CMainRole> role = Role()) {
        std::shared_ptr<CMapInfo> record;
        if (WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo) {
            // A known map's record is changed in place, so other holders of the same shared record
            // see the new values too.
            if (const std::shared_ptr<CMapInfo>* have = fog->m_MapData.Find(msg.nMapID)) record = *have;
        }
        // The map id of -1 is a placeholder that the next step overwrites.
        if (!record) record = std::make_shared<CMapInfo>("", -1, nullptr);
        // The record keeps map ids in 16 bits, as the server's records do.
        record->MapID(static_cast<std::uint16_t>(msg.nMapID));
        record->UnLock(msg.bUnLock);
        record->SetDoneCount(msg.nDoneCount);
        record->MaxCount(msg.nMaxCount);
        record->bDoneFirstFullExplore(msg.bDoneFirstFullExplore);
        record->bDoneFullExplore(msg.bDoneFullExplore);
        // The id is read back from the record, so the key passed on is the stored 16-bit value and
        // agrees with the record itself.
        role->UpdateMapInfo(record->MapID(), record, true);
    }
    LogicCommonNet::IsLock(false);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool WorldMapNet::AckFlyToPeachMap(Msg_S_C_Ack_FlyToPeachMap& msg) {
    // A granted trip lands through its map's load; a refused one never does.
    if (msg.nResult != 0) TripRefused();
    ShowTip(PeachTip(msg.nResult, msg.nMapID));
    LogicCommonNet::IsLock(false);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

// Binds the handlers to the shared instance, which lives until the program ends, so the router's
// reference to it stays valid.
void WorldMapNet::InstallReplies() { WorldMapNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }
