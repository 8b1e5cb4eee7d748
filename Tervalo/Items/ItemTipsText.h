#pragma once
// The item screens' texts of the string table: a text with its arguments
// (TableText::Format: a text that does not format is shown raw, with one
// logged error), and the same as a floating tip, none for an empty text.

#include <cstdint>
#include <string>

#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/TableCore/TableText.h"

namespace itemtipstext {

template <class... Args>
std::string Text(std::int32_t nText, const Args&... args) {
    return TableText::Format(nText, LogicCommon::TableString(nText), args...);
}

template <class... Args>
void Tip(std::int32_t nText, const Args&... args) {
    const std::string text = LogicCommon::TableString(nText);
    if (text.empty()) return;
    LogicCommon::ShowTips(TableText::Format(nText, text, args...));
}

}  // namespace itemtipstext
