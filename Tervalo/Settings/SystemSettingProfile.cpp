// The settings screen's developer profile command and its reading at start.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"

namespace {

// The command's own lines go to the engine's log whatever the log switches say.
void ProfileLog(const std::string& line) { stage::LogSink::Write(stage::LogLevel::Info, line); }

}  // namespace

// With the developer setting on, the text is split at spaces and the first word, matched
// case-sensitively, picks the preference to write. Only the store changes here; the static
// VerPatch, miniVerPatch and testVer keep their values until ReadProfileCommand runs.
bool SystemSettingLogic::ProfileCommand(const std::string& val) {
    if (!DeveloperTools::IsOn()) return false;
    const std::vector<std::string> words = stage::Split(val, ' ');
    stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    const std::string& first = words.front();
    bool accepted = false;
    if (first == "VerPatch") {
        std::int32_t n = 0;
        // A missing or unreadable number leaves before anything is stored, so the earlier value
        // stays. Further words are ignored: "VerPatch 12 x" stores 12.
        if (words.size() < 2 || !stage::TryParseInt32(words[1], n)) return false;
        prefs.SetInt("VerPatch", n);
        ProfileLog("VerPatch:" + std::to_string(n));
        accepted = true;
    } else if (first == "miniVerPatch") {
        // Exactly two words store the second as text. Any other count stores an empty string and
        // leaves accepted false, so the caller gets false although the preference changed.
        if (words.size() == 2) {
            prefs.SetString("miniVerPatch", words[1]);
            ProfileLog("VerPatch:" + words[1]);
            accepted = true;
        } else {
            prefs.SetString("miniVerPatch", std::string());
            ProfileLog("VerPatch: 空");
        }
    } else if (first == "testVer") {
        std::int32_t n = 0;
        // Unlike VerPatch, a bad form here overwrites the stored value with 0: "testVer 7" stores
        // 7, while "testVer", "testVer x" and "testVer 7 x" each store 0 and return false.
        if (words.size() == 2 && stage::TryParseInt32(words[1], n)) {
            prefs.SetInt("testVer", n);
            ProfileLog("testVer:" + std::to_string(n));
            accepted = true;
        } else {
            prefs.SetInt("testVer", 0);
            ProfileLog(words.size() == 2 ? "testVer: err" : "testVer: 空");
        }
    } else {
        return false;
    }
    // Kept at once: the value is for the next start, however this run ends.
    if (!prefs.Flush()) DebugCustom::LogError("ProfileCommand: the stored preferences could not be written");
    return accepted;
}

void SystemSettingLogic::ReadProfileCommand() {
    SelectServerLogic::ReadProfileConfig();
    const stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    VerPatch = prefs.GetInt("VerPatch", 0);
    miniVerPatch = prefs.GetString("miniVerPatch");
    testVer = prefs.GetInt("testVer", 0);
    // The message layer holds its own copy, so it has to be set after testVer is read.
    MsgMgrInstance::testVer = testVer;
    DebugCustom::Log("VerPatch:" + std::to_string(VerPatch) + " miniVerPatch:" + miniVerPatch +
                     " testVer:" + std::to_string(testVer));
}

// Clears memory only. The stored preferences stay, and a later ReadProfileCommand would load them
// again.
void SystemSettingLogic::ResetProfile() {
    VerPatch = 0;
    miniVerPatch.clear();
    testVer = 0;
    MsgMgrInstance::testVer = 0;
    SelectServerLogic::ChangeServer = 0;
}
