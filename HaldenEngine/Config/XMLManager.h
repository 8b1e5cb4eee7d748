#pragma once
// Holds the one receiver of XML texts and, when resources are read raw, the
// list of XML files to read from the configuration folder (names relative to
// it, lower case, "/" separators; key and value alike).

#include "HaldenEngine/Config/XMLWrapper.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/Singleton.h"

#include <filesystem>
#include <memory>
#include <string>

class XMLManager : public Singleton {
public:
    static XMLManager& GetInstance();
    static void ResetInstance();

    XMLManager();

    // Installs the receiver; the registry refers to it and does not own it.
    void SetXmlMgr(XMLWrapper* create) { m_pXmlMgr = create; }
    // The installed receiver, whatever the argument; null before SetXmlMgr.
    XMLWrapper* GetOrCreateGetXML(const std::string& /*table*/) const { return m_pXmlMgr; }

    // Raw-resource mode only: adds the name; a name already there logs
    // "<name>重复注册" and is not added again.
    void AddCreateXML(const std::string& strTableName);
    // Raw-resource mode only: AddCreateXML for every file ending in ".xml"
    // under `folder` and its sub-folders, by its path relative to `folder`
    // (lower case, "/" separators), in sorted order.
    void AddXMLFolder(const std::filesystem::path& folder);

    const DictionaryView<std::string, std::string>& GetXMLNames() const { return m_mapXMLName; }

    void SingletonBeforeUpdate(float, float) override {}
    void SingletonUpdate(float, float) override {}
    void SingletonAfterUpdate(float, float) override {}

private:
    DictionaryView<std::string, std::string> m_mapXMLName;
    XMLWrapper* m_pXmlMgr = nullptr;
};
