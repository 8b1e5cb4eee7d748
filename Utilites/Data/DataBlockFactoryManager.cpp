/*
 * Keeps three maps in step so that a block type can be looked up by name or by number. A reader
 * turns a stored name into a number with GetTrueEnum, and a file object turns a number into a
 * block with GetFactoryByType. The shared instance is made on first use and can be dropped by a
 * reset; the next GetInstance then starts with no registrations.
 */
#include "Utilites/Data/DataBlockFactoryManager.h"

#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<DataBlockFactoryManager>& Holder() {
    static std::unique_ptr<DataBlockFactoryManager> instance;
    return instance;
}

}  // namespace

DataBlockFactoryManager& DataBlockFactoryManager::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<DataBlockFactoryManager>();
        ResetRegistry::Register(&DataBlockFactoryManager::ResetInstance);
    }
    return *Holder();
}

void DataBlockFactoryManager::ResetInstance() { Holder().reset(); }

DataBlockFactoryManager::DataBlockFactoryManager() : Singleton(false) { strDBType::Fill(); }

void DataBlockFactoryManager::RegEntityFactory(const std::string& strType, int eType, CreateBlock pFactory) {
    if (!m_mapFactory.ContainsKey(strType)) {
        m_mapFactory.Add(strType, pFactory);
        m_mapString2Enum.Add(strType, eType);
    }
    // Checked apart from the name: a second name registered with a number already in use gets its
    // own entry by name, while the number keeps its first factory.
    if (!m_mapIType.ContainsKey(eType)) {
        m_mapIType.Add(eType, std::move(pFactory));
    }
}

void DataBlockFactoryManager::UnRegEntityFactory(const std::string& strType, int type) {
    if (m_mapFactory.ContainsKey(strType)) {
        m_mapIType.Remove(type);
        m_mapFactory.Remove(strType);
    }
}

DataBlockFactoryManager::CreateBlock DataBlockFactoryManager::GetFactory(const std::string& strType) const {
    CreateBlock factory;
    // A missing name leaves the local function empty, so callers must test it before the call.
    m_mapFactory.TryGetValue(strType, factory);
    return factory;
}

DataBlockFactoryManager::CreateBlock DataBlockFactoryManager::GetFactoryByType(int iType) const {
    CreateBlock factory;
    m_mapIType.TryGetValue(iType, factory);
    return factory;
}

void DataBlockFactoryManager::UnRegAllEntityFactory() {
    m_mapFactory.Clear();
    m_mapIType.Clear();
    m_mapString2Enum.Clear();
}

int DataBlockFactoryManager::GetTrueEnum(const std::string& strType) const {
    int number = eDB_Error;
    if (!m_mapString2Enum.TryGetValue(strType, number)) {
        return eDB_Error;
    }
    return number;
}
