#pragma once
// The process-wide registry of block types: block name to type number, and
// name and number to the factory that makes an empty block of the type. A
// second registration of a name or a number keeps the first. A singleton
// with auto-update off: the game registers it under "DatablockMgr" only so it
// can be found by name.

#include "Utilites/Data/DataBlock.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonName.h"

#include <functional>
#include <memory>
#include <string>

class DataBlockFactoryManager : public Singleton {
public:
    // Makes a new, empty block; the two integers are passed through from the
    // file's CreateDataBlock (every factory of the system ignores them).
    using CreateBlock = std::function<std::unique_ptr<DataBlock>(int nW, int nH)>;

    static constexpr const char* kRegistryName = SingletonName::s_datablockMgr;

    static DataBlockFactoryManager& GetInstance();
    static void ResetInstance();

    DataBlockFactoryManager();
    ~DataBlockFactoryManager() override = default;

    virtual void RegEntityFactory(const std::string& strType, int eType, CreateBlock pFactory);
    // When the name has a factory, removes the number's and the name's
    // factory; the name keeps its number.
    virtual void UnRegEntityFactory(const std::string& strType, int type);
    // The factory, or an empty function.
    virtual CreateBlock GetFactory(const std::string& strType) const;
    virtual CreateBlock GetFactoryByType(int iType) const;
    virtual void UnRegAllEntityFactory();

    // The registered number of a name, or -1 (eDB_Error).
    int GetTrueEnum(const std::string& strType) const;

    const DictionaryView<std::string, CreateBlock>& GetAllFactory() const { return m_mapFactory; }
    const DictionaryView<int, CreateBlock>& GetAllIFactory() const { return m_mapIType; }

private:
    DictionaryView<std::string, CreateBlock> m_mapFactory;
    DictionaryView<int, CreateBlock> m_mapIType;
    DictionaryView<std::string, int> m_mapString2Enum;
};
