#pragma once
// What the request lock's error boxes ask of the game: stopping the game for
// good (LogicCommon.m_bNotGame), the main role, the string table, the group
// number and account texts, the login screen's timer and the message box in
// its mode that cannot be dismissed. The game installs one implementation at
// start-up (LogicCommonNet::SetServices); tests install a double. Without one
// nothing is stopped or shown.

#include <string>

#include "Stage/runtime/NullableString.h"

class ILogicCommonNetServices {
public:
    virtual ~ILogicCommonNetServices() = default;

    // LogicCommon.m_bNotGame = true: the message manager and the request
    // cache send nothing from then on.
    virtual void SetNotGame() = 0;
    // GameMain.m_GameMainPlayer exists.
    virtual bool HasMainRole() = 0;
    // CStringTable.GetString: the empty text for a number without a row.
    virtual std::string GetString(int eType) = 0;
    // BullLogic.GroupNumber; null until the server sent it.
    virtual stage::NullableString GetGroupNumber() = 0;
    // LoginNet.m_strTmpAccount: the account being logged in; may be empty.
    virtual std::string GetTmpAccount() = 0;
    // LoginLogic.m_fStartLoginTime = -1.
    virtual void CancelLoginTimer() = 0;
    // MessageBoxLogic.Show with the single confirm button, no callback, in
    // the mode whose button leaves the box shown.
    virtual void ShowStopBox(const std::string& strTitle, const std::string& strText) = 0;
};
