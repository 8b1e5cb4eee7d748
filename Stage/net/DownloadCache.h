#pragma once
// The on-disk download cache: copies of downloaded files kept by file name
// and version, so that a file is fetched again only when its version
// changes.
//
// The key is the file name of the address (its last path step, without
// query or fragment) and the version; the host and folders do not take part,
// so a copy fetched from the file server's host name also serves its
// numeric address, and the cache-busting query never defeats it. An entry's
// file name is derived from a SHA-256 digest of the file name plus the
// version number: nothing of the address text ever becomes part of a local
// path.
//
// Keeping a version removes the other versions of the same name, so the
// cache holds at most one copy per name. Each entry carries its name,
// version, length and the digest of its bytes; an entry that fails those
// checks is logged, deleted and treated as missing. Entries are written to a
// temporary file and renamed into place, so a crash never leaves half an
// entry behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class DownloadCache {
public:
    // Entries larger than this are neither kept nor read.
    static constexpr std::uint64_t kMaxEntryBytes = 512ull * 1024 * 1024;

    // The folder is made on first store.
    explicit DownloadCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // The cache name of an address: "http://h/a/b/mdl_x.bundle?p=1" gives
    // "mdl_x.bundle"; empty when the address ends in "/".
    static std::string NameFromUrl(std::string_view url);
    // The entry's file name: hex digest of the name, "_", the version.
    static std::string EntryFileName(std::string_view name, std::int32_t version);

    bool Has(std::string_view name, std::int32_t version) const;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::int32_t version) const;
    // False (logged) when the entry could not be written; the cache is then
    // as it was.
    bool Store(std::string_view name, std::int32_t version, const std::vector<std::uint8_t>& bytes);
    // Removes the entry of this name and version; true when none is left.
    bool Remove(std::string_view name, std::int32_t version);
    // Removes every entry. False when something could not be removed.
    bool Clear();

private:
    std::filesystem::path EntryPath(std::string_view name, std::int32_t version) const;

    std::filesystem::path folder_;
};

}  // namespace stage
