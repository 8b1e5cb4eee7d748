#pragma once
// The resource of the XML pack: each file's text goes with its name to the receiver installed in XMLManager (raw-file mode: the files listed there).
//
// The walk's failures (an empty pack, an entry that does not decipher or
// decompress, a damaged container) are logged entry by entry and gathered in
// LastFailure, one per line, for the launcher to show.

#include "HaldenEngine/Resource/Resource.h"

#include <string>

class XMLResource : public Resource {
public:
    // The failures of the last walk; empty when it went cleanly.
    static inline std::string LastFailure;

    explicit XMLResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // False when the pack holds no bytes.
    bool LoadResourceWhenDownloaded() override;
    // Raw-file mode only: hands a scene's monster configuration to the
    // receiver by path (XmlPackParser::LoadSceneMonsterConfig). The
    // resource's data is released in every case.
    bool LoadResourceWhenEnterScene(std::uint32_t uMapID, std::uint32_t uMaplevel);
};
