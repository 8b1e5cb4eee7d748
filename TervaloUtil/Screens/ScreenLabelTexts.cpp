/*
 * The installed lookup asks for the table anew at each label; a missing table or row gives
 * nothing, which leaves that label's text alone.
 */
#include "TervaloUtil/Screens/ScreenLabelTexts.h"

#include "TervaloUtil/Screens/ScreenView.h"
#include "TervaloUtil/Tables/CString_UITable.h"

void InstallScreenLabelTexts() {
    ScreenView::SetLabelTextLookup([](const std::string& text) -> std::optional<std::string> {
        const auto& table = CString_UITable::Instance();
        const auto row = table ? table->GetString_UIPair(text) : nullptr;
        if (!row) return std::nullopt;
        return row->strInfo();
    });
}
