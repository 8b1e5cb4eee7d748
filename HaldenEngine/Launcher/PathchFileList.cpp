/*
 * Reads an XML list of patch files into m_DicFileList, a table shared by all resources of this
 * class, with one file list per pair of main and patch version. The bytes come from a raw package
 * file or a bundle and are parsed as soon as they are taken, so LoadResourceWhenDownloaded has
 * only the release left to do. Bad elements are logged and skipped one at a time, and the rest of
 * the list still counts.
 */
#include "HaldenEngine/Launcher/PathchFileList.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/VersionFileRaw.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/XML.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The part after the last slash of either kind: "cfg/a.xml" gives "a.xml", "cfg/" gives empty
// text, and a path without a slash comes back whole.
std::string_view LastStep(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Without bytes nothing is parsed and the table stays as it is.
void ParseKept(const Resource& res) {
    const auto& bytes = res.GetBytes();
    if (bytes) PathchFileList::ParseFileList(stage::TextReader::Decode(*bytes, stage::TextEncoding::Utf8));
}

}  // namespace

PathchFileList::PathchFileList(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void PathchFileList::ReadSetResourceLocalRaw() {
    if (!VersionFileRaw::Take(*this, ".xml", false)) {
        DebugCustom::LogError("failed to load " + VersionFileRaw::RawPath(*this, ".xml"));
        return;
    }
    ParseKept(*this);
}

void PathchFileList::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    ParseKept(*this);
}

// True even when the list was missing or malformed, so a bad patch list does not make this step
// fail.
bool PathchFileList::LoadResourceWhenDownloaded() {
    UnloadParesedResource();
    return true;
}

// Makes the version's list on first use. It does not look for a path already present;
// ParseFileList does that before calling.
void PathchFileList::AddRecord(const SVersionInfo& key, const FileDetail& record) {
    std::shared_ptr<VersionFileList> list;
    if (!m_DicFileList.TryGetValue(key, list) || !list) {
        list = std::make_shared<VersionFileList>();
        m_DicFileList.Set(key, list);
    }
    list->AddRecord(record);
}

// Returns true on every path; problems show only in the log. Entries are added to what the table
// already holds.
bool PathchFileList::ParseFileList(std::string_view text) {
    const XML::Result doc = XML::Read(text);
    if (!doc) {
        // An empty list is simply no list; anything else is worth a line.
        if (text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            DebugCustom::LogError("patch file list: " + doc.error);
        }
        return true;
    }
    for (const XML::Element& patch : doc.root->children) {
        if (patch.tag != "Patch") continue;
        SVersionInfo key;
        const stage::NullableString mainText = patch.Attribute("MainVersion");
        const stage::NullableString patchText = patch.Attribute("PatchVersion");
        if (!stage::TryParseInt32(mainText.Value(), key.m_nMainVersion) ||
            !stage::TryParseInt32(patchText.Value(), key.m_nPatchVersion)) {
            DebugCustom::LogError("patch file list: skipped a Patch element whose MainVersion \"" + mainText.Value() +
                                  "\" or PatchVersion \"" + patchText.Value() + "\" is not an integer");
            continue;
        }
        // The list is stored before any File is looked at, so a Patch without a usable File still
        // leaves an empty list for its version. A second Patch with the same two numbers goes on
        // with the first one's list.
        std::shared_ptr<VersionFileList> list;
        if (!m_DicFileList.TryGetValue(key, list) || !list) {
            list = std::make_shared<VersionFileList>();
            m_DicFileList.Set(key, list);
        }
        for (const XML::Element& file : patch.children) {
            if (file.tag != "File") continue;
            FileDetail detail;
            detail.strPath = file.Attribute("Path").Value();
            const stage::SafePathResult safe = stage::SafePath::CheckRelative(detail.strPath);
            // A path can pass the relative check and still name no file, as one ending in a slash
            // would; the log tells the two cases apart.
            if (!safe || LastStep(detail.strPath).empty()) {
                DebugCustom::LogError("patch file list: skipped the file path \"" + stage::ToValidUtf8(detail.strPath) +
                                      "\" (" + (safe ? "no file name" : stage::PathRefusalName(safe.refusal)) + ")");
                continue;
            }
            std::int32_t size = 0;
            // An unreadable size does not drop the file: it is kept with size 0.
            if (!stage::TryParseInt32(file.Attribute("Size").Value(), size)) size = 0;
            detail.m_iFileSize = size;
            // The first record of a path wins: "a.xml" with size 10 and then with size 20 keeps
            // 10. This sees the files added earlier in the loop because AddRecord finds the same
            // list under the key.
            if (list->HasPath(detail.strPath)) {
                DebugCustom::LogError(detail.strPath + "有重复记录");
                continue;
            }
            AddRecord(key, detail);
        }
    }
    return true;
}

// Empties the table only; a list that someone still holds through its shared pointer lives on.
void PathchFileList::ResetStatics() { m_DicFileList.Clear(); }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kPathchFileListStandingReset = ResetRegistry::Standing(&PathchFileList::ResetStatics);
