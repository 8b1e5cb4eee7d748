/*
 * Answers by forwarding to the static flag, singleton or logic class that owns the matter. The
 * object itself holds no state, so a call acts on whatever those owners hold at that moment.
 */
#include "Tervalo/GameFlow/GameLogicCommonNetServices.h"

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/ILoginLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/Logic/LogicCommon.h"

void GameLogicCommonNetServices::SetNotGame() { LogicCommon::m_bNotGame = true; }

bool GameLogicCommonNetServices::HasMainRole() { return GameMain::Host().HasMainRole(); }

std::string GameLogicCommonNetServices::GetString(int eType) { return LogicCommon::TableString(eType); }

std::string GameLogicCommonNetServices::GetTmpAccount() { return LoginNet::GetInstance().m_strTmpAccount; }

void GameLogicCommonNetServices::CancelLoginTimer() {
    LoginNet::LoginScreen().m_fStartLoginTime = ILoginLogic::kTimerStopped;
}

void GameLogicCommonNetServices::ShowStopBox(const std::string& strTitle, const std::string& strText) {
    MessageBoxLogic::ShowConfirm(strTitle, strText, true);
}

stage::NullableString GameLogicCommonNetServices::GetGroupNumber() {
    // Without a bulletin instance the answer is a null string, which a caller can tell from a
    // bulletin whose group number is empty.
    BullLogic* bull = BullLogic::GetInstance();
    return bull ? stage::NullableString(bull->GroupNumber()) : stage::NullableString(nullptr);
}
