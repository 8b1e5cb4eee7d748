#pragma once
// The registry of configuration tables by table number: the creator of each
// table, the tables created so far and, when resources are read raw from the
// project folders, the file name of each table.
//
// Tables are created only when something asks for them through
// GetOrCreateGetCsv (the table pack, for each entry it reaches); GetCsv never
// creates, so a table class's Instance is null until the pack reached it.
// The registry shares the tables it created: a table class that keeps its
// Instance keeps the table alive after RemoveCSV or Destroy.

#include "HaldenEngine/Config/CsvExWrapper.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CsvManager : public Singleton {
public:
    // Makes a new, empty table object; each table class's CreateTable.
    using CreateCSV = std::function<std::shared_ptr<CsvExWrapper>()>;

    // The name the start-up registers it under with the singleton registry.
    static constexpr const char* kRegistryName = "CSVMgr";

    static CsvManager& GetInstance();
    static void ResetInstance();

    CsvManager();

    // The first registration of a number wins. In raw-resource mode the name
    // is recorded too; a number that already has one logs "<name>重复注册"
    // and keeps the first.
    void AddCSVCreate(std::uint32_t e, CreateCSV create, const std::string& strTableName);

    // The created table of the number; else a new one from its creator, kept
    // as created; else null.
    std::shared_ptr<CsvExWrapper> GetOrCreateGetCsv(std::uint32_t table);

    // The created table as class T; null when none was created. A table of
    // another class is a programming error: it is logged and gives null.
    template <class T>
    std::shared_ptr<T> GetCsv(std::uint32_t key) const {
        std::shared_ptr<CsvExWrapper> table;
        if (!m_mapLoadedTab.TryGetValue(key, table) || !table) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(table);
        if (!typed) DebugCustom::LogError("csv: table " + std::to_string(key) + " is a " + table->TypeName());
        return typed;
    }

    // The recorded name, or null (always null unless resources are read raw).
    stage::NullableString GetTableNameByType(std::uint32_t table) const;
    // The number-to-name map; null unless resources are read raw.
    const DictionaryView<std::uint32_t, std::string>* GetTablesName() const {
        return m_mapTableName ? &*m_mapTableName : nullptr;
    }

    bool HasCreator(std::uint32_t table) const { return m_mapTableCreate.ContainsKey(table); }

    // Forgets the created table of the number.
    void RemoveCSV(std::uint32_t e) { m_mapLoadedTab.Remove(e); }
    // Forgets all created tables.
    void Destroy() { m_mapLoadedTab.Clear(); }

private:
    DictionaryView<std::uint32_t, std::shared_ptr<CsvExWrapper>> m_mapLoadedTab;
    DictionaryView<std::uint32_t, CreateCSV> m_mapTableCreate;
    std::optional<DictionaryView<std::uint32_t, std::string>> m_mapTableName;
};
