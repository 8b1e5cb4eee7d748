/*
 * Carries out the base services of the game logic: the reaction to the alternate-content switch,
 * background music, the failed-download notice, step reports, device queries and string table
 * access. Work that belongs to higher parts is reached through the callbacks in LogicCommonRows,
 * which are tested before they are fired. The music runs on shared state: PlayFrontBgSound sets
 * the handle, the sound number and the wish to play, and CheckUpdateSound uses them on every
 * Update to start the music again after a silence.
 */
#include "Tervalo/Logic/LogicCommon.h"

#include <memory>

#include "Stage/core/ChanceSource.h"
#include "Stage/device/Clipboard.h"
#include "Stage/device/HostAddresses.h"
#include "Stage/net/HttpClient.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Text/Helper.h"
#include "Utilites/Core/ResetRegistry.h"

LogicCommonRows& LogicCommonRows::Hub() { return ResetRegistry::StandingValue<LogicCommonRows>(); }

void LogicCommon::ComCoreCallback() {
    const LogicCommonRows& rows = LogicCommonRows::Hub();
    // The flag is raised before the call, so a nested ComCoreCallback cannot fire the row twice.
    // While the row is empty the flag stays down, and a later reply can still fire it.
    if (rows.checkMsg && !bCalledCheckMsg) {
        bCalledCheckMsg = true;
        rows.checkMsg();
    }
    // The flag stays down until the mode is on and the row is filled, so a reply that arrives
    // before either does not use up the single call.
    if (CommonDefine::m_bComCore && !m_RepeatbaCalled && rows.repeat) {
        rows.repeat();
        m_RepeatbaCalled = true;
    }
    if (Skin* skin = Skin::Started()) skin->ChangeSkin(CommonDefine::m_bComCore);
}

void LogicCommon::CloseWebView() {
    if (const auto& close = LogicCommonRows::Hub().closeWebView) close();
}

void LogicCommon::SetTextToClipBoard(const std::string& text) {
    if (!text.empty()) stage::Clipboard::GetInstance().SetText(text);
}

// The role's data is the server's and the local save is the save file's own,
// so clearing the role data deletes no file; the downloaded files are the
// shared client's download cache.
void LogicCommon::ClearCache(bool bClearCharData, bool bClearAllDownloadedFiles) {
    if (bClearCharData) DebugCustom::Log("ClearCache: the role's data stays on the server; no local file is deleted");
    if (bClearAllDownloadedFiles && !stage::HttpClient::GetInstance().ClearCache())
        DebugCustom::LogWarning("ClearCache: some downloaded files could not be removed");
}

std::string LogicCommon::StepText(std::string_view identifier, std::string_view text) {
    // Takes what follows the last dot, or the whole identifier when there is none. From
    // "com.abc.longpackagename" the last part has 15 characters and is cut to "ackagename", so the
    // text "start" gives "ackagename:start".
    const std::size_t dot = identifier.rfind('.');
    std::string_view part = dot == std::string_view::npos ? identifier : identifier.substr(dot + 1);
    if (part.size() > 10) part = part.substr(part.size() - 10);
    std::string step(part);
    step += ':';
    step += text;
    return step;
}

void LogicCommon::Info(std::string_view text) {
    if (!CommonDefine::m_bComCore || bAlwaysSkin) return;
    std::unique_ptr<Msg_C_S_ComCore_StepsEx1> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ComCore_StepsEx1>(Msg_C_S_ComCore_StepsEx1::kMsgType);
    if (!msg) return;
    msg->szRand = Helper::GetRandomString(stage::ChanceSource::GetInstance().Range(64, 128));
    msg->szSteps = StepText(stage::AppInfo::GetInstance().Identifier(), text);
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 1, true);
}

void LogicCommon::Update(float /*fTime*/, float fElsp) {
    CheckUpdateSound(fElsp);
    LogicCommonNet::Update(0.0f, fElsp);
}

void LogicCommon::PlayFrontBgSound(bool bStop, int eSound) {
    // The alternate mode replaces the sound asked for, and the replacement is also what is
    // remembered below for replays.
    if (CommonDefine::ComCore()) eSound = m_skinBgMusic;
    if (m_curBGSoundHandler != GameSound::kNoSound) {
        GameSound::StopSound(m_curBGSoundHandler);
        // Clearing the handle keeps a stopped sound from being stopped a second time by a later
        // call.
        m_curBGSoundHandler = GameSound::kNoSound;
    }
    // With bStop this also ends the replays, since CheckUpdateSound returns at once while the flag
    // is down.
    m_bNeedPlay = !bStop;
    if (bStop) return;
    m_curBGSoundHandler = GameSound::PlaySound(eSound, nullptr, true, 1.0f);
    m_eLastType = eSound;
}

void LogicCommon::CheckUpdateSound(float fElsp) {
    if (!m_bNeedPlay) return;
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    // In other states the method returns before the countdown, so the remaining silence is kept
    // and goes on when one of these four states returns.
    if (state != GameState::eLogin && state != GameState::eSelect && state != GameState::eCreate &&
        state != GameState::eGame) {
        return;
    }
    const GameSound::SoundState sound = GameSound::GetSoundState(m_curBGSoundHandler);
    // Loading counts as playing here. Otherwise a slow load would be taken for silence and the
    // music started again over it.
    if (sound == GameSound::SoundState::Loading || sound == GameSound::SoundState::Playing) return;
    // Only silent ticks are counted. With 6 s left and ticks of 0.5 s, the twelfth silent tick
    // brings the value to 0 and starts the music. The value begins at 0, so the first silence of a
    // run ends on its first counted tick.
    m_fTimeIntelVal -= fElsp;
    if (m_fTimeIntelVal > 0.0f) return;
    // The finished sound is released before its handle is overwritten, because no other member
    // holds it.
    if (m_curBGSoundHandler != GameSound::kNoSound) GameSound::StopSound(m_curBGSoundHandler);
    // Played once rather than looping, unlike the start in PlayFrontBgSound, so that each replay
    // ends and a new random silence follows.
    m_curBGSoundHandler = GameSound::PlaySound(m_eLastType, nullptr, false, 1.0f);
    m_fTimeIntelVal =
        stage::ChanceSource::GetInstance().Range(GlobleConfig::s_fIntervalRandomMin, GlobleConfig::s_fIntervalRandomMax);
}

void LogicCommon::CheckShowDownloadFailed() {
    if (m_bNeedShowDownloadFailed) return;
    // The member remembers that the failure was seen, so later calls return at the top. It is set
    // even when the download scene is off and no box appears. After ReqEnter clears it, a failure
    // flag that is still set brings the notice up again.
    m_bNeedShowDownloadFailed = GlobleConfig::m_bDownLoadFailed;
    if (!m_bNeedShowDownloadFailed || !GlobleConfig_IP::m_bUseDownloadScene) return;
    const std::string title = TableString(eEnumType_WarmAlarm);
    const std::string text = TableString(eEnumType_DownloadFailed);
    MessageBoxLogic::ShowConfirm(title, text, true);
}

void LogicCommon::ReqEnter(bool /*bPressedYes*/) { m_bNeedShowDownloadFailed = false; }

bool LogicCommon::NetIsOk() {
    // Every kind of connection except NotReachable counts, so this is also true whenever InWifi
    // is.
    return stage::AppInfo::GetInstance().Reachability() != stage::NetworkReachability::NotReachable;
}

bool LogicCommon::InWifi() {
    return stage::AppInfo::GetInstance().Reachability() == stage::NetworkReachability::ViaLocalAreaNetwork;
}

std::string LogicCommon::GetIP() {
    const std::vector<std::string>& addresses = stage::HostAddresses::GetInstance().Addresses();
    // The list may be empty, and back() on an empty vector is undefined, so that case answers an
    // empty string.
    return addresses.empty() ? std::string() : addresses.back();
}

std::string LogicCommon::GetDeviceID() {
    std::string id = FennicSDKBridge::GetUniqueID();
    if (id.empty()) id = stage::AppInfo::GetInstance().Device().uniqueId;
    return id;
}

void LogicCommon::ShowTips(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

// Copies the row, so the result stays valid after the table is unloaded, unlike the view from
// TableStringView.
std::string LogicCommon::TableString(int nID) { return std::string(TableStringView(nID)); }

std::string_view LogicCommon::TableStringView(int nID) {
    const auto& table = CStringTable::Instance();
    return table ? table->FindString(nID) : std::string_view();
}

std::string LogicCommon::TableFormatArgs(int nID, std::span<const stage::FormatArg> args) {
    return TableText::FormatArgs(nID, TableString(nID), args);
}

void LogicCommon::UpdateSpriteAtlas(stage::ImageSprite* sprite) {
    Skin* skin = Skin::Started();
    if (sprite != nullptr && skin != nullptr) skin->UpdateSpriteAtlas(*sprite);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kLogicCommonStandingReset = ResetRegistry::Standing(&LogicCommon::ResetStatics);
