/*
 * Walks the raw config folder and registers its XML files with XMLManager. RegisteAllTables
 * installs the receiver and then, for local resources, starts ProcessFile, which calls itself for
 * each sub-folder and passes the first root along unchanged. SortedEntries gives every level a
 * fixed order, and EndsWithFirstSuffix picks the files.
 */
#include "TervaloUtil/Tables/AllXmlDefines.h"

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/prefs/AppFolders.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// True when the name holds the suffix and its first occurrence ends the name.
bool EndsWithFirstSuffix(std::string_view name, std::string_view suffix) {
    // For "a.xml.xml" the first hit is at 1, and 1 + 4 is not the length 9, so the name is
    // refused; "a.xml" gives 1 + 4 = 5 and passes.
    const std::size_t at = name.find(suffix);
    return at != std::string_view::npos && at + suffix.size() == name.size();
}

// The folder's entries in name order; an unreadable folder is logged and
// gives none.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // The error_code overloads report a failure in ec instead of throwing. Entries read before a
    // failing step are kept. A folder refused for lack of permission counts as empty and sets no
    // error, so it is not logged.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    if (ec) DebugCustom::LogError("xml: cannot list " + folder.string() + ": " + ec.message());
    // The file system gives entries in no fixed order. The names compare byte by byte, so "B.xml"
    // comes before "a.xml".
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().string() < b.path().filename().string();
    });
    return entries;
}

}  // namespace

fs::path AllXmlDefines::ConfigFolder() { return stage::AppFolders::DataPath() / "Config" / "config"; }

void AllXmlDefines::RegisteAllTables() {
    // This stands before the local-resource check, so the receiver is set in both modes.
    XMLManager::GetInstance().SetXmlMgr(&GameXMLMgr::Instance());
    if (!Resource::IsLoadLocalRes()) return;
    const fs::path folder = ConfigFolder();
    ProcessFile(folder, folder, ".xml");
}

void AllXmlDefines::ProcessFile(const fs::path& folder, const fs::path& strRootFolder, std::string_view strSuffix) {
    const std::vector<fs::directory_entry> entries = SortedEntries(folder);
    std::error_code ec;
    for (const fs::directory_entry& e : entries) {
        // If the status query fails, is_directory returns false and the entry is passed over here;
        // the next call resets ec.
        if (!e.is_directory(ec)) continue;
        if (e.path().filename().string().find(".svn") != std::string::npos) continue;
        ProcessFile(e.path(), strRootFolder, strSuffix);
    }
    for (const fs::directory_entry& e : entries) {
        if (e.is_directory(ec) || !e.is_regular_file(ec)) continue;
        if (!EndsWithFirstSuffix(e.path().filename().string(), strSuffix)) continue;
        // The name is worked out from the path text alone. It stays inside the root because the
        // walk started there, and generic_string gives forward slashes on every platform.
        const fs::path relative = e.path().lexically_relative(strRootFolder);
        XMLManager::GetInstance().AddCreateXML(StringHelper::ConvFileName(relative.generic_string()));
    }
}
