#pragma once
// The launcher INI (launcher-INI mode): the bundle "launcher" of the app
// package and of the file server, and its local copy "launcher.ini". Reading
// the bundle parses its text into LauncherCfg's Launcher_Config and saves it
// as the local copy.
//
// Keys (compared ignoring case; a later line overrides an earlier one):
// title, propjectname, platname, iniurl, serverlisturl, versionurl,
// resinfourl, verlogurl, resurl, browser, downurl, rechargeurl,
// newusercardurl, registerurl, defwallowurl, agreementurl (texts), linetype
// (decimal) and publisher, closerecharge, closecenshop (decimal, true above
// 0). Other keys are ignored.
//
// The INI names the addresses of every later launcher download, so an
// address value is taken only when it begins with "http://" or "https://"
// (ignoring case) and holds no control character; any other value is logged
// and ignored, and the field keeps what it had.

#include <memory>
#include <string_view>

#include "HaldenEngine/Resource/Resource.h"

class LauncherINI : public Resource {
public:
    explicit LauncherINI(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

    // Reads the local copy; false when it does not exist.
    static bool ReadLauncherINI();
    // Parses INI text; false (logged) when a number does not parse, with the
    // values read before it kept.
    static bool ReadLauncherINI(std::string_view text);
    // Replaces the local copy with the text.
    static void WriteLauncherINI(std::string_view text);

    // Whether a value may stand as a download address.
    static bool IsAcceptedAddress(std::string_view value);
};
