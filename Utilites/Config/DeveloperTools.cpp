/*
 * Gates developer tools behind one switch, and fills that switch and its companion values from
 * settings already gathered in a map. A tool asks Allow before it acts, and SetFromConfig changes
 * what Allow and the getters answer from then on. Values are stored as they are reached, so a
 * false result does not undo what was stored before it.
 */
#include "Utilites/Config/DeveloperTools.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

bool DeveloperTools::Allow(std::string_view entry) {
    if (s_bOn) return true;
    DebugCustom::LogWarning(std::string(entry) + ": a developer tool, and the developer setting is off");
    return false;
}

bool DeveloperTools::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    const auto take = [&values](std::string_view name, void (*set)(std::string)) {
        if (const auto at = values.find(name); at != values.end()) set(at->second);
    };
    take(kTestFileName, &SetTestFile);
    take(kTestAsaFileName, &SetTestAsaFile);
    take(kTapCertTextName, &SetTapCertText);
    // The attempts are checked before the switch is read: "0" returns false here with the texts
    // already stored and s_bOn as it was.
    if (const auto at = values.find(kMapGenAttemptsName); at != values.end()) {
        std::int32_t attempts = 0;
        if (!stage::TryParseInt32(at->second, attempts) || attempts < 1) {
            DebugCustom::LogError("DeveloperTools: " + std::string(kMapGenAttemptsName) + " is no whole number from 1");
            return false;
        }
        SetMapGenAttempts(attempts);
    }
    const auto found = values.find(kConfigName);
    if (found == values.end()) return true;
    const std::string& text = found->second;
    // The match is exact, so "True" ends in the error branch.
    if (text == "true" || text == "1") {
        s_bOn = true;
    } else if (text == "false" || text == "0") {
        s_bOn = false;
    } else {
        DebugCustom::LogError("DeveloperTools: " + std::string(kConfigName) + " is neither true nor false");
        return false;
    }
    return true;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kDeveloperToolsStandingReset = ResetRegistry::Standing(&DeveloperTools::ResetToDefaults);
