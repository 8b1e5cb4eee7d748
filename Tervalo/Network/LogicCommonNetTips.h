#pragma once
// The floating tips of the shared requests' replies: a text of the string
// table by number, or a text as it stands (never a format pattern).

#include <string>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageTipsLogic.h"

namespace worldnet {

inline void ShowTip(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

inline void Tip(int nText) { ShowTip(LogicCommon::TableString(nText)); }

}  // namespace worldnet
