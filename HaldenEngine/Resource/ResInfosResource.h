#pragma once
// The resource catalogue: a bundle holding one binary text asset that lists
// the descriptors of all art resources. Once loaded it answers lookups by
// number and by name for the whole program; its maps outlive the resource
// object that parsed them.
//
// Duplicates: a number met again keeps the first record in the number map,
// and a name met again keeps the first record in the name map, each logged;
// the two rules are independent, so a record may sit in one map only.
//
// The file comes from outside, so it is read whole or not at all: a count
// that the bytes cannot hold, a record cut short or a text that does not
// decipher refuses the catalogue (logged) and enters nothing. A record whose
// address or replacement address is not a safe relative path is refused on
// its own (logged), so no such text reaches a local path later.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Utilites/Containers/DictionaryView.h"

class ResInfosResource : public Resource {
public:
    explicit ResInfosResource(std::shared_ptr<ResInfo> descriptor);

    // The number of records right after the catalogue was read.
    static inline std::int32_t m_MaxOrigResID = 0;
    static inline DictionaryView<std::uint32_t, std::shared_ptr<ResInfo>> m_mapAllResinfo;
    static inline DictionaryView<std::string, std::shared_ptr<ResInfo>> m_mapAllResinfoByName;

    // Whether the downloaded-file list holds a name. The list (built with the
    // patch files) installs itself here; none installed means no name.
    using DownloadedFileCheck = std::function<bool(const std::string& name)>;
    static void SetDownloadedFileCheck(DownloadedFileCheck check);

    // Null (logged) for an unknown number.
    static std::shared_ptr<ResInfo> GetResInfo(std::uint32_t number);
    // The name is lower-cased first; null for an unknown one, logged unless
    // bIgnoreNull.
    static std::shared_ptr<ResInfo> GetResInfo(std::string_view name, bool bIgnoreNull);
    // Enters a dependence bundle's descriptor under a number of its own,
    // unless its name is known already.
    static void AddDependResInfo(const std::shared_ptr<ResInfo>& descriptor);
    static bool HasLoaded() { return m_mapAllResinfoByName.Count() > 0; }
    static std::int32_t GetResCount() { return m_mapAllResinfo.Count(); }

    // Reads catalogue bytes into the maps; true when the number map then
    // holds at least one record.
    static bool ParseCatalogue(std::span<const std::uint8_t> bytes);
    // The catalogue bytes of these descriptors (the form ParseCatalogue reads).
    static std::vector<std::uint8_t> WriteCatalogue(std::span<const std::shared_ptr<ResInfo>> records);

    // Tests only: an empty catalogue and no downloaded-file check.
    static void ResetCatalogue();

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    bool LoadResourceWhenDownloaded() override;

private:
    static std::shared_ptr<ResInfo> CheckDownloaded(const std::shared_ptr<ResInfo>& info);
    static inline DownloadedFileCheck s_downloadedFileCheck;
};
