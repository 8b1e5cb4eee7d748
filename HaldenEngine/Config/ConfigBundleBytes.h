#pragma once
// How every configuration pack resource takes its bytes: the one text asset
// of its bundle, or in raw-file mode the text asset read from the project's
// files at "Assets/" + the raw-mode address with its extension made ".bytes".
// Either way the running total of loaded bytes grows by their length.

#include <filesystem>
#include <memory>

class Resource;
namespace stage {
class BundleFile;
}

class ConfigBundleBytes {
public:
    // Keeps the bundle as the resource's bundle; when it holds exactly one
    // asset and that is a text asset, its bytes become the resource's bytes.
    // Otherwise the resource keeps no bytes. True when it took a text asset.
    static bool TakeFromBundle(Resource& resource, const std::shared_ptr<stage::BundleFile>& bundle);
    static void TakeFromRawFile(Resource& resource);

    // The folder the raw-mode configuration files are read from: the folder
    // of the data folder joined with the resource's raw-mode address.
    static std::filesystem::path RawFolder(const Resource& resource);
};
