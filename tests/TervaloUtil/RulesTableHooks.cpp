/*
 * Appends one line per hook call of the table to a list shared by the whole process, which keeps
 * growing until a caller clears it.
 */
#include "RulesTableHooks.h"

#include "tests/TervaloUtil/CRulesTable.h"

std::vector<std::string>& RulesHookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void CRulesTable::NoteRow(const std::shared_ptr<CRulesPair>& row) {
    // The row's indexes are filled before its hooks run.
    RulesHookCalls().push_back("row " + std::to_string(row->m_nID) + " indexed " +
                               std::to_string(m_dicIDByName.Count()));
}

void CRulesTable::NoteLoad() { RulesHookCalls().push_back("load " + std::to_string(m_lst.size())); }

void CRulesTable::NoteClear() { RulesHookCalls().push_back("clear"); }

// An id for which no row comes back gives -1.
std::int32_t CRulesTable::WeightOf(std::int32_t nID) const {
    const auto row = GetRulesPair(nID);
    return row ? row->m_nWeight : -1;
}
