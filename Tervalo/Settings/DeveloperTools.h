#pragma once
// The client's one developer setting. Off by default; only the command line
// (tervalo --developer) or a settings file named with --settings turns it
// on: nothing from the server, the stored preferences, the tables or
// downloads reaches it. The developer entry points that change the player's
// progress on the client alone (quest states set by chat command, the task
// slots emptied) ask Allow first and do nothing while it is off.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class DeveloperTools {
public:
    static constexpr std::string_view kConfigName = "DeveloperTools";

    static bool IsOn() { return s_bOn; }
    static void SetOn(bool bOn) { s_bOn = bOn; }
    // True while on; else one log line naming the entry point, and false.
    static bool Allow(std::string_view entry);
    // Takes the value under kConfigName when present ("true" or "false",
    // "1" or "0"); false, logged, for any other text (the setting is kept).
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    static void ResetToDefaults() { s_bOn = false; }

private:
    static inline bool s_bOn = false;
};
