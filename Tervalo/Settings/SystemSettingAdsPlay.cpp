// Asking for an advert, what follows a watched one (reports, counters,
// rewards), the main advert button's cool-down and red point, and the
// advert box.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_Adv_ErrLog.h"
#include "Tervalo/Messages/Msg_C_S_Adv_Log.h"
#include "Tervalo/Messages/Msg_C_S_Ads_ReqPlay1.h"
#include "Tervalo/Messages/Msg_C_S_ReqAdsBox.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Counted in UTF-16 units, not bytes: CutErrorText holds the text of an error report to this
// length.
constexpr std::size_t kErrorTextUnits = 254;

// The main role can be null, so every caller here tests the result before using it.
std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

std::int32_t Count(std::int32_t nCounter) { return GameTaskCountMgr::GetInstance().GetTaskCount(nCounter); }

// A daily counter the client moves on its own (not sent).
void SetCount(std::int32_t nCounter, std::int32_t nValue) {
    GameTaskCountMgr::GetInstance().SetTaskCount(nCounter, nValue, false);
}

// Without a main role the stamp reads as 0, which the cool-downs below take as long past, so a
// missing role does not block a button.
std::int64_t RoleTime(std::int32_t nKind) {
    const std::shared_ptr<CMainRole> role = Role();
    return role != nullptr ? role->GetTime(nKind) : 0;
}

std::string AccountName() {
    const std::shared_ptr<CMainRole> role = Role();
    return role != nullptr ? role->AccountName() : std::string();
}

void Tip(const std::string& text) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}

// Takes ownership of the message and hands it to the queue, so the caller's pointer is empty
// afterwards and must not be used again. A null message is dropped.
template <class M>
void Queue(std::unique_ptr<M> msg) {
    if (msg) MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

// The gate for anything that compares server times or speaks for the role: before the clock is
// set, a stamp has nothing to be compared with.
bool CanAct() { return CServerTime::Instance().IsInitedTime() && Role() != nullptr; }

void SetButtonEnabled(stage::PushButton* button, bool bEnable) {
    if (button != nullptr) button->SetEnabledState(bEnable);
}

}  // namespace

// These texts go out as szType in the play request, so changing one changes what is sent.
// FAT_Normal has no case and takes the default "Main", the same text OnAdsPlayEnd tests for before
// it updates the main advert's figures.
const char* SystemSettingLogic::CodeName(eFuncAdsType type) {
    switch (type) {
        case FAT_AdsReturnCity:
            return "HuiCheng";
        case FAT_AdsReLiveAndReCity:
            return "FuHuo";
        case FAT_AdsBuff:
            return "Buff";
        case FAT_AdsTask:
            return "RiChang";
        default:
            return "Main";
    }
}

// Walks the UTF-8 bytes, counting what each character would take in UTF-16, and cuts before the
// first character that passes the limit, so no character is split. With 253 ASCII letters and then
// a four-byte character, 253 + 2 = 255 exceeds 254, so the first 253 bytes are kept.
std::string SystemSettingLogic::CutErrorText(const std::string& strError) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < strError.size()) {
        const auto lead = static_cast<unsigned char>(strError[i]);
        // A byte that is no multi-byte lead, a stray continuation byte included, counts as one
        // byte and one unit, so the walk moves on even through malformed text.
        std::size_t bytes = 1;
        if (lead >= 0xF0) bytes = 4;
        else if (lead >= 0xE0) bytes = 3;
        else if (lead >= 0xC0) bytes = 2;
        const std::size_t need = bytes == 4 ? 2 : 1;  // a character above U+FFFF is a surrogate pair
        if (units + need > kErrorTextUnits) break;
        units += need;
        // A text ending in the middle of a character would carry the index past the end; the min
        // stops it at the size, and the text then counts as fitting.
        i = std::min(strError.size(), i + bytes);
    }
    return i >= strError.size() ? strError : strError.substr(0, i);
}

// ---- asking ----

void SystemSettingLogic::Button_AdvertiseOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!CanAct()) return;
    // Only the plain main advert can be replaced by the free daily reward. Either free days left
    // or the finished quest is enough, and then no advert is requested. A quest ID of 0 or less
    // turns this path off.
    if (m_eFuncAdsType == FAT_Normal && CommonXML::Instance().m_nAdsDaysQuestID > 0) {
        const std::shared_ptr<CMainRole> role = Role();
        const bool bFree = role != nullptr && role->GetFreeAdsDays() > 0;
        if (bFree || GameQuestMgr::GetInstance().IsDone(CommonXML::Instance().m_nAdsDaysQuestID)) {
            LogicCommonNet::ReqAdsDaysReward(Count(eResetTaskID_FreeAds));
            return;
        }
    }
    // IsCanViewAds shows the waiting-time tip itself, so a refusal needs no further message here.
    if (!IsCanViewAds()) return;
    ReqAdsPlay(Count(eResetTaskID_View_All), CodeName(m_eFuncAdsType));
}

// Only FAT_Normal has a cool-down; adverts for the buff, the return to town, the revival or the
// daily task pass at once. A configured time of 0 or less switches the wait off. The method also
// shows the tip when it refuses.
bool SystemSettingLogic::IsCanViewAds() {
    if (m_eFuncAdsType != FAT_Normal) return true;
    const std::int32_t minutes = m_pAdsInfoDataEx->nAdsCDTime;
    if (minutes <= 0) return true;
    const CServerTime& clock = CServerTime::Instance();
    const std::int64_t now = clock.GetNowTime(false);
    // A stamp ahead of the server clock counts as now, so the wait can never exceed the configured
    // minutes.
    const std::int64_t last = std::min(RoleTime(eRT_LastAdsTime), now);
    // Widened to 64 bits before the multiplication, as a large minute count times 60 would
    // overflow 32 bits. With 5 minutes, a last advert at 1000 and now at 1100, 1000 + 300 - 1100
    // leaves 200 seconds, shown as 00:03:20.
    const std::int64_t remain = last + static_cast<std::int64_t>(minutes) * 60 - now;
    if (remain <= 0) return true;
    // Large enough for any 32-bit minute count: the hours then need at most eight digits, and the
    // rest adds six characters.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(remain / 3600),
                  static_cast<long long>(remain / 60 % 60), static_cast<long long>(remain % 60));
    Tip(TableText::Format(eEnumType_AdsBuffCDTime, LogicCommon::TableString(eEnumType_AdsBuffCDTime),
                          std::string(text)));
    return false;
}

// Sends the request and nothing more: no counter moves here. CallBackView counts the advert once
// it has been watched.
void SystemSettingLogic::ReqAdsPlay(std::int32_t nPlayCount, const std::string& codeName) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Ads_ReqPlay1>(Msg_C_S_Ads_ReqPlay1::kMsgType);
    if (!msg) return;
    msg->szGame = CommonDefine::GetBundleID();
    msg->szAccountName = AccountName();
    msg->nPlayCount = nPlayCount;
    msg->szType = codeName;
    Queue(std::move(msg));
}

// ---- after an advert ----

void SystemSettingLogic::CallBackView(bool bSucceed, ADSType type) {
    // A failed advert, an unset clock or a missing role ends here, so nothing is reported, counted
    // or rewarded.
    if (!CServerTime::Instance().IsInitedTime() || !bSucceed || Role() == nullptr) return;
    ReqSendAdvLog(type);
    // Raised on the client at once, so the next ReqAdsPlay already sends the new total: after the
    // fifth advert of the day it sends 5. A ByteDance advert moves its own counter as well as this
    // one.
    SetCount(eResetTaskID_View_All, Count(eResetTaskID_View_All) + 1);
    if (type == ADSType_ByteDance) SetCount(eResetTaskID_View_TouTiao, Count(eResetTaskID_View_TouTiao) + 1);
    // An advert watched for a function pays with that function's effect, so it returns before the
    // money request below.
    if (m_eFuncAdsType != FAT_Normal) {
        CheckFuncAds();
        return;
    }
    // eResetTaskID_View is only read here, unlike the two counters above. Once it reaches
    // TotalRewardCount, further adverts are still reported and counted but ask for no money.
    if (Count(eResetTaskID_View) < AdsInfoData->TotalRewardCount) {
        LogicCommonNet::ReqAdvertiseMoney(LogicCommonNet::eAT_Adv);
    }
}

// Carries out what the watched advert was for. The buff also needs the role to have it open, and
// FAT_AdsTask falls to the default, which sends nothing.
void SystemSettingLogic::CheckFuncAds() {
    // The exploration screen sends the buff and the returns to town.
    MainProbeLogic* probe = MainProbeLogic::GetInstance();
    const std::shared_ptr<CMainRole> role = Role();
    switch (m_eFuncAdsType) {
        case FAT_AdsBuff:
            if (probe != nullptr && role != nullptr && role->IsOpenAdsBuff()) probe->ReqAddAdsBuff();
            break;
        case FAT_AdsReturnCity:
            if (probe != nullptr) probe->ReqReturnMainCity(false, false, false, true);
            break;
        case FAT_AdsReLiveAndReCity:
            // The revival differs from the plain return in its first two flags; the last flag is
            // set in both and marks the advert as the reason.
            if (probe != nullptr) probe->ReqReturnMainCity(true, true, false, true);
            break;
        default:
            break;
    }
    // Cleared even when nothing could be sent. Otherwise the next main advert would be taken for
    // this function, skipping its cool-down and its money reward.
    m_eFuncAdsType = FAT_Normal;
}

void SystemSettingLogic::CallBackViewEx(std::int32_t nType) {
    if (!CanAct()) return;
    if (nType == 1) Tip(LogicCommon::TableString(eEnumType_ShowAds1));
    else if (nType == 2) Tip(LogicCommon::TableString(eEnumType_ShowAds2));
}

// Needs only the clock, not a role, so errors before the role exists are still reported, with an
// empty account name.
void SystemSettingLogic::SendAdsError(ADSType type, std::int32_t nCode, const std::string& strError) {
    if (CServerTime::Instance().IsInitedTime()) ReqSendAdvErrLog(type, nCode, strError);
}

void SystemSettingLogic::ReqSendAdvLog(ADSType type) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Adv_Log>(Msg_C_S_Adv_Log::kMsgType);
    if (!msg) return;
    msg->szAccountName = AccountName();
    msg->nAdvType = type;
    // The value the last Msg_S_C_Adv_Init brought, kept by OnAckAdvInit.
    msg->bNetAdv = m_bNetAdv;
    msg->szGame = CommonDefine::GetBundleID();
    Queue(std::move(msg));
}

void SystemSettingLogic::ReqSendAdvErrLog(ADSType type, std::int32_t nCode, const std::string& strError) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Adv_ErrLog>(Msg_C_S_Adv_ErrLog::kMsgType);
    if (!msg) return;
    msg->szAccountName = AccountName();
    msg->nAdvType = type;
    msg->bNetAdv = m_bNetAdv;
    msg->szGame = CommonDefine::GetBundleID();
    msg->nErrorCode = nCode;
    msg->szError = CutErrorText(strError);
    Queue(std::move(msg));
}

// Success restarts the main button's cool-down and, for ByteDance, raises the count that
// GetAdsPlayType holds against its total. The type and time at the end are recorded for failures
// too, so a failed play also steers the rotation.
void SystemSettingLogic::AdsInfo::OnPlayEnd(bool bSucceed, ADSType type) {
    if (bSucceed) {
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->Reset(true);
        if (type == ADSType_ByteDance) {
            ++CurByteDancePlayedCount;
            DebugCustom::Log("Succeed Play Byte Count:" + std::to_string(CurByteDancePlayedCount));
        }
    }
    LastPlayedAdsType = type;
    LastPlayedAdsTime = GameClock();
}

// ---- the main advert button ----

void SystemSettingLogic::AdsStrategyData::Reset(const AdsStrategyConfig* cfg) {
    if (cfg == nullptr) return;
    // A new cool-down is drawn at each reset, and LastPlayAdsTime below starts it.
    // ServerShowMainRedTipsPoint is left alone, so a red point the server has asked for but not
    // yet got survives the reset.
    CoolingTime = stage::ChanceSource::GetInstance().Range(cfg->CoolingTimeMin, cfg->CoolingTimeMax);
    Enable = false;
    Infos = kInfosLoading;
    LastPlayAdsTime = GameClock();
    ShowMainRedTipsPoint = false;
}

void SystemSettingLogic::Reset(bool bPlayed) {
    // The data must be reset before the two redraws, as they read Enable and the red-point flag
    // from it.
    CurAdsStrategyData->Reset(AdsStrategyConfigV2.get());
    DoAdsUpdate(eAdsState_CD);
    DoAdsUpdate(eAdsState_MainRedPoint);
    // Only a played advert restarts the interval that UpdateMainAdsRedPoint measures; any other
    // reset leaves the last play time as it was.
    if (bPlayed) AdsPlayerInfo->UpdateOnPlayEnd();
}

void SystemSettingLogic::DoAdsUpdate(eAdsState state) {
    // The view is tested here because UpdateAdvertise uses it unchecked, so calls should come
    // through this method.
    if (View() != nullptr) UpdateAdvertise(state);
}

void SystemSettingLogic::UpdateAdvertise(eAdsState state) {
    const SystemSettingUI* view = View();
    const AdsStrategyData& data = *CurAdsStrategyData;
    if (state == eAdsState_MainRedPoint) {
        if (stage::SceneNode* red = WidgetNodes::NodeOf(view->GetSprite_RedTipsObject())) {
            red->SetActive(data.ShowMainRedTipsPoint);
        }
    } else if (state == eAdsState_CD) {
        SetButtonEnabled(view->GetButton_AdvertiseObject(), data.Enable);
        // The main town has its own advert button, which follows the same flag.
        if (GameMainLogic* town = GameMainLogic::GetInstance()) town->UpdateAdvBtnEnable(data.Enable);
    }
}

void SystemSettingLogic::UpdateAdsStateByStrategy() {
    // The order matters. The cool-down settles Enable, which the red-point check reads; that check
    // may use up the server's flag, and the next call deals with a flag it left standing.
    UpdateAdsCD();
    UpdateMainAdsRedPoint();
    UpdateMainAdsServerRedPoint();
    UpdateExploreMapAdsRedPoint();
}

// Redraws only when the state flips, so it can run repeatedly at little cost. With a cool-down of
// 30 and a last advert at 100 the button is still off at exactly 130 and comes on just after.
bool SystemSettingLogic::UpdateAdsCD() {
    AdsStrategyData& data = *CurAdsStrategyData;
    const float elapsed = GameClock() - data.LastPlayAdsTime;
    if (elapsed > static_cast<float>(data.CoolingTime)) {
        if (!data.Enable) {
            data.Enable = true;
            data.Infos = std::string();
            DoAdsUpdate(eAdsState_CD);
        }
    } else if (data.Enable) {
        data.Enable = false;
        data.Infos = AdsStrategyData::kInfosLoading;
        DoAdsUpdate(eAdsState_CD);
    }
    return data.Enable;
}

void SystemSettingLogic::UpdateMainAdsRedPoint() {
    AdsStrategyData& data = *CurAdsStrategyData;
    const AdsUserInfo& info = *AdsPlayerInfo;
    const AdsStrategyConfig& cfg = *AdsStrategyConfigV2;
    // All the conditions must hold together: the button ready, enough login days, and BLevel, the
    // average and today's count each below its limit. Reaching a limit exactly already stops the
    // red point.
    if (!data.Enable || info.TotalLoginDays < cfg.MainRedPointLoginDaysRequire ||
        info.BLevel >= cfg.RedPointBLevelCompare || info.MainAverageCntAllDays >= cfg.MainAverageCntCompare ||
        info.MainTodayAdsCnt >= cfg.MainRedPointCntCompare) {
        return;
    }
    // A request from the server skips the waiting time but not the conditions above. Without one,
    // an interval of 30 minutes shows the point only when more than 30 have passed since the last
    // main advert.
    if (!data.ServerShowMainRedTipsPoint) {
        const double minutes = (stage::DateTime::Now() - info.MainLastPlayTime).TotalMinutes();
        if (minutes <= static_cast<double>(info.MainRedPointTimeInterval)) return;
    }
    data.ServerShowMainRedTipsPoint = false;
    if (!data.ShowMainRedTipsPoint) {
        data.ShowMainRedTipsPoint = true;
        DoAdsUpdate(eAdsState_MainRedPoint);
    }
}

// The server's request overrides the cool-down and the advert counts, but not the login days or
// BLevel. While those two fail the flag stays set, so the request waits instead of being lost.
void SystemSettingLogic::UpdateMainAdsServerRedPoint() {
    AdsStrategyData& data = *CurAdsStrategyData;
    const AdsUserInfo& info = *AdsPlayerInfo;
    const AdsStrategyConfig& cfg = *AdsStrategyConfigV2;
    if (info.TotalLoginDays < cfg.MainRedPointLoginDaysRequire || info.BLevel >= cfg.RedPointBLevelCompare ||
        !data.ServerShowMainRedTipsPoint) {
        return;
    }
    // Enable alone would not last: the next UpdateAdsCD would find the old cool-down still running
    // and switch the button off again.
    data.CoolingTime = 0;
    data.Enable = true;
    DoAdsUpdate(eAdsState_CD);
    data.ServerShowMainRedTipsPoint = false;
    if (!data.ShowMainRedTipsPoint) {
        data.ShowMainRedTipsPoint = true;
        DoAdsUpdate(eAdsState_MainRedPoint);
    }
}

void SystemSettingLogic::UpdateExploreMapAdsRedPoint() {
    if (MainProbeLogic::GetInstance() == nullptr) return;
    const bool due = MainProbeLogic::IsEndAdsBuff();
    // The last state is remembered, so the update is raised only on a change and not on each pass.
    if (due == CurAdsStrategyData->ShowProbRedPoint) return;
    CurAdsStrategyData->ShowProbRedPoint = due;
    DoAdsUpdate(eAdsState_ExploreMapRedPoint);
}

void SystemSettingLogic::UpdateAdsExtraMoney() {
    AdsStrategyData& data = *CurAdsStrategyData;
    if (!data.Enable || !data.ExtraEarn) return;
    data.Infos = AdsStrategyData::kInfosExtraEarn;
    DoAdsUpdate(eAdsState_ExtraEarn);
}

// ---- the advert box ----

void SystemSettingLogic::Button_AdvBoxOnButtonClick(stage::SceneNode* /*obj*/) { StartOpenAdvBox(); }

void SystemSettingLogic::StartOpenAdvBox() {
    const CommonXML& common = CommonXML::Instance();
    if (Count(eResetTaskID_AdsBox) >= common.m_nAdsBoxMaxCount) {
        Tip(LogicCommon::TableString(eEnumType_AdsBoxMaxCount));
        return;
    }
    const std::int32_t item = common.m_nAdsBoxNeedItemID;
    // No item configured: the box ends silently, because there is no item whose lack could be
    // named.
    if (item < 1) return;
    const std::shared_ptr<CMainRole> role = Role();
    if (role != nullptr && role->GetItemCount(item) >= 1) {
        ReqAdsBox(item);
        // Switched off straight after the request so the same button cannot be pressed again at
        // once. UpdateCDTime decides its state again from the time stamp.
        SetAdsBoxEnable(false);
        return;
    }
    if (auto pair = logicrows::ItemPair(item)) {
        Tip(TableText::Format(eEnumType_NoPackItem, LogicCommon::TableString(eEnumType_NoPackItem), pair->strName(),
                              1));
    }
}

void SystemSettingLogic::ReqAdsBox(std::int32_t nItemID) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqAdsBox>(Msg_C_S_ReqAdsBox::kMsgType);
    if (!msg) return;
    msg->nItemID = nItemID;
    Queue(std::move(msg));
}

void SystemSettingLogic::SetAdsBoxEnable(bool bEnable) {
    if (const SystemSettingUI* view = View()) SetButtonEnabled(view->GetButton_AdvBoxObject(), bEnable);
}

void SystemSettingLogic::UpdateCDTime() {
    const SystemSettingUI* view = View();
    if (view == nullptr) return;
    stage::PushButton* button = view->GetButton_AdvBoxObject();
    stage::SceneNode* node = WidgetNodes::NodeOf(button);
    // A hidden button needs no countdown, so the work is skipped.
    if (node == nullptr || !node->ActiveInHierarchy()) return;
    const std::int32_t cd = CommonXML::Instance().m_nAdsBoxCDTime;
    if (cd < 1) return;
    const std::int64_t elapsed = outside::Sub(CServerTime::Instance().GetNowTime(false),
                                              RoleTime(eRT_ReqAdsBoxTime), "ads box time passed");
    // With a cool-down of 60 and 15 seconds passed, 45 remain: the label shows 45 and the slider
    // 0.75. Long after the end this is negative, and both the label and the fraction stop at 0.
    const std::int64_t remaining = stage::SaturatingSub(cd, elapsed);
    // A stamp ahead of the clock makes the remainder larger than the cool-down; the clamp keeps
    // the label at the full time.
    const std::int64_t left = std::clamp<std::int64_t>(remaining, 0, cd);
    const float fraction = std::max(0.0f, static_cast<float>(remaining) / static_cast<float>(cd));
    if (stage::ValueSlider* slider = view->GetSlider_CDTimeObject()) {
        if (stage::SceneNode* s = WidgetNodes::NodeOf(slider)) s->SetActive(fraction > 0.0f);
        if (fraction > 0.0f) slider->SetValue(fraction);
    }
    if (stage::TextLabel* label = view->GetValue_CDTimeObject()) label->SetText(std::to_string(left));
    // The exact comparison holds: max gives precisely 0 once the time is over, while one remaining
    // second still gives a fraction above 0.
    SetButtonEnabled(button, fraction == 0.0f);
}
