// The exploration HUD's return to town (request 53, reply 1084, the paid
// confirmation, the held reply and the 2-second wait), the full-exploration
// tips and the advert buff (request 87, reply 1178).
#include <chrono>
#include <cstdint>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_Req_AdsBuff.h"
#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBuff.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldHubRows.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"

namespace w = worldmapscreens;

namespace {

// The label sent with the position request. ApplyReturn appends the destination it chose: LastPos,
// BindRelivePos, or nothing when a bind return found no station row.
constexpr const char* kPosLogPrefix = "MainProbeLogic-OnMsgAckReturnMainCity-";

}  // namespace

// The wait is measured on the monotonic clock: a change of the device's
// clock neither prolongs nor ends it.
std::int64_t MainProbeLogic::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stage::FrameClock::GetInstance().MonotonicNow())
        .count();
}

// Stores the moment the wait began, not its deadline, so calling with true during a wait starts
// the count over. Calling with false zeroes the stamp.
void MainProbeLogic::SetWaitReturnCity(bool b) {
    m_bWaitReturnCity = b;
    m_lWaitTime = b ? NowMs() : 0;
    // The wait ends itself in the frame pass.
    if (b) SetFrameWork(true);
}

// ---- full exploration

void MainProbeLogic::CheckFullExplore(std::int32_t nMapID) {
    const auto row = w::WorldMapRow(nMapID);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CMapInfo* info = role ? role->GetMapInfoByID(nMapID) : nullptr;
    // Leaving before either done flag is touched means a later call for the same map can still
    // queue its tips.
    if (!row || !info) return;
    // The first-time reward and the regular list have separate flags, so one call can queue both,
    // the first-time tip ahead of the others. Each flag is set before the item lookup, so a map
    // without a valid reward row still counts as handled and is not tried again.
    if (!info->bDoneFirstFullExplore()) {
        info->bDoneFirstFullExplore(true);
        const FullExplore& first = row->m_cFirstFullExplore;
        if (first.nItemID > 0)
            if (const auto item = w::ItemRow(first.nItemID))
                m_lstWaitStringTips.push_back(w::Text(eEnumType_FistFullExplore) + item->strName() + "+" +
                                              std::to_string(first.nCnt));
    }
    if (!info->bDoneFullExplore()) {
        info->bDoneFullExplore(true);
        for (const FullExplore& e : row->m_lstFullExplore) {
            if (e.nItemID <= 0 || e.nCnt <= 0) continue;
            if (const auto item = w::ItemRow(e.nItemID))
                m_lstWaitStringTips.push_back(w::Text(eEnumType_FullExplore) + item->strName() + "+" + std::to_string(e.nCnt));
        }
    }
    // While the HUD is hidden the tips stay queued in m_lstWaitStringTips until
    // ShowFullExploreTips runs.
    if (IsShow()) ShowFullExploreTips();
}

// Shows the tips in the order they were queued, then empties the queue so that none appears twice.
void MainProbeLogic::ShowFullExploreTips() {
    for (const std::string& tip : m_lstWaitStringTips) w::ShowTip(tip);
    m_lstWaitStringTips.clear();
}

// ---- return panel

void MainProbeLogic::SetReturnCityInfoVisable(bool bShow) {
    MainProbeUI* ui = GetMainProbeUI();
    // The item cell is required even for hiding: without it the panel is left exactly as it was.
    if (!ui || !ui->GetProbeNeedItemObject()) return;
    stage::SceneNode* panel = ui->GetPanel_ReturnCityInfoObject();
    if (panel) {
        auto* anim = panel->GetComponent<stage::WidgetAnimation>();
        auto* play = panel->GetComponent<stage::PlayAnimationTrigger>();
        if (anim && play) {
            anim->SetEnabled(true);
            play->Play(bShow);
        }
        panel->SetActive(bShow);
    }
    if (!bShow) return;
    stage::SceneNode* cellNode = ui->GetProbeNeedItemObject()->Node();
    const std::int32_t nItem = CommonXML::Instance().m_nReturnCityItemID;
    // An item ID below 1 means the return costs no item, so the cell is hidden.
    // Button_RerurnOKOnButtonClick reads the same value and then sends the request directly.
    if (nItem < 1) {
        cellNode->SetActive(false);
        return;
    }
    cellNode->SetActive(true);
    UICommon::SetItemBaseIcon(cellNode, static_cast<std::uint16_t>(nItem), 1, 1, true, false, false, true, false, false,
                              false, false);
}

void MainProbeLogic::Button_RerurnOKOnButtonClick(stage::SceneNode*) {
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t nItem = xml.m_nReturnCityItemID;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Two cases go straight to the request: no item is configured, or the role holds at least one.
    // Nothing is taken from the bag here. With an item configured and a count of 0, or with no
    // main role, the silver question follows instead.
    if (nItem < 1 || (role && role->GetItemCount(static_cast<std::uint16_t>(nItem)) >= 1)) {
        ReqReturnMainCity(false, false, false, false);
        return;
    }
    const auto item = w::ItemRow(nItem);
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (!item || !box) return;
    box->Show(w::Text(eEnumType_WarmAlarm),
              w::Text(eEnumType_NoReturnCityItemBySliver, item->strName(), std::to_string(xml.m_nReturnCityItemIDPrice)),
              [this](bool bYes) { ReturnMainCityCallBack(bYes); }, eTypeYesNo);
}

// Runs when the player answers the silver question. It only checks that the price can be paid; the
// silver is not deducted here, the request just carries bUseSilver.
void MainProbeLogic::ReturnMainCityCallBack(bool bYes) {
    if (!bYes) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nPrice = CommonXML::Instance().m_nReturnCityItemIDPrice;
    const std::int32_t nSilver = role ? role->GetSliver() : 0;
    // Having exactly the price is enough. With a price of 500 and 320 silver the tip ends in 180,
    // the missing amount, and no request goes out. A missing role counts as 0 silver.
    if (nSilver < nPrice) {
        w::ShowTip(w::Text(eEnumType_notsliver) + std::to_string(nPrice - nSilver));
        return;
    }
    ReqReturnMainCity(false, true, false, false);
}

// ---- request 53 and reply 1084

void MainProbeLogic::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    std::unique_ptr<Msg_C_S_ReturnMainCity> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReturnMainCity>(Msg_C_S_ReturnMainCity::kMsgType);
    // No request, no reply to end the travel: the role is not marked.
    if (!msg) {
        DebugCustom::LogError("MainProbeLogic-ReqReturnMainCity: no request 53");
        return;
    }
    // The mark stays on until ApplyReturn clears it, which includes the time a reply is held back
    // for the defeat animation.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->m_bIsFlyMap = true;
    msg->bDie = bDie;
    msg->bUseSilver = bUseSilver;
    msg->bStuck = bStuck;
    msg->bAds = bAds;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool MainProbeLogic::OnMsgAckReturnMainCity(const Msg_S_C_AckReturnMainCity& reply) { return OnMsgAckReturnMainCity(&reply); }

// Returns true once a reply has been applied, even one that refuses the return. It returns false
// when the reply was put on hold, or when it is called with none and nothing is held.
bool MainProbeLogic::OnMsgAckReturnMainCity(const Msg_S_C_AckReturnMainCity* reply) {
    ReturnReply taken;
    if (reply) {
        // The fields, including the ID list, are copied out of the message because a held reply
        // has to outlast this call.
        taken = ReturnReply{reply->bCanReturn, reply->nDelItemOnlyID, reply->bReturnBindPos};
    } else {
        if (!m_pWaitProMsg) return false;
        taken = *m_pWaitProMsg;
    }
    // Emptying the slot first lets a fresh reply supersede a held one and keeps the same reply
    // from being applied twice.
    m_pWaitProMsg.reset();
    const DoneBattleLogic* result = DoneBattleLogic::GetInstance();
    // No result screen counts as no animation. A call with none while m_bWaitFailAnim is still set
    // puts the same reply back on hold, so that flag must be down before the closing call.
    if (result != nullptr && result->m_bWaitFailAnim) {
        // The result screen calls again with none when it closes; a later
        // reply replaces this one.
        m_pWaitProMsg = std::move(taken);
        return false;
    }
    return ApplyReturn(taken);
}

// Carries out a reply. A refusal, or a missing role, skips the whole move and only ends the travel
// state and closes the panel.
bool MainProbeLogic::ApplyReturn(const ReturnReply& reply) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (reply.bCanReturn && role) {
        if (DoneBattleLogic* result = DoneBattleLogic::GetInstance(); result != nullptr && result->IsShow())
            result->SetVisible(false);
        role->CheckClearAutoGenMapByte();
        const GameState& shared = GameState::GetInstance();
        // The default destination is map 1 at the role's last position; a bind return replaces
        // both values below.
        std::int32_t nMapID = 1;
        stage::Vector3 pos = role->GetLastPos();
        std::string tag = "LastPos";
        if (reply.bReturnBindPos) {
            // The last fly map and position are the fallback, kept when no station row matches.
            nMapID = shared.LastFlyMapID();
            pos = shared.LastFlyPos();
            tag.clear();
            std::int32_t n = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nReliveQuestID);
            // The quest count selects the relive station, with 1 as the lowest: counts 0 and 1
            // give station 1, count 3 gives station 3.
            if (n < 2) n = 1;
            const auto& stations = CStationTable::Instance();
            if (const auto station = stations ? stations->GetStationPair(n) : nullptr) {
                nMapID = station->m_nMapID;
                // The table's position is flat: its y becomes the world z, and the height is fixed
                // at 10. A relive position of (40, 25) becomes (40, 10, 25).
                pos = stage::Vector3{station->m_vecRelivePos.x, 10.0f, station->m_vecRelivePos.y};
                tag = "BindRelivePos";
            }
            const auto lastRow = w::WorldMapRow(shared.LastFlyMapID());
            // This tests the map last flown to, not the destination. If it was a main city, the
            // role's building state is cleared before the move.
            if (lastRow && lastRow->IsMainCity()) {
                if (role->GetEnterBuildID() > 0) role->ClearFlyMapBuildInfo(true, true);
                role->SetEnterBuildID(0, true);
                WeatherInstance::GetInstance().PauseWeather(false);
            }
            GameState::GetInstance().SetCurMapID(nMapID);
        } else {
            // Only the return to the last position starts the wait; a bind return does not.
            SetWaitReturnCity(true);
        }
        // SetPos takes the height last, while ChangeMapIDAndPos below takes x, y, z. For (40, 10,
        // 25) this call passes 40, 25, 10.
        role->SetPos(pos.x, pos.z, pos.y);
        role->ChangeMapIDAndPos(nMapID, pos.x, pos.y, pos.z);
        // The transition is an optional hook. When it is unset, the position request and the pack
        // clearing still happen.
        if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, false);
        LogicCommonNet::ReqChangeMainRolePos(kPosLogPrefix + tag, pos);
        role->ClearSpoilPack_Server(reply.nDelItemOnlyID);
    }
    // Cleared on refusal too, otherwise the role would stay marked as travelling.
    if (role) role->m_bIsFlyMap = false;
    SetReturnCityInfoVisable(false);
    return true;
}

// Goes home at once, without request 53: always to map 1 at the last position, with no wait
// started and no panel touched. As there is no reply to list item IDs, the spoil pack is cleared
// through ClearSpoilPack instead of ClearSpoilPack_Server.
void MainProbeLogic::ReturnHome() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    role->CheckClearAutoGenMapByte();
    const stage::Vector3 pos = role->GetLastPos();
    role->SetPos(pos.x, pos.z, pos.y);
    role->ChangeMapIDAndPos(1, pos.x, pos.y, pos.z);
    if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, false);
    LogicCommonNet::ReqChangeMainRolePos("MainProbeLogic-ReturnHome", pos);
    role->ClearSpoilPack(true);
}

// ---- advert buff

void MainProbeLogic::ReqAddAdsBuff() {
    std::unique_ptr<Msg_C_S_Req_AdsBuff> msg =
        NetworkUtility::CreateMsg<Msg_C_S_Req_AdsBuff>(Msg_C_S_Req_AdsBuff::kMsgType);
    if (msg) MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool MainProbeLogic::OnMsgAckAdsBuff(const Msg_S_C_Ack_AdsBuff& reply) {
    // Result 0 refreshes the UI and 3 shows a tip; any other result passes silently.
    if (reply.nResult == 0) {
        UIUpdate::Instance().NeedUpdateUI(true);
    } else if (reply.nResult == 3) {
        w::ShowTip(w::Text(eEnumType_AdsBuffCD));
    }
    // Released for every result, so a refused request does not leave the lock on.
    LogicCommonNet::IsLock(false);
    return true;
}

bool MainProbeLogic::IsEndAdsBuff() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role == nullptr || !role->IsOpenAdsBuff()) return true;
    // The end second itself counts as ended: with an end time of 1000, the buff still runs at 999
    // and is over at 1000.
    return CServerTime::Instance().GetNowTime(false) >= role->GetTime(eRT_AdsBuffEndTime);
}

void MainProbeLogic::Button_AdvertiseOnButtonClick(stage::SceneNode*) {
    StartAdvert(FAT_AdsReturnCity);
    // The panel closes as soon as the advert is asked for, without waiting for it to be watched.
    SetReturnCityInfoVisable(false);
}

void MainProbeLogic::Button_ViewOKOnButtonClick(stage::SceneNode*) { StartAdvert(FAT_AdsBuff); }

void MainProbeLogic::Btn_adsbuffOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The buff's name and description are shown only while it is running.
    if (role == nullptr || !role->IsOpenAdsBuff() || IsEndAdsBuff()) return;
    const SAdsBuffData& data = LogicCommon::Instance().AdsBuffData();
    MessageBoxLogic::ShowConfirm(data.strAdsBuff_Name, data.strAdsBuff_Desc, false);
}
