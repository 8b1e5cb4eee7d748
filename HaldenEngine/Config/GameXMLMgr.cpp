/*
 * Collects XML texts by normalised name and hands them out in one start-up pass. The texts, the
 * readers and the login settings loader must all be in place before InitAllXml runs, because it
 * works with what it finds and then drops the texts. m_readers runs parallel to kStartupFiles: the
 * same index gives a file and its reader.
 */
#include "HaldenEngine/Config/GameXMLMgr.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

#include <exception>
#include <memory>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<GameXMLMgr>& Holder() {
    static std::unique_ptr<GameXMLMgr> instance;
    return instance;
}

}  // namespace

GameXMLMgr& GameXMLMgr::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<GameXMLMgr>();
        ResetRegistry::Register(&GameXMLMgr::ResetInstance);
    }
    return *Holder();
}

void GameXMLMgr::ResetInstance() { Holder().reset(); }

void GameXMLMgr::AddFile(const std::string& strName, const std::string& strInfo) {
    if (strName.empty()) return;
    // Storing and looking up both go through ConvFileName, so "Personal.xml" in the start-up list
    // finds a text added as "personal.xml". try_emplace leaves an existing text alone.
    m_mapAllFileMgr.try_emplace(StringHelper::ConvFileName(strName), strInfo);
}

stage::NullableString GameXMLMgr::GetFile(std::string_view strName) const {
    const auto found = m_mapAllFileMgr.find(StringHelper::ConvFileName(strName));
    if (found == m_mapAllFileMgr.end()) return nullptr;
    // A file stored with an empty text is still found; null is kept for a missing name.
    return found->second;
}

stage::NullableString GameXMLMgr::GetFileEx(std::string_view strName) const {
    const std::string name = StringHelper::ConvFileName(strName);
    const auto found = m_mapAllFileMgr.find(name);
    if (found == m_mapAllFileMgr.end()) {
        DebugCustom::LogError("not find file " + name);
        return nullptr;
    }
    return found->second;
}

bool GameXMLMgr::SetStartupReader(std::string_view readerName, StartupReader reader) {
    for (std::size_t i = 0; i < kStartupFiles.size(); ++i) {
        if (kStartupFiles[i].readerName == readerName) {
            // Installing a second reader under the same name replaces the first.
            m_readers[i] = std::move(reader);
            return true;
        }
    }
    DebugCustom::LogError("xml: " + std::string(readerName) + " is no start-up reader");
    return false;
}

void GameXMLMgr::InitAllXml() {
    for (std::size_t i = 0; i < kStartupFiles.size(); ++i) {
        // Looked up before the reader check, so a missing file is logged even when no reader is
        // installed.
        const stage::NullableString text = GetFileEx(kStartupFiles[i].fileName);
        if (m_readers[i]) {
            // The readers catch their own failures; one that does not must
            // not keep the later files from their readers.
            try {
                m_readers[i](text);
            } catch (const std::exception& e) {
                DebugCustom::LogError(std::string(kStartupFiles[i].readerName) + ": " + e.what());
            }
        } else {
            DebugCustom::LogWarning("xml: no reader " + std::string(kStartupFiles[i].readerName) + " for " +
                                    std::string(kStartupFiles[i].fileName));
        }
    }
    // The store is already empty when the login settings loader runs, so that loader cannot fetch
    // a text through GetFile.
    m_mapAllFileMgr.clear();
    if (m_loginSettingsLoader) {
        m_loginSettingsLoader();
    } else {
        DebugCustom::LogWarning("xml: no login settings loader");
    }
}
