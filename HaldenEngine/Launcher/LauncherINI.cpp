/*
 * Turns launcher INI text into fields of the shared LauncherCfg configuration and keeps the local
 * copy up to date. Text arrives either from a loaded bundle, through ReadSetResource, or from the
 * local file, through ReadLauncherINI without arguments; both use the same parser. The parser
 * writes each field as soon as its line is read, so a later stop does not undo earlier lines.
 */
#include "HaldenEngine/Launcher/LauncherINI.h"

#include <array>
#include <string>

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherIniText.h"
#include "Stage/net/HttpClient.h"
#include "Stage/runtime/TextOps.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig_IP.h"

namespace {

struct TextKey {
    std::string_view key;
    std::string Launcher_Config::*field;
    bool address;
};

// Adding a row means raising the count too: too small a count does not compile, and too large a
// one leaves rows with an empty key and a null member pointer. The last column sends the value
// through IsAcceptedAddress.
constexpr std::array<TextKey, 16> kTextKeys{{
    {"title", &Launcher_Config::strTitleName, false},
    {"propjectname", &Launcher_Config::strPropjectName, false},
    {"platname", &Launcher_Config::strPlatName, false},
    {"iniurl", &Launcher_Config::strPlatURL, true},
    {"serverlisturl", &Launcher_Config::strServerListURL, true},
    {"versionurl", &Launcher_Config::strVersionListURL, true},
    {"resinfourl", &Launcher_Config::strResinfourl, true},
    {"verlogurl", &Launcher_Config::strVerLogURL, true},
    {"resurl", &Launcher_Config::strResURL, true},
    {"browser", &Launcher_Config::strBrowserURL, true},
    {"downurl", &Launcher_Config::strDownURL, true},
    {"rechargeurl", &Launcher_Config::strRechargeURL, true},
    {"newusercardurl", &Launcher_Config::strNewUserCardURL, true},
    {"registerurl", &Launcher_Config::strRegisterURL, true},
    {"defwallowurl", &Launcher_Config::strDefWallowURL, true},
    {"agreementurl", &Launcher_Config::strAgreementURL, true},
}};

}  // namespace

LauncherINI::LauncherINI(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

// The bundle's bytes are taken first because BundleText reads them from this resource. When there
// is no text, neither the configuration nor the local copy changes. The text is saved as received,
// so keys the parser ignores are kept in the file.
void LauncherINI::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    if (const std::optional<std::string> text = LauncherIniText::BundleText(*this)) {
        ReadLauncherINI(*text);
        WriteLauncherINI(*text);
    }
}

// Also false when a number in the copy does not parse; fields from the lines before it are already
// set by then.
bool LauncherINI::ReadLauncherINI() {
    const std::optional<std::string> text = LauncherIniText::ReadLocalFile(GlobleConfig_IP::s_strLauncherInfo);
    if (!text) return false;
    return ReadLauncherINI(*text);
}

bool LauncherINI::IsAcceptedAddress(std::string_view value) {
    return (stage::StartsWithIgnoreCaseAscii(value, "http://") || stage::StartsWithIgnoreCaseAscii(value, "https://")) &&
           !stage::HttpClient::HasControlCharacter(value);
}

bool LauncherINI::ReadLauncherINI(std::string_view text) {
    Launcher_Config& cfg = LauncherCfg::Instance().m_LauncherINI;
    return LauncherIniText::ForEachPair(text, [&cfg](std::string_view key, std::string_view value) {
        for (const TextKey& k : kTextKeys) {
            if (!stage::EqualsIgnoreCaseAscii(key, k.key)) continue;
            if (k.address && !IsAcceptedAddress(value)) {
                DebugCustom::LogError("launcher ini: ignored the " + std::string(k.key) +
                                      " value, which is no http or https address");
                // True moves on to the next line, so one refused address does not stop the keys
                // after it from being read.
                return true;
            }
            cfg.*k.field = std::string(value);
            return true;
        }
        std::int32_t number = 0;
        if (stage::EqualsIgnoreCaseAscii(key, "linetype")) {
            // The number goes into a local first, so a value that does not parse leaves the field
            // as it was and ends the parse.
            if (!LauncherIniText::ParseInt("launcher ini", key, value, number)) return false;
            cfg.nLineType = number;
        } else if (stage::EqualsIgnoreCaseAscii(key, "publisher")) {
            if (!LauncherIniText::ParseInt("launcher ini", key, value, number)) return false;
            // A value of 2 gives true; 0 and -1 give false.
            cfg.bPublisher = number > 0;
        } else if (stage::EqualsIgnoreCaseAscii(key, "closerecharge")) {
            if (!LauncherIniText::ParseInt("launcher ini", key, value, number)) return false;
            cfg.bCloseRecharge = number > 0;
        } else if (stage::EqualsIgnoreCaseAscii(key, "closecenshop")) {
            if (!LauncherIniText::ParseInt("launcher ini", key, value, number)) return false;
            cfg.bCloseCenShop = number > 0;
        }
        return true;
    });
}

void LauncherINI::WriteLauncherINI(std::string_view text) {
    LauncherIniText::WriteLocalFile(GlobleConfig_IP::s_strLauncherInfo, text);
}
