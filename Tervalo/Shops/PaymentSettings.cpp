/*
 * Holds the one set of payment values of the process, replaced through the setters and read by
 * reference, so a reader sees later changes.
 */
#include "Tervalo/Shops/PaymentSettings.h"

#include <cmath>

#include "Stage/runtime/NumberText.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

PaymentValues& Held() {
    static PaymentValues values;
    return values;
}

}  // namespace

const PaymentValues& PaymentSettings::Get() { return Held(); }

bool PaymentSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    const auto it = values.find(kConfigOrderMoney);
    if (it == values.end()) return true;
    float money = 0.0f;
    // The finite test is needed beside the sign test because a NaN is not below 0 and would pass.
    // "0" is accepted; "-1" leaves the former value in place.
    if (!stage::TryParseFloat(it->second, money) || !std::isfinite(money) || money < 0.0f) return false;
    Held().OrderMoney = money;
    return true;
}

void PaymentSettings::ResetToDefaults() { Held() = PaymentValues{}; }

void PaymentSettings::SetValues(PaymentValues values) { Held() = values; }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kPaymentSettingsStandingReset = ResetRegistry::Standing(&PaymentSettings::ResetToDefaults);
