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
#include <utility>

// The developer setting's values at start, written once.
struct DeveloperToolsDefaults {
    bool bOn = false;
    // The console's character-record file ("/testfile"), the harness's
    // advert-data file and the certification text of "/reqtapcert". The
    // paths are the developer's own choice; the text is never logged.
    std::string strTestFile = "F://test.txt";
    std::string strTestAsaFile = "F://testasa1.txt";
    std::string strTapCertText = "Jivsb:4353764";
    // The cave generations the map-generation test button tries before it
    // gives up, so a generator that keeps failing cannot hang the tool.
    int iMapGenAttempts = 100;
};

class DeveloperTools {
public:
    static constexpr std::string_view kConfigName = "DeveloperTools";
    static constexpr std::string_view kTestFileName = "DeveloperTestFile";
    static constexpr std::string_view kTestAsaFileName = "DeveloperTestAsaFile";
    static constexpr std::string_view kTapCertTextName = "DeveloperTapCertText";
    static constexpr std::string_view kMapGenAttemptsName = "DeveloperMapGenAttempts";
    using Defaults = DeveloperToolsDefaults;

    // The five names this holder reads from a settings file.
    static bool IsSetting(std::string_view name) {
        return name == kConfigName || name == kTestFileName || name == kTestAsaFileName || name == kTapCertTextName ||
               name == kMapGenAttemptsName;
    }
    static bool IsOn() { return s_bOn; }
    static void SetOn(bool bOn) { s_bOn = bOn; }
    static const std::string& TestFile() { return Texts().strTestFile; }
    static const std::string& TestAsaFile() { return Texts().strTestAsaFile; }
    static const std::string& TapCertText() { return Texts().strTapCertText; }
    static void SetTestFile(std::string path) { Texts().strTestFile = std::move(path); }
    static void SetTestAsaFile(std::string path) { Texts().strTestAsaFile = std::move(path); }
    static void SetTapCertText(std::string text) { Texts().strTapCertText = std::move(text); }
    static int MapGenAttempts() { return Texts().iMapGenAttempts; }
    static void SetMapGenAttempts(int attempts) { Texts().iMapGenAttempts = attempts; }
    // True while on; else one log line naming the entry point, and false.
    static bool Allow(std::string_view entry);
    // Takes the value under kConfigName when present ("true" or "false",
    // "1" or "0"); false, logged, for any other text (the setting is kept).
    // The three texts are taken as they stand when present; the attempts
    // only as a whole number from 1 (else logged, false, kept).
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    // Tests only: back to Defaults.
    static void ResetToDefaults() {
        s_bOn = Defaults{}.bOn;
        Texts() = Defaults{};
    }

private:
    static Defaults& Texts() {
        static Defaults texts;
        return texts;
    }
    static inline bool s_bOn = Defaults{}.bOn;
};
