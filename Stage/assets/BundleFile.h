#pragma once
// An asset bundle: a ZIP archive of named entries, one asset per entry, read
// with libzip. The whole file is read into memory when opened, so the file
// may change or vanish afterwards. A missing, truncated or damaged archive
// fails to open (null, with a logged error); an entry whose data is damaged
// fails to read on its own.
//
// Assets are made from entries on request and cached: a node-tree document
// becomes a NodeTemplate, a document of another registered format goes to
// its reader, and everything else is a TextAsset with the raw bytes.

#include "Stage/core/Asset.h"
#include "Stage/assets/TemplateSource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace stage {

class BundleFile : public std::enable_shared_from_this<BundleFile>, public TemplateSource {
public:
    // Entries larger than this are refused rather than allocated.
    static constexpr std::uint64_t kMaxEntryBytes = 512ull * 1024 * 1024;

    // Readers of further document formats ("format" key of a JSON entry).
    using Reader = std::function<std::shared_ptr<Asset>(const std::vector<std::uint8_t>& bytes,
                                                        const std::string& name, const BundleFile& bundle)>;
    static void RegisterFormat(std::string format, Reader reader);
    static void ResetFormats();

    static std::shared_ptr<BundleFile> Open(const std::filesystem::path& path);
    static std::shared_ptr<BundleFile> FromBytes(std::vector<std::uint8_t> bytes, std::string name);

    ~BundleFile() override;
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;

    // The file name without its extension ("config/csv.bundle" -> "csv").
    const std::string& Name() const { return name_; }
    const std::vector<std::string>& EntryNames() const { return entries_; }
    bool Contains(std::string_view entry) const;
    // The entry named like the bundle itself, else the first entry; empty
    // for an empty bundle.
    std::string MainAssetName() const;

    std::optional<std::vector<std::uint8_t>> ReadEntry(std::string_view entry) const;
    std::shared_ptr<Asset> LoadAsset(std::string_view entry);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view entry) {
        return std::dynamic_pointer_cast<T>(LoadAsset(entry));
    }
    std::shared_ptr<Asset> MainAsset() { return LoadAsset(MainAssetName()); }
    std::vector<std::shared_ptr<Asset>> LoadAllAssets();

    // Closes the archive. The assets already made stay usable unless
    // unloadAssets is set, in which case the bundle forgets them too.
    void Unload(bool unloadAssets);
    bool IsUnloaded() const { return archive_ == nullptr; }

    // TemplateSource: nested documents are entries of this bundle.
    std::optional<std::vector<std::uint8_t>> ReadDocument(std::string_view name) const override;
    std::string Describe() const override { return "bundle " + name_; }

private:
    BundleFile() = default;
    static std::shared_ptr<BundleFile> Make(std::vector<std::uint8_t> bytes, std::string name, std::string where);

    std::string name_;
    std::vector<std::uint8_t> data_;
    zip* archive_ = nullptr;
    std::vector<std::string> entries_;
    std::map<std::string, std::int64_t, std::less<>> index_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
};

}  // namespace stage
