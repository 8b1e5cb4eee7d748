/*
 * Passes three of the host's default questions on to shared objects: the main role to GameMain,
 * the abbreviation's text to the string table and the minors' check to FCMData.
 */
#include "Tervalo/UI/UIUpdateHost.h"

#include "Tervalo/Account/FCMData.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMainHost.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

UIUpdateHost::~UIUpdateHost() = default;

bool UIUpdateHost::HasMainRole() { return GameMain::Host().HasMainRole(); }

std::string UIUpdateHost::GetAbbrNumber(std::int32_t nNumber) {
    constexpr std::int32_t kTenThousand = 10000;
    if (nNumber < 10 * kTenThousand) return std::to_string(nNumber);
    const auto& table = CStringTable::Instance();
    // Whole ten-thousands only: 123,456 gives "12" and the text, or plain "12" without a table.
    return std::to_string(nNumber / kTenThousand) + (table ? table->GetString(eEnumType_TenThousand) : std::string());
}

bool UIUpdateHost::CheckYoung() { return FCMData::Instance().CheckYoung(); }
