// The typed login's entry, the server switch before a login, the account
// change and the platform login of the login conversation.


#include "Tervalo/Account/LoginNet.h"

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

#include <string>

void LoginNet::ShowInfoBox(int nText) {
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(nText), false);
}

// The two texts are stored before the server switch starts, because the switch may send the verify
// request within this same call.
void LoginNet::ReqLoginNew(const std::string& strAccountName, const std::string& strPassword) {
    if (strAccountName.empty() || strPassword.empty()) return;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, true);
    m_strTmpAccount = strAccountName;
    m_strTmpPass = strPassword;
    CheckNeedCloseNetwork(false);
}

// With no server-selection screen the selected id counts as 0, so a last connection to server 3
// then asks for a reconnect, while a last id of 0 does not.
bool LoginNet::IsNeedReConnectNetWork() const {
    SelectServerLogic* select = SelectServerLogic::GetInstance();
    const std::int32_t nSelected = select != nullptr ? select->GetSelectServerID() : 0;
    return MsgMgr::GetInstance().LastConnectServerID() != nSelected;
}

void LoginNet::CloseNetwork() { NetworkUtility::Close(0); }

// A second step held while the list is still pending replaces the first, and only the first hold
// is logged. WakeFrame goes with the hold because the step is run from the login screen's frame.
bool LoginNet::WaitForServerList(std::function<void()> step) {
    const ServerListXML& list = ServerListXML::Instance();
    if (list.NetServerListPending()) {
        if (!m_heldForServerList) DebugCustom::Log("LoginNet: the login waits for the login server's list");
        m_heldForServerList = std::move(step);
        LoginLogic::WakeFrame();
        return true;
    }
    if (!list.NetServerListFailed()) return false;
    // Once the asks have failed, the held step is dropped and the waiting screen hidden. The
    // answer is still true, so the caller stops instead of going on without a list.
    m_heldForServerList = nullptr;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, false);
    if (LoginLogic* screen = LoginLogic::GetInstance()) screen->LoginError();
    return true;
}

void LoginNet::UpdateServerListWait() {
    if (!m_heldForServerList) return;
    const ServerListXML& list = ServerListXML::Instance();
    if (list.NetServerListPending()) return;
    // The step is moved out and the member emptied before it runs, because the step may call
    // WaitForServerList and hold itself again; emptying afterwards would throw that new hold away.
    std::function<void()> step = std::move(m_heldForServerList);
    m_heldForServerList = nullptr;
    if (list.NetServerListFailed()) {
        // The list is no longer pending here, so this call cannot hold the step again; it goes
        // straight to the error branch.
        WaitForServerList(std::move(step));
        return;
    }
    step();
}

bool LoginNet::HasFrameWaits() const {
    const CClientData& data = m_pServerCharData;
    // These are the conditions under which UpdateTransferWait still counts: a first chunk has
    // come, the data is incomplete and the stall is not yet logged.
    const bool transfer = data.m_nIndex >= 0 && !data.IsComplete() && m_fTransferWait >= 0.0f;
    return transfer || m_eCurState != eCS_Normal || m_heldForServerList != nullptr;
}

void LoginNet::UpdateTransferWait(float fDTime) {
    const CClientData& data = m_pServerCharData;
    if (data.m_nIndex < 0 || data.IsComplete() || m_fTransferWait < 0.0f) return;
    m_fTransferWait += fDTime;
    if (m_fTransferWait < kTransferStall) return;
    // The negative value marks the stall as logged and makes the test at the top return on later
    // frames. With 3000 of 5000 bytes in and m_nIndex 2, the line names chunks 0 to 2 and 2000
    // missing bytes.
    m_fTransferWait = -1.0f;
    DebugCustom::LogError("LoginNet: the player data stopped short: " + std::to_string(data.nCurLength) + " of " +
                          std::to_string(data.nMaxLength) + " bytes came in chunks 0 to " +
                          std::to_string(data.m_nIndex) + "; the last " +
                          std::to_string(data.nMaxLength - data.nCurLength) + " bytes never came");
}

void LoginNet::CheckNeedCloseNetwork(bool bSelect) {
    // The held step is this same call, so the server comparison is made afresh when the list
    // arrives. A confirmed selection does not wait for the list.
    if (!bSelect && WaitForServerList([this] { CheckNeedCloseNetwork(false); })) return;
    if (!IsNeedReConnectNetWork()) {
        if (!bSelect) SendLoginVefiryCode(false);
        return;
    }
    // Read before the close, since the branches below must know whether there was a connection to
    // end. If the last server was 3 and 5 is selected, a typed login over an open connection
    // leaves request 3 to the screen's close check, while one with no connection sends it now.
    const bool bOpen = !NetworkUtility::IsClosed(0);
    if (bOpen) CloseNetwork();
    if (bSelect) {
        MsgMgr::GetInstance().ConnectServer();
    } else if (bOpen) {
        // Request 3 waits for the close, so that the queue connects anew.
        if (LoginLogic* screen = LoginLogic::GetInstance()) screen->SetNeedCheckCloseNet(true);
    } else {
        SendLoginVefiryCode(false);
    }
}

void LoginNet::InputCall(const std::string& strID, const std::string& strKey) {
    if (strID.empty() || strKey.empty()) return;
    // The answer comes later through the callback, so the texts are kept in the members the typed
    // login also uses. Answering no leaves them there.
    m_strTmpAccount = strID;
    m_strTmpPass = strKey;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_IsChangeAccount),
              [this](bool bPress) { CoverChangeAccountCallBack(bPress); }, eTypeYesNo);
}

void LoginNet::CoverChangeAccountCallBack(bool bPress) {
    if (!bPress) {
        m_pChangeAccountInfo.reset();
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance())
            settings->SetDownLoadButtonEnabled(true);
        return;
    }
    // Without a main role the request goes out with id 0.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    ReqChangeAccount(role ? role->OnlyID() : 0);
}

void LoginNet::ReqLogin_Plat(const std::string& strCode, const std::string& strCodeEx) {
    // Only strCode is required; an empty strCodeEx is stored as it is.
    if (strCode.empty()) return;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, true);
    m_strTmpCode = strCode;
    m_strTmpCodeEx = strCodeEx;
    CheckNeedCloseNetwork(false);
    SendLoginVefiryCode(false);
}

void LoginNet::CloseShowUI() {
    if (CollectLogic* collect = CollectLogic::GetInstance()) collect->CloseShowUI();
}
