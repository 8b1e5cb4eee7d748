/*
 * Collects the names of raw XML files and owns the single manager instance. AddXMLFolder lists a
 * folder tree and passes its names on to AddCreateXML, which does the adding and reports repeats.
 * Outside raw-resource mode both return before touching the list, so it stays empty.
 */
#include "HaldenEngine/Config/XMLManager.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Text/StringHelper.h"

#include <algorithm>
#include <system_error>
#include <vector>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<XMLManager>& Holder() {
    static std::unique_ptr<XMLManager> instance;
    return instance;
}

}  // namespace

XMLManager& XMLManager::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<XMLManager>();
        ResetRegistry::Register(&XMLManager::ResetInstance);
    }
    return *Holder();
}

void XMLManager::ResetInstance() { Holder().reset(); }

XMLManager::XMLManager() : Singleton(true) {}

void XMLManager::AddCreateXML(const std::string& strTableName) {
    if (!GlobleConfig::IsLoadRawResource()) return;
    if (!m_mapXMLName.Add(strTableName, strTableName)) DebugCustom::LogError(strTableName + "重复注册");
}

void XMLManager::AddXMLFolder(const std::filesystem::path& folder) {
    if (!GlobleConfig::IsLoadRawResource()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> names;
    // An error in opening or advancing the iterator ends the listing; the names gathered up to
    // then are still sorted and added.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        // The length is tested first because size() - 4 would wrap around for a shorter name and
        // make substr throw.
        if (file.size() < 4 || StringHelper::ToLowerInvariant(file.substr(file.size() - 4)) != ".xml") continue;
        names.push_back(StringHelper::ConvFileName(fs::relative(it->path(), folder, ec).generic_string()));
    }
    if (ec) DebugCustom::LogError("xml: cannot list " + folder.string() + ": " + ec.message());
    // Directory iteration has no specified order; sorting makes the list independent of the file
    // system.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) AddCreateXML(name);
}
