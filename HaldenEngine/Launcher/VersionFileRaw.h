#pragma once
// How the version and patch files are read in raw-file mode: the text asset
// at "Assets/" + the resource's raw-mode address with its extension replaced
// (".bytes", or ".xml" for the patch file list), read through the path gate
// of Resource::LoadAssetAtPath.

#include <string>
#include <string_view>

class Resource;

class VersionFileRaw {
public:
    // The project path of the resource's raw file with the given extension.
    static std::string RawPath(const Resource& resource, std::string_view extension);
    // Takes the text asset's bytes into the resource (its bytes and its raw
    // object). The running total of loaded bytes grows by the byte count
    // when bCountBytes, else by the descriptor's size. False when the file
    // did not load.
    static bool Take(Resource& resource, std::string_view extension, bool bCountBytes);
};
