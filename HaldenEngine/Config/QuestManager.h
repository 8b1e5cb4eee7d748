#pragma once
// The registry of quest file readers by file number, built like the table
// registry: the creator of each reader, the readers created so far and, when
// resources are read raw, the file name of each number. The machinery is
// complete; the game registers no quest file.

#include "HaldenEngine/Config/QuestWrapper.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QuestManager : public Singleton {
public:
    using CreateQuest = std::function<std::shared_ptr<QuestWrapper>()>;

    static QuestManager& GetInstance();
    static void ResetInstance();

    QuestManager();

    // The first registration of a number wins, silently. In raw-resource mode
    // the name is recorded too; a number that already has one logs
    // "<name>重复注册" and keeps the first.
    void AddCreateQuest(std::uint32_t e, CreateQuest create, const std::string& strTableName);
    // The created reader; else a new one from its creator, kept; else null.
    std::shared_ptr<QuestWrapper> GetOrCreateGetQuest(std::uint32_t table);

    // The created reader as class T; null when none was created (a reader of
    // another class is logged and gives null).
    template <class T>
    std::shared_ptr<T> GetQuest(std::uint32_t key) const {
        std::shared_ptr<QuestWrapper> reader;
        if (!m_mapLoadedQuests.TryGetValue(key, reader) || !reader) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(reader);
        if (!typed) DebugCustom::LogError("quest: reader " + std::to_string(key) + " is of another class");
        return typed;
    }

    stage::NullableString GetQuestNameByType(std::uint32_t table) const;
    const DictionaryView<std::uint32_t, std::string>* GetQuestNames() const {
        return m_mapQuestName ? &*m_mapQuestName : nullptr;
    }

    void RemoveQuest(std::uint32_t e) { m_mapLoadedQuests.Remove(e); }
    void Destroy() { m_mapLoadedQuests.Clear(); }

    void SingletonBeforeUpdate(float, float) override {}
    void SingletonUpdate(float, float) override {}
    void SingletonAfterUpdate(float, float) override {}

private:
    DictionaryView<std::uint32_t, std::shared_ptr<QuestWrapper>> m_mapLoadedQuests;
    DictionaryView<std::uint32_t, CreateQuest> m_mapQuestCreate;
    std::optional<DictionaryView<std::uint32_t, std::string>> m_mapQuestName;
};
