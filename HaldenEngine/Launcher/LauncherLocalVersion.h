#pragma once
// The local version text (launcher-INI mode): the bundle "localversion" of
// the app package and its local copy "localversion.txt", lines key=value
// with "version" (decimal, the client version nCVersion) and "showversion"
// (the shown client version). Reading the bundle parses it and writes the
// local copy from the record.
//
// The copy is written as three UTF-8 lines behind a byte-order mark, each
// ended by a line feed: "version=" nCVersion, "showversion="
// strCShowVersion, "resversion=" nResVersion (written, never read).

#include <memory>
#include <string_view>

#include "HaldenEngine/Resource/Resource.h"

class LauncherLocalVersion : public Resource {
public:
    explicit LauncherLocalVersion(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

    // Reads the local copy; false when it does not exist.
    static bool ReadVersionFile();
    // False (logged) when the version does not parse; values read before stay.
    static bool ReadVersionFile(std::string_view text);
    static void WriteVersionFile();
};
