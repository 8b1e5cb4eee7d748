#pragma once
// What the table tests share: a clean slate of every static the tables and
// registries keep, loading a table class from CSV text the way the pack does,
// its export as text, and running python3 on a file.

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/prefs/AppFolders.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CString_UITable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/TervaloUtil/CFrozenTable.h"
#include "tests/TervaloUtil/CKindsTable.h"
#include "tests/TervaloUtil/CRulesTable.h"
#include "tests/Utilites/ExternalTool.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabletest {

inline void ResetAll() {
    CsvManager::ResetInstance();
    XMLManager::ResetInstance();
    GameXMLMgr::ResetInstance();
    AllTableDefines::ResetStatics();
    CStringTable::ResetStatics();
    CString_UITable::ResetStatics();
    CKindsTable::ResetStatics();
    CRulesTable::ResetStatics();
    CFrozenTable::ResetStatics();
    GlobleConfig::ResetToDefaults();
    stage::AppFolders::ResetToDefaults();
    stage::ChanceSource::ResetInstance();
}

// Every test starts and ends with nothing registered and nothing cached.
struct CleanTables {
    CleanTables() { ResetAll(); }
    ~CleanTables() { ResetAll(); }
};

inline std::span<const std::uint8_t> Bytes(std::string_view text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A new table of class T loaded from the text as a pack entry is loaded.
template <class T>
std::shared_ptr<T> Load(std::string_view text, bool* ok = nullptr) {
    auto table = std::static_pointer_cast<T>(T::CreateTable());
    const bool loaded = table->Load(Bytes(text), stage::TextEncoding::Utf8, T::kCsvName);
    if (ok != nullptr) *ok = loaded;
    return table;
}

// The text the table's export writes.
inline std::string Export(CsvExWrapper& table) {
    table._Save();
    return table.GetCsv().ToText();
}

// The data rows of a table text, split by the CsvEx cell rules.
inline std::vector<std::vector<std::string>> ReadCells(std::string_view text) {
    CsvEx csv;
    csv.LoadBytes(Bytes(text), stage::TextEncoding::Utf8);
    return csv.Rows();
}

}  // namespace tabletest
