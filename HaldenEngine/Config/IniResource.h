#pragma once
// The resource of the INI pack: each file goes to its reader from IniManager (raw-file mode: one file per registered number). Nothing registers its manager.
//
// The walk's failures (an empty pack, an entry that does not decipher or
// decompress, a damaged container) are logged entry by entry and gathered in
// LastFailure, one per line, for the launcher to show.

#include "HaldenEngine/Resource/Resource.h"

#include <string>

class IniResource : public Resource {
public:
    // The failures of the last walk; empty when it went cleanly.
    static inline std::string LastFailure;

    explicit IniResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // False when the pack holds no bytes.
    bool LoadResourceWhenDownloaded() override;
};
