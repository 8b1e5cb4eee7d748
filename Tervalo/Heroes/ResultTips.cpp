/*
 * Looks the text up before showing it, so an empty string raises no tip.
 */
#include "Tervalo/Heroes/ResultTips.h"

#include <string>

#include "Tervalo/Logic/LogicCommon.h"

void resulttips::Show(std::int32_t nText) {
    if (nText == kNoTip) return;
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}
