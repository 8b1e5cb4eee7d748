/*
 * Keeps one shared registry that leads from a table number to its creator and to the table made
 * from it. AddCSVCreate has to run for a number before GetOrCreateGetCsv can make its table; later
 * requests then share that object.
 */
#include "HaldenEngine/Config/CsvManager.h"

#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<CsvManager>& Holder() {
    static std::unique_ptr<CsvManager> instance;
    return instance;
}

}  // namespace

CsvManager& CsvManager::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<CsvManager>();
        // Registered with each new instance; after a reset the next GetInstance starts with empty
        // maps, so creators must be added again.
        ResetRegistry::Register(&CsvManager::ResetInstance);
    }
    return *Holder();
}

void CsvManager::ResetInstance() { Holder().reset(); }

CsvManager::CsvManager() : Singleton(true) {}

void CsvManager::AddCSVCreate(std::uint32_t e, CreateCSV create, const std::string& strTableName) {
    m_mapTableCreate.Add(e, std::move(create));
    if (!GlobleConfig::IsLoadRawResource()) return;
    if (!m_mapTableName) m_mapTableName.emplace();
    if (m_mapTableName->ContainsKey(e)) {
        DebugCustom::LogError(strTableName + "重复注册");
        return;
    }
    m_mapTableName->Add(e, strTableName);
}

std::shared_ptr<CsvExWrapper> CsvManager::GetOrCreateGetCsv(std::uint32_t table) {
    std::shared_ptr<CsvExWrapper> created;
    if (m_mapLoadedTab.TryGetValue(table, created) && created) return created;
    CreateCSV create;
    if (!m_mapTableCreate.TryGetValue(table, create) || !create) return nullptr;
    created = create();
    // A null result is not stored, so the next request runs the creator again.
    if (created) m_mapLoadedTab.Set(table, created);
    return created;
}

stage::NullableString CsvManager::GetTableNameByType(std::uint32_t table) const {
    std::string name;
    if (m_mapTableName && m_mapTableName->TryGetValue(table, name)) return name;
    return nullptr;
}
