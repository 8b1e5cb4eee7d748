/*
 * Keeps the cap on server arrays in one setting object that the getter, both setters and the reset
 * share.
 */
#include "Tervalo/Network/WorldSettings.h"

#include "Utilites/Config/WholeNumberSetting.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

WholeNumberSetting& State() {
    // Built on the first call, so code that runs during static initialisation can use it too.
    static WholeNumberSetting cap("WorldSettings", WorldSettings::kConfigMaxServerArray, "a server array cap",
                                  WorldSettings::kDefaultMaxServerArray);
    return cap;
}

}  // namespace

// The cast relies on a value of 0 or more, as -1 would become the largest size_t.
std::size_t WorldSettings::MaxServerArray() { return static_cast<std::size_t>(State().Get()); }

bool WorldSettings::SetMaxServerArray(std::int64_t nMax) { return State().Set(nMax); }

bool WorldSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    return State().SetFromConfig(values);
}

void WorldSettings::ResetToDefaults() { State().ResetToDefault(); }

// Only logs, the cut being the caller's: 120 and 100 give "sent 120 entries; the first 100 are
// kept".
void WorldSettings::LogCut(std::string_view strMsg, std::size_t nGot, std::size_t nMax) {
    DebugCustom::LogError(std::string(strMsg) + ": the server sent " + std::to_string(nGot) + " entries; the first " +
                          std::to_string(nMax) + " are kept");
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kWorldSettingsStandingReset = ResetRegistry::Standing(&WorldSettings::ResetToDefaults);
