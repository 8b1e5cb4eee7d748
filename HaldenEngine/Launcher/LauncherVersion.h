#pragma once
// The server version text (launcher-INI mode), the bundle "version" of the
// file server. Empty lines are skipped. A line holding "newver" is the
// header: split at '|', each piece at '=', by the trimmed first piece
// (ignoring case) "newver" sets nSVersion, "newresver" nResVersion (both
// decimal) and "newshowver" strSShowVersion (trimmed). Any other line
// holding "index" is one entry, split the same way: "index", "cur", "next",
// "resver" (decimal), "showver" (text) and "mainver" (decimal, true when not
// 0); the entry is appended when its line has been read. Other lines and
// pieces are ignored.

#include <memory>
#include <string_view>

#include "HaldenEngine/Resource/Resource.h"

class LauncherVersion : public Resource {
public:
    explicit LauncherVersion(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

    // False (logged) when a known piece has no value or a number does not
    // parse; what was read before stays (an entry whose line failed is not
    // appended).
    static bool ReadVersionFile(std::string_view text);
};
