#pragma once
// The patch file list ("patchfilelist"): for every patch version the files
// that changed, read from the XML text of the bundle's one text asset.
//
// The root element's children are read, whatever the root's tag. A child
// "Patch" carries "MainVersion" and "PatchVersion" (strict decimal integers);
// its children "File" carry "Path" and "Size" (decimal bytes; absent or not
// a number gives 0). Other elements at either level are ignored. Each File
// joins the list of its (MainVersion, PatchVersion) key, which is made at the
// key's first Patch element; a path already listed under the key is logged
// as "<path>有重复记录" and not added again.
//
// The list comes from the file server: a Patch element whose version is not
// an integer is skipped with a log line (the rest of the list is still
// read), and a File whose path is not a safe relative path, or holds no file
// name, is skipped with a log line, so no such name reaches a later step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "HaldenEngine/Launcher/VersionFileList.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Utilites/Containers/DictionaryView.h"

class PathchFileList : public Resource {
public:
    // The key of a patch version: equal when both numbers are equal.
    struct SVersionInfo {
        std::int32_t m_nMainVersion = 0;
        std::int32_t m_nPatchVersion = 0;
        friend bool operator==(const SVersionInfo&, const SVersionInfo&) = default;
    };
    struct SVersionInfoHash {
        std::size_t operator()(const SVersionInfo& k) const noexcept {
            return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.m_nMainVersion))
                                               << 32) |
                                              static_cast<std::uint32_t>(k.m_nPatchVersion));
        }
    };
    using FileDictionary = DictionaryView<SVersionInfo, std::shared_ptr<VersionFileList>, SVersionInfoHash>;

    // Walked in the order of the Patch elements; only grows during a run.
    static inline FileDictionary m_DicFileList;

    explicit PathchFileList(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    // Exactly one text asset: its bytes are kept and parsed at once.
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // Releases the parsed bundle; true.
    bool LoadResourceWhenDownloaded() override;

    // True at once for a text without a root or a root without children;
    // otherwise reads the list as the class comment says and returns true.
    // A text that is no XML is logged and read as nothing.
    static bool ParseFileList(std::string_view text);

    static const FileDictionary& GetFileDictionary() { return m_DicFileList; }
    // Adds the record to the key's list, made when missing.
    static void AddRecord(const SVersionInfo& key, const FileDetail& record);

    // Tests only.
    static void ResetStatics();
};
