/*
 * Keeps a separate list of monster rows, draws a random row from the main map and hands out copies
 * that can be changed without touching the table. The list shares its rows with whoever passed
 * them in.
 */
#include "TervaloUtil/Tables/CMonsterTable.h"

#include "TervaloUtil/TableCore/TableListAt.h"
#include "Utilites/Streams/UnManagedHelper.h"


void CMonsterTable::AddToMonsterList(const std::shared_ptr<CMonsterPair>& row) { m_lstMonster.push_back(row); }

// The list holds rows, which die with m_lst.
void CMonsterTable::ClearMonsterList() { m_lstMonster.clear(); }

const std::vector<std::shared_ptr<CMonsterPair>>& CMonsterTable::GetMonsterList() const { return m_lstMonster; }

std::shared_ptr<const CMonsterPair> CMonsterTable::RandomGetMonsterPair() const {
    if (m_dic.Count() == 0) return nullptr;
    // The map is walked to the drawn position, so a draw costs time in step with its size. A
    // number outside the map's range would match no entry and end in null.
    const int n = UnManagedHelper::rand(static_cast<int>(m_dic.Count()));
    int i = 0;
    for (const auto& [key, row] : m_dic) {
        if (i++ == n) return row;
    }
    return nullptr;
}

std::int32_t CMonsterPair::GetSkillID(std::int32_t nIndex) const { return TableListAt(m_lstSkillID, nIndex); }

std::int32_t CMonsterPair::GetSkillLv(std::int32_t nIndex) const { return TableListAt(m_lstSkillLv, nIndex); }

// The cooldown is read from the speed field, so changing that field changes both.
float CMonsterPair::GetSkillCDTime() const { return m_fSpeed; }

// The copy owns its skill lists, so a creature changing them leaves the table
// alone.
std::shared_ptr<CMonsterPair> CMonsterPair::ToCopy() const {
    auto copy = std::make_shared<CMonsterPair>(*this);
    // The raw skill text is dropped from the copy alone; the parsed lists remain, so GetSkillID
    // and GetSkillLv still work on it.
    copy->m_strSkillID.clear();
    copy->m_strSkillLv.clear();
    copy->m_strAA.clear();
    copy->m_nAB = 0;
    return copy;
}
