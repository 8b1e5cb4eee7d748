#pragma once
// The app package's main version file ("mainversion"): the package's main
// and patch versions and the replacement ("fake") paths of configuration
// files.
//
// The bytes of its one text asset, little-endian: int32 package main
// version, int32 package patch version, then eight strings (int32 byte count
// and UTF-8 bytes; a count below 1 is no string), each "name:path". A string
// that splits at ':' into exactly two pieces gives the pair, the first pair
// of a name winning; any other string, an absent one included, is skipped
// with "ParseCfgFakeURL error " logged.
//
// A replacement path becomes a descriptor's address and so part of a local
// package path: one that is not a safe relative path is refused (logged)
// like a malformed pair. Fewer than the two versions refuse the file and end
// the resource failed.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "HaldenEngine/Resource/Resource.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Containers/DictionaryView.h"

class MainVersionResource : public Resource {
public:
    static constexpr int kFakePathCount = 8;

    // The package version record; lives for the whole run.
    static inline std::int32_t m_iPackMainVersion = 0;
    static inline std::int32_t m_iPackPatchVersion = 0;
    // Configuration file name -> replacement path; the first entry per name wins.
    static inline DictionaryView<std::string, std::string> g_CfgFakePair;

    // Sets the package main version to -1.
    explicit MainVersionResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // False without bytes or for bytes too short for the two versions; else
    // decodes them, releases the parsed bundle and returns true.
    bool LoadResourceWhenDownloaded() override;

    static bool ParseMainVersionBytes(std::span<const std::uint8_t> bytes);
    // One "name:path" string into g_CfgFakePair.
    static void ParseCfgFakeURL(const stage::NullableString& text);

    static std::int32_t GetPackMainVersion() { return m_iPackMainVersion; }
    static std::int32_t GetPackPatchVersion() { return m_iPackPatchVersion; }
    // The replacement path of the name, or empty text with "<name> not find
    // fake path" logged.
    static std::string GetCfgFakeURL(const std::string& name);

    // Tests only.
    static void ResetStatics();
};
