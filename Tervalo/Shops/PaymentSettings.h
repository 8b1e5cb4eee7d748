#pragma once
// The deployment's values for real-money orders: the money handed to the
// payment service with every order ("Payment.OrderMoney", written into the
// order text with two decimals). Every order has always carried the same
// value whatever the product's price, and the server prices the product from
// its product string; the value stays a setting until its meaning is
// confirmed. The client's settings file names it; its default is written
// once, below.

#include <map>
#include <string>
#include <string_view>

struct PaymentValues {
    float OrderMoney = 0.0121f;
};

class PaymentSettings {
public:
    static constexpr std::string_view kConfigOrderMoney = "Payment.OrderMoney";

    static const PaymentValues& Get();
    // Takes the value under kConfigOrderMoney when present; false (nothing
    // changed) for a text that is no finite number at or above 0.
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    static void ResetToDefaults();
    // Tests set the whole holder.
    static void SetValues(PaymentValues values);
};
