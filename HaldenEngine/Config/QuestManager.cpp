/*
 * Keeps quest readers by file number and builds each from its registered creator when first asked
 * for. Creators and loaded readers sit in separate maps, so dropping a reader leaves its number
 * able to produce a new one.
 */
#include "HaldenEngine/Config/QuestManager.h"

#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<QuestManager>& Holder() {
    static std::unique_ptr<QuestManager> instance;
    return instance;
}

}  // namespace

// Built on first use and again after ResetInstance, which destroys the creators and names too and
// leaves earlier references dangling.
QuestManager& QuestManager::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<QuestManager>();
        ResetRegistry::Register(&QuestManager::ResetInstance);
    }
    return *Holder();
}

void QuestManager::ResetInstance() { Holder().reset(); }

QuestManager::QuestManager() : Singleton(true) {}

void QuestManager::AddCreateQuest(std::uint32_t e, CreateQuest create, const std::string& strTableName) {
    m_mapQuestCreate.Add(e, std::move(create));
    if (!GlobleConfig::IsLoadRawResource()) return;
    // The map exists only once a name is registered in raw mode; until then GetQuestNames gives
    // null.
    if (!m_mapQuestName) m_mapQuestName.emplace();
    if (!m_mapQuestName->Add(e, strTableName)) DebugCustom::LogError(strTableName + "重复注册");
}

std::shared_ptr<QuestWrapper> QuestManager::GetOrCreateGetQuest(std::uint32_t table) {
    std::shared_ptr<QuestWrapper> reader;
    if (m_mapLoadedQuests.TryGetValue(table, reader) && reader) return reader;
    CreateQuest create;
    if (!m_mapQuestCreate.TryGetValue(table, create) || !create) return nullptr;
    reader = create();
    // A null from the creator is not stored, so the next request calls the creator again.
    if (reader) m_mapLoadedQuests.Set(table, reader);
    return reader;
}

stage::NullableString QuestManager::GetQuestNameByType(std::uint32_t table) const {
    std::string name;
    if (m_mapQuestName && m_mapQuestName->TryGetValue(table, name)) return name;
    return nullptr;
}
