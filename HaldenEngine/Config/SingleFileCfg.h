#pragma once
// The single-file configuration, filecfg.xml: the launcher fetches it before
// the game's data, from the file server's bundle "filecfg" when it
// downloads, else from the copy an earlier run kept in the persistent data
// folder, else from the app package. Every copy that arrives in a bundle is
// parsed and also written to the persistent data folder.
//
// The file: one root element of any tag whose "pack" children are entries
// (attribute "name" the pack's name, attribute "Diamond" its diamond table);
// other children are passed over. The entries go into the launcher
// configuration's record, reached through SetTarget (until the launcher
// configuration installs itself, a record of this class's own).

#include "HaldenEngine/Config/SSingle_FileCfg.h"
#include "HaldenEngine/Resource/Resource.h"

#include <functional>
#include <string>
#include <string_view>

class SingleFileCfg : public Resource {
public:
    explicit SingleFileCfg(std::shared_ptr<ResInfo> descriptor);

    // bLocal: the app's data folder + "/config/" + "filecfg.xml"; else the
    // persistent data folder + "/" + "filecfg.xml". False when the file does
    // not exist; otherwise its text (UTF-8) is parsed and the result is true.
    static bool ReadFileCfg(bool bLocal);
    // Parses the text into the target record, emptied first; always true. A
    // text that does not parse is logged and keeps the entries read before.
    static bool ReadFileCfg(std::string_view strContext);
    static bool ReadFileCfg(std::string_view strContext, SSingle_FileCfg& cfg);
    // Keeps a text literal from choosing the bool form.
    static bool ReadFileCfg(const char* strContext) { return ReadFileCfg(std::string_view(strContext ? strContext : "")); }
    // The text to the persistent data folder's copy, UTF-8 with a byte-order
    // mark, replacing the older copy whole.
    static void WriteFileCfg(std::string_view strContext);

    // Where parsed entries go; null: this class's own record.
    using Target = std::function<SSingle_FileCfg&()>;
    static void SetTarget(Target target) { s_target = std::move(target); }
    static SSingle_FileCfg& GetTarget();
    // Tests only: back to the own, empty record.
    static void ResetTarget();

    // Exactly one text asset: parsed, written to the persistent copy, its
    // bytes kept. Anything else is ignored.
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

private:
    static inline Target s_target;
};
