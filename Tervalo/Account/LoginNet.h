#pragma once
// The account conversation with the game server: the login, verify,
// account-change, bind, password, real-name and device-report requests, the
// replies the router hands over, and the flags the rest of the client reads.
// One object, made on first use; main thread only. No password is logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tervalo/PlayerData/CAccountData.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Records/CClientData.h"

class CharInfo;
class MSG_D_L_AckAccount;
class MSG_S_C_AckLogin;
class Msg_S_C_AckBindAccount;
class Msg_S_C_AckChangePassword;
class Msg_S_C_AckVefiryCode;
class Msg_S_C_AckVersifyDataKey;
class Msg_S_C_Ack_CharInfo;
class Msg_S_C_Ack_CharInfo_Qovu;
class Msg_S_C_Ack_TapCert;
class Msg_S_C_ChangeAccount;
class Msg_S_C_MustUpdate;
class Msg_S_C_Tell_IDCard_Status;
class Msg_S_C_VerifyCode;
class SBaseDataInfo;

enum eCurState : std::int32_t {
    eCS_Normal = 0,
    eCS_UpLoading = 1,
    eCS_DownLoading = 2,
    eCS_ChangeAccount = 3,
    eCS_LogOut = 4,
};

class LoginNet {
public:
    static LoginNet& GetInstance();
    static void ResetInstance();
    // A box titled text 57 with one confirm button.
    static void ShowInfoBox(int nText);
    // The main role's character record; null before the main role is made.
    static CharInfo* MainCharInfo();

    // The typed login: nothing when either text is empty; else the waiting
    // screen, the identity kept in memory only, and the server switch.
    void ReqLoginNew(const std::string& strAccountName, const std::string& strPassword);
    // Before a login, the connection must go to the selected server; see the
    // server switch. bSelect: the player confirmed another server.
    void CheckNeedCloseNetwork(bool bSelect);
    // A login step that needs the login server's list waits while it is
    // asked for: true when `step` is held (run by UpdateServerListWait once
    // the list is in), or when the asks are spent and the login error is
    // shown; false when the step may go on now.
    bool WaitForServerList(std::function<void()> step);
    // Each frame of the login screen: runs the held step once the list is
    // in, or shows the login error once it cannot come.
    void UpdateServerListWait();
    // Each frame of the login screen: a player-data transfer that has taken
    // no chunk for kTransferStall seconds (the login result stopped the
    // login's time-out before it) logs once which bytes never came.
    void UpdateTransferWait(float fDTime);
    // A wait the login screen's frame serves: a stalled-transfer watch, a
    // state other than normal, a step held for the server list.
    bool HasFrameWaits() const;
    static constexpr float kTransferStall = 20.0f;
    // The last connection went to another server than the selected one.
    bool IsNeedReConnectNetWork() const;
    void CloseNetwork();
    // The exchange screen's request to move this device to another account:
    // nothing when either text is empty, else the yes/no box of text 285.
    void InputCall(const std::string& strID, const std::string& strKey);
    // The box's answer: yes queues request 66, no drops the pending change.
    void CoverChangeAccountCallBack(bool bPress);
    // The publisher platform's login: no screen calls it.
    void ReqLogin_Plat(const std::string& strCode, const std::string& strCodeEx);
    void ReqLogin_PlatEx(bool /*bQuery*/) {}
    void CheckSendTTData() {}
    // Closes the collect screen when it is shown.
    void CloseShowUI();

    // One login step with the main role's remembered identity: request 3 or 2,
    // at once when bReconnection, else queued; see the login road.
    void ReqLogin(bool bReLogin, bool bReconnection);
    // The login result of 1052 or 1287: the result table's operation, then the
    // login timer stops and the re-login timer may run again.
    void AckLogin(std::int32_t nRet, const std::string& strErrMsg, std::int64_t nClearTime);

    // Request 2 for a remembered identity: at once when reconnecting, else queued.
    void ReqLoginEx(std::int64_t lOnlyID, const std::string& strAccountName, const std::string& strPassword,
                    bool bReconnection);
    // Request 2 for the typed identity, always at once.
    void ReqLoginNewEx();
    // Request 3 with its defaults: at once when reconnecting, else queued.
    void SendLoginVefiryCode(bool bReconnection);
    // Nothing while the request lock is taken; otherwise takes it and queues 149 or 150.
    void ReqBindAccount(const std::string& strAcc, const std::string& strPassword);
    void ReqChangePassword(const std::string& strOldPassword, const std::string& strNewPassword);
    void ReqIDCardCheck(const std::string& strRealName, const std::string& strIDCardNumber);
    void ReqTapCert(const std::string& strErrData);
    void SendTTData(const std::string& strCode);
    void SendMergeADData(const std::string& strPackName, const std::string& strIDFV, const std::string& strAID);
    // Request 66 for the account kept by the change being made.
    void ReqChangeAccount(std::int64_t lOnlyID);

    // "bundle|version|account id|account|password"; anything else changes
    // nothing (a malformed number is logged once).
    void SetLoginParameter(const std::string& strText);
    bool CheckPassword(const std::string& strNewPass) const { return strNewPass == m_strTmpPass; }
    // -1, then the text read as a 64-bit integer; false when it does not read as one.
    static bool IsNumber(std::string_view strText, std::int64_t& nNum);

    // Enters the handlers of its replies into the router (start-up).
    static void Install();
    // The request lock's error boxes ask the account being logged in.
    static void FillStopAnswers();
    // False for an absent message; otherwise its handler runs and the
    // answer is true, whatever the handler did.
    template <class T>
    bool ProcessMsg(T* msg) {
        return msg != nullptr && ProcessMsg(*msg);
    }
    // The replies the routes hand over, each as its own class.
    bool ProcessMsg(Msg_S_C_AckVersifyDataKey& msg);
    bool ProcessMsg(MSG_D_L_AckAccount& msg);
    bool ProcessMsg(MSG_S_C_AckLogin& msg);
    bool ProcessMsg(Msg_S_C_Tell_IDCard_Status& msg);
    bool ProcessMsg(Msg_S_C_AckVefiryCode& msg);
    bool ProcessMsg(Msg_S_C_VerifyCode& msg);
    bool ProcessMsg(Msg_S_C_MustUpdate& msg);
    bool ProcessMsg(Msg_S_C_ChangeAccount& msg);
    bool ProcessMsg(Msg_S_C_AckBindAccount& msg);
    bool ProcessMsg(Msg_S_C_AckChangePassword& msg);
    bool ProcessMsg(Msg_S_C_Ack_TapCert& msg);
    bool ProcessMsg(Msg_S_C_Ack_CharInfo& msg);
    bool ProcessMsg(Msg_S_C_Ack_CharInfo_Qovu& msg);

    // A login was confirmed in this run: every later login is a re-login.
    static inline bool m_bReLogin = false;
    // A re-login is under way: the state machine keeps its screens and the
    // same map's load ends at once. Nothing in the game starts one yet; the
    // state machine clears it when the world or the selection is entered.
    bool IsReLogining() const { return m_bIsReLogining; }
    void IsReLogining(bool v) { m_bIsReLogining = v; }
    // The local save failed its digest check (RWCharData's flag, which the
    // save's blocks read): the login clears the local data before taking the
    // server's.
    static inline bool& m_bUseServerData = RWCharData::m_bUseServerData;
    // The player data of this login is complete (the save is written only then).
    bool m_bDataLoaded = false;
    bool m_bIsReLogining = false;
    CClientData m_pServerCharData;
    // Seconds since the transfer under way took its last chunk; below 0 once
    // its stall is logged.
    float m_fTransferWait = 0.0f;
    // The account a successful change handed back; null otherwise.
    std::unique_ptr<CAccountData> m_pChangeAccountInfo;
    eCurState m_eCurState = eCS_Normal;
    std::string m_strTmpAccount;
    std::string m_strTmpPass;
    bool m_bPlatLogined = false;
    bool m_bUseGMLogin = false;
    std::string m_P_BundleID;
    std::int32_t m_P_Version = 0;
    std::int64_t m_P_AccountID = 0;
    std::string m_P_AccountName;
    std::string m_P_Password;
    std::int64_t m_lVersifyRandKey = 0;
    bool m_bNeedEnter = false;
    std::string m_strIP;
    std::string m_strOpenID;
    std::string m_strTmpCode;
    std::string m_strTmpCodeEx;
    bool m_bNeedConnect = false;
    std::function<void()> m_heldForServerList;  // the login step waiting for the list
    bool m_bCurReLogin = false;

private:
    void OnMsgAckVersifyDataKey(const Msg_S_C_AckVersifyDataKey& msg);
    bool OnMsgAckVefiryCode(const Msg_S_C_AckVefiryCode& msg);
    void OnMsgVefiryCode(const Msg_S_C_VerifyCode& msg);
    void OnMsgAckChangeAccount(const Msg_S_C_ChangeAccount& msg);
    void OnMsgAckBindAccount(const Msg_S_C_AckBindAccount& msg);
    void OnMsgAckChangePassWord(const Msg_S_C_AckChangePassword& msg);
    void OnMsgAckMustUpdate(const Msg_S_C_MustUpdate& msg);
    void OnMsgAckTapCert(const Msg_S_C_Ack_TapCert& msg);
    void OnMsgAckLogin(const MSG_D_L_AckAccount& msg);
    void OnMsgAck_Tell_IDCard_Status(const Msg_S_C_Tell_IDCard_Status& msg);
    void OnMsgAckLoginEx(const MSG_S_C_AckLogin& msg);
    void OnMsgAckPlayerData(const Msg_S_C_Ack_CharInfo& msg);
    void OnMsgAckPlayerData_Qovu(const Msg_S_C_Ack_CharInfo_Qovu& msg);
    // The steps of a completed transfer before the record replaces the local
    // data; keeps the record's position for the saved-position rule.
    void BeforeApply(const SBaseDataInfo* base);
    // Under the development money switch, the parameter login or the
    // server's data, the saved position becomes the record's.
    void ApplySavedPosition() const;
    // The enter rule, then the data is loaded and the queue may send.
    void OnDataLoaded();
    // The data is loaded, the queue may send and the login timer stops.
    void SetDataLoaded();
    // Whether the record carried a base part, and its position.
    bool m_bRecordPos = false;
    float m_fRecordPos[3] = {0.0f, 0.0f, 0.0f};
};
