#pragma once
// The camera's developer setting: Camera.DeveloperRoam lets the function
// keys F1 to F4 switch the main camera's roam modes (off by default; the
// free modes fly through walls and over unexplored ground). A setting of the
// client's configuration, read like the transfer cap; it takes effect only
// while the developer setting (DeveloperTools) is on too, so it opens no
// developer behaviour of its own.

#include <map>
#include <string>
#include <string_view>

#include "Utilites/Config/DeveloperTools.h"

class CameraSettings {
public:
    static constexpr std::string_view kConfigDeveloperRoam = "Camera.DeveloperRoam";

    static bool DeveloperRoam() { return s_bDeveloperRoam && DeveloperTools::IsOn(); }
    static void SetDeveloperRoam(bool bOn) { s_bDeveloperRoam = bOn; }
    // As the settings gave it, whatever the developer setting says.
    static bool DeveloperRoamAsSet() { return s_bDeveloperRoam; }
    // Takes the value under kConfigDeveloperRoam when present ("true" or
    // "false", "1" or "0"); false, logged, for any other text (the setting
    // is kept).
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    static void ResetToDefaults() { s_bDeveloperRoam = false; }

private:
    static inline bool s_bDeveloperRoam = false;
};
