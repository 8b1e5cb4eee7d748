#pragma once
// Raw-resource mode: assets read straight from files under a root folder,
// the same files a bundle would hold. Names are relative paths with "/";
// a name that is absolute, climbs with "..", holds a control character or
// would leave the root through a link is refused with a logged error.

#include "Stage/core/Asset.h"
#include "Stage/assets/TemplateSource.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class AssetFolder : public TemplateSource {
public:
    static constexpr std::uint64_t kMaxFileBytes = 512ull * 1024 * 1024;

    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The file's path when the name is acceptable (it need not exist).
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative) const;
    // The name of the file whose last part matches that of `relative`
    // without regard to ASCII case, in the same folder, the exact one first;
    // empty when there is none (or the name is refused).
    std::string FindIgnoringCase(std::string_view relative) const;
    // A node-tree document becomes a NodeTemplate, anything else a TextAsset.
    std::shared_ptr<Asset> LoadAsset(std::string_view relative) const;

    // Nested documents: the name as given, then with ".json" added.
    std::optional<std::vector<std::uint8_t>> ReadDocument(std::string_view name) const override;
    std::string Describe() const override { return "folder " + root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace stage
