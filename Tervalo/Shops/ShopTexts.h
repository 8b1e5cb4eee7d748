#pragma once
// The string-table rows the shops and the market show, and the two helpers
// their checks share: the main role and the one-line tip.

#include <cstdint>
#include <memory>
#include <string>

#include "TervaloUtil/Tables/eString_EnumType.h"

class CMainRole;

namespace shoptexts {

// The player manager's master, or null.
std::shared_ptr<CMainRole> Role();
// A floating tip; nothing for an empty text.
void Tip(const std::string& strText);
// The tip of a row's text.
void TipRow(std::int32_t nRow);

}  // namespace shoptexts
