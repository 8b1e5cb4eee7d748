/*
 * Reads the developer roam setting from the configuration map; a missing key counts as success and
 * leaves the current value alone.
 */
#include "Tervalo/Camera/CameraSettings.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

bool CameraSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    const auto found = values.find(kConfigDeveloperRoam);
    if (found == values.end()) return true;
    const std::string& text = found->second;
    // The match is exact and case-sensitive: "True", "yes" or an empty value all end in the error
    // branch.
    if (text == "true" || text == "1") {
        s_bDeveloperRoam = true;
    } else if (text == "false" || text == "0") {
        s_bDeveloperRoam = false;
    } else {
        DebugCustom::LogError("CameraSettings: " + std::string(kConfigDeveloperRoam) + " is neither true nor false");
        return false;
    }
    return true;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCameraSettingsStandingReset = ResetRegistry::Standing(&CameraSettings::ResetToDefaults);
