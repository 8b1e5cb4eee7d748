/*
 * Keeps one shared registry that makes ini readers on demand from creators registered by number.
 * GetOrCreateGetIni runs a creator at the first request and returns the same object afterwards.
 * Names are recorded only while resources are read raw; otherwise GetIniNameByType gives null.
 */
#include "HaldenEngine/Config/IniManager.h"

#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<IniManager>& Holder() {
    static std::unique_ptr<IniManager> instance;
    return instance;
}

}  // namespace

IniManager& IniManager::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<IniManager>();
        ResetRegistry::Register(&IniManager::ResetInstance);
    }
    return *Holder();
}

void IniManager::ResetInstance() { Holder().reset(); }

IniManager::IniManager() : Singleton(true) {}

void IniManager::AddCreateIni(std::uint32_t e, CreateIni create, const std::string& strTableName) {
    m_mapIniCreate.Add(e, std::move(create));
    if (!GlobleConfig::IsLoadRawResource()) return;
    if (!m_mapIniName) m_mapIniName.emplace();
    // Add returns false for a number that already has a name. Outside raw-resource mode the method
    // has returned by now, so a repeated number is not logged there.
    if (!m_mapIniName->Add(e, strTableName)) DebugCustom::LogError(strTableName + "重复注册");
}

std::shared_ptr<IniWrapper> IniManager::GetOrCreateGetIni(std::uint32_t table) {
    std::shared_ptr<IniWrapper> reader;
    if (m_mapLoadedInis.TryGetValue(table, reader) && reader) return reader;
    CreateIni create;
    if (!m_mapIniCreate.TryGetValue(table, create) || !create) return nullptr;
    reader = create();
    // Only a non-null reader is kept, so a creator that gave null is tried again.
    if (reader) m_mapLoadedInis.Set(table, reader);
    return reader;
}

stage::NullableString IniManager::GetIniNameByType(std::uint32_t table) const {
    std::string name;
    if (m_mapIniName && m_mapIniName->TryGetValue(table, name)) return name;
    return nullptr;
}
