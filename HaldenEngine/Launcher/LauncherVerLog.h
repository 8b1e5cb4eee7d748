#pragma once
// The version log (launcher-INI mode), the bundle "verlog" of the file
// server: lines key=value. "maxindex" sets nMaxIndex; "index" makes that
// number current and opens an empty file list for it unless it has one
// (a repeated number goes on with its first list); "filename" appends its
// value to the current list (nothing before the first "index"). Other keys
// are ignored.

#include <memory>
#include <string_view>

#include "HaldenEngine/Resource/Resource.h"

class LauncherVerLog : public Resource {
public:
    explicit LauncherVerLog(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

    // False (logged) when a number does not parse; what was read before stays.
    static bool ReadVerLog(std::string_view text);
};
