#pragma once
// The client's one developer setting. Off by default; only the command line
// (tervalo --developer) or a settings file named with --settings turns it
// on: nothing from the server, the stored preferences, the tables, the
// content's own settings or downloads reaches it. Every developer tool asks
// it first and does nothing while it is off: the entry points that change
// the player's progress on the client alone (quest states set by chat
// command, the task slots emptied), the main role's developer command and
// the settings screen's profile command. It sits with the global
// configuration so that every layer holding a developer tool can read it.

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The developer setting's values at start, written once.
struct DeveloperToolsDefaults {
    bool bOn = false;
};

class DeveloperTools {
public:
    static constexpr std::string_view kConfigName = "DeveloperTools";
    using Defaults = DeveloperToolsDefaults;

    static bool IsOn() { return s_bOn; }
    static void SetOn(bool bOn) { s_bOn = bOn; }
    // True while on; else one log line naming the entry point, and false.
    static bool Allow(std::string_view entry);
    // Takes the value under kConfigName when present ("true" or "false",
    // "1" or "0"); false, logged, for any other text (the setting is kept).
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    // Tests only: back to Defaults.
    static void ResetToDefaults() { s_bOn = Defaults{}.bOn; }

private:
    static inline bool s_bOn = Defaults{}.bOn;
};
