#include "Utilites/Net/TransferSettings.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::int64_t& State() {
    static std::int64_t total = TransferSettings::kDefaultMaxTotal;
    return total;
}

}  // namespace

std::int64_t TransferSettings::MaxTotal() { return State(); }

bool TransferSettings::SetMaxTotal(std::int64_t total) {
    if (total < 1) {
        DebugCustom::LogError("TransferSettings: a transfer cap of " + std::to_string(total) + " refused");
        return false;
    }
    State() = total;
    return true;
}

bool TransferSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    const auto found = values.find(kConfigMaxTotal);
    if (found == values.end()) return true;
    std::int64_t total = 0;
    if (!stage::TryParseInt64(found->second, total)) {
        DebugCustom::LogError("TransferSettings: " + std::string(kConfigMaxTotal) + " is no whole number");
        return false;
    }
    return SetMaxTotal(total);
}

void TransferSettings::ResetToDefaults() { State() = kDefaultMaxTotal; }
