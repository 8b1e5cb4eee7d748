/*
 * Keeps one process-wide number and forwards every call to it, so direct sets, configuration
 * values and resets all act on the same object.
 */
#include "Utilites/Net/TransferSettings.h"

#include "Utilites/Config/WholeNumberSetting.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

WholeNumberSetting& State() {
    // Built on the first call, so code running during static initialisation, in whatever order,
    // finds it constructed.
    static WholeNumberSetting total("TransferSettings", TransferSettings::kConfigMaxTotal, "a transfer cap",
                                    TransferSettings::kDefaultMaxTotal);
    return total;
}

}  // namespace

std::int64_t TransferSettings::MaxTotal() { return State().Get(); }

bool TransferSettings::SetMaxTotal(std::int64_t total) { return State().Set(total); }

bool TransferSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    return State().SetFromConfig(values);
}

void TransferSettings::ResetToDefaults() { State().ResetToDefault(); }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kTransferSettingsStandingReset = ResetRegistry::Standing(&TransferSettings::ResetToDefaults);
