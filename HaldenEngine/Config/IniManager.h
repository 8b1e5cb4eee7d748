#pragma once
// The registry of INI file readers by file number, built like the table
// registry: the creator of each reader, the readers created so far and, when
// resources are read raw, the file name of each number. The machinery is
// complete; the game registers no INI file.

#include "HaldenEngine/Config/IniWrapper.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IniManager : public Singleton {
public:
    using CreateIni = std::function<std::shared_ptr<IniWrapper>()>;

    static IniManager& GetInstance();
    static void ResetInstance();

    IniManager();

    // The first registration of a number wins, silently. In raw-resource mode
    // the name is recorded too; a number that already has one logs
    // "<name>重复注册" and keeps the first.
    void AddCreateIni(std::uint32_t e, CreateIni create, const std::string& strTableName);
    // The created reader; else a new one from its creator, kept; else null.
    std::shared_ptr<IniWrapper> GetOrCreateGetIni(std::uint32_t table);

    // The created reader as class T; null when none was created (a reader of
    // another class is logged and gives null).
    template <class T>
    std::shared_ptr<T> GetIni(std::uint32_t key) const {
        std::shared_ptr<IniWrapper> reader;
        if (!m_mapLoadedInis.TryGetValue(key, reader) || !reader) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(reader);
        if (!typed) DebugCustom::LogError("ini: reader " + std::to_string(key) + " is of another class");
        return typed;
    }

    stage::NullableString GetIniNameByType(std::uint32_t table) const;
    const DictionaryView<std::uint32_t, std::string>* GetIniNames() const {
        return m_mapIniName ? &*m_mapIniName : nullptr;
    }

    void RemoveIni(std::uint32_t e) { m_mapLoadedInis.Remove(e); }
    void Destroy() { m_mapLoadedInis.Clear(); }

    void SingletonBeforeUpdate(float, float) override {}
    void SingletonUpdate(float, float) override {}
    void SingletonAfterUpdate(float, float) override {}

private:
    DictionaryView<std::uint32_t, std::shared_ptr<IniWrapper>> m_mapLoadedInis;
    DictionaryView<std::uint32_t, CreateIni> m_mapIniCreate;
    std::optional<DictionaryView<std::uint32_t, std::string>> m_mapIniName;
};
