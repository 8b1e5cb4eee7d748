#pragma once
// The server list (launcher-INI mode), the bundle "serverlist" of the file
// server. Its text is kept unchanged as the local copy "serverlist.ini"
// (UTF-8 behind a byte-order mark, replacing the file); it is not parsed
// here.

#include <memory>
#include <string_view>

#include "HaldenEngine/Resource/Resource.h"

class LauncherServerList : public Resource {
public:
    explicit LauncherServerList(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

    // False (logged) when the copy cannot be written.
    static bool ReadServerList(std::string_view text);
};
