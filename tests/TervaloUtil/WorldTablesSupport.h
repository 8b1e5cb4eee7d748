#pragma once
// What the NPC, monster, map point, quest and guide table tests share: their
// statics reset, and loading rows into the registered table of a number, where
// the other tables' lookups find it through Instance().

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"

#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"

namespace worldtest {

using Cells = tabletest::Cells;

inline void ResetWorldTables() {
    CNpcTable::ResetStatics();
    CNpcOperateTable::ResetStatics();
    CMonsterTable::ResetStatics();
    CMapPointTable::ResetStatics();
    CSceneMapPointTable::ResetStatics();
    CQuestTable::ResetStatics();
    CRequirementTable::ResetStatics();
    CGuideTable::ResetStatics();
    CGuideStepCfgTable::ResetStatics();
    CItemTable::ResetStatics();
}

struct CleanWorld : tabletest::CleanTables {
    CleanWorld() { ResetWorldTables(); }
    ~CleanWorld() { ResetWorldTables(); }
};

// Loads the rows into the registered table of class T, where Instance() finds it.
template <class Fixture, class T>
std::shared_ptr<T> LoadRegistered(const std::vector<Cells>& rows) {
    if (AllTableDefines::GetTableType("hero") == eTable_None) AllTableDefines::RegisteAllTables();
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    const std::string text = f.Text();
    auto table = CsvManager::GetInstance().GetOrCreateGetCsv(T::kNumber);
    table->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8, T::kCsvName);
    return std::static_pointer_cast<T>(table);
}

// How many messages of the capture contain the text.
inline std::size_t CountHolding(const stage::LogCapture& log, std::string_view text) {
    std::size_t n = 0;
    for (const std::string& m : log.Messages()) {
        if (m.find(text) != std::string::npos) ++n;
    }
    return n;
}

template <class Rows>
std::vector<std::int32_t> Ids(const Rows& rows) {
    std::vector<std::int32_t> out;
    for (const auto& r : rows) out.push_back(r->m_nID);
    return out;
}

}  // namespace worldtest
