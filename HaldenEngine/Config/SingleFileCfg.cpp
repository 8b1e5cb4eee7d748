/*
 * Reads the XML that maps pack names to their diamond table and keeps a copy in the persistent
 * folder. A bundle's text is decoded, parsed into the target record and then written to the path
 * that ReadFileCfg(false) reads. The target is the record s_target supplies, or a private one when
 * none is set.
 */
#include "HaldenEngine/Config/SingleFileCfg.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/TextReader.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Text/XML.h"

#include <filesystem>
#include <system_error>

namespace {

SSingle_FileCfg& OwnRecord() {
    static SSingle_FileCfg record;
    return record;
}

}  // namespace

SingleFileCfg::SingleFileCfg(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

SSingle_FileCfg& SingleFileCfg::GetTarget() { return s_target ? s_target() : OwnRecord(); }

// Empties only the private record; one supplied through s_target keeps its entries.
void SingleFileCfg::ResetTarget() {
    s_target = nullptr;
    OwnRecord().Init();
}

// False means the file was not found; a file that cannot be opened is logged and gives true. In
// both cases the record keeps its earlier entries, since clearing happens only when text is
// parsed.
bool SingleFileCfg::ReadFileCfg(bool bLocal) {
    const std::filesystem::path path =
        bLocal ? stage::AppFolders::DataPath() / "config" / GlobleConfig_IP::s_strSingleFileCfg
               : stage::AppFolders::PersistentDataPath() / GlobleConfig_IP::s_strSingleFileCfg;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    std::string error;
    const auto reader = stage::TextReader::OpenFile(path, stage::TextEncoding::Utf8, error);
    if (!reader) {
        DebugCustom::LogError(error);
        return true;
    }
    return ReadFileCfg(reader->Text());
}

bool SingleFileCfg::ReadFileCfg(std::string_view strContext) { return ReadFileCfg(strContext, GetTarget()); }

bool SingleFileCfg::ReadFileCfg(std::string_view strContext, SSingle_FileCfg& cfg) {
    // Cleared before parsing, so text that fails to parse leaves an empty map.
    cfg.dicFileCfg.Clear();
    const XML::Result doc = XML::Read(strContext);
    if (!doc) {
        DebugCustom::LogError(doc.error);
        return true;
    }
    if (doc.root->children.empty()) {
        DebugCustom::LogError("filecfg: the root element has no entries");
        return true;
    }
    for (const XML::Element& child : doc.root->children) {
        if (child.tag != "pack") continue;
        const stage::NullableString name = child.Attribute("name");
        if (name.IsNull()) {
            DebugCustom::LogError("filecfg: a pack without a name");
            // Ends the read but keeps the entries already added: packs "a", nameless, "b" leave
            // only "a".
            return true;
        }
        SFileUse use;
        // Replaces the "Diamond.csv" default even when the attribute is absent, which gives null.
        use.strDiamondCSV = child.Attribute("Diamond");
        cfg.dicFileCfg.Add(name.Value(), use);
    }
    return true;
}

void SingleFileCfg::WriteFileCfg(std::string_view strContext) {
    // The UTF-8 byte-order mark, so 10 bytes of text make a 13-byte file.
    std::string bytes = "\xEF\xBB\xBF";
    bytes += strContext;
    const std::filesystem::path path = stage::AppFolders::PersistentDataPath() / GlobleConfig_IP::s_strSingleFileCfg;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    stage::AtomicFile::Write(path, bytes);
}

void SingleFileCfg::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    // Without bundle bytes, both the record and the saved copy stay as they were, and m_byte is
    // not dereferenced.
    if (!ConfigBundleBytes::TakeFromBundle(*this, bundle)) return;
    const std::string content = stage::TextReader::Decode(*m_byte, stage::TextEncoding::Utf8);
    ReadFileCfg(content);
    WriteFileCfg(content);
}
