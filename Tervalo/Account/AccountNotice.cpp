/*
 * Looks up string-table texts and shows them through the message box or the floating tips.
 */
#include "Tervalo/Account/AccountNotice.h"

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

void AccountNotice::Box(int nText) { BoxText(LogicCommon::TableString(nText)); }

void AccountNotice::BoxText(const std::string& strText) {
    // Empty text opens no box at all.
    if (strText.empty()) return;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), strText, false);
}

void AccountNotice::Tip(int nText) { TipText(LogicCommon::TableString(nText)); }

void AccountNotice::TipText(const std::string& strText) {
    // Without a tips instance the text is dropped; empty text is still passed on, unlike in
    // BoxText.
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}
