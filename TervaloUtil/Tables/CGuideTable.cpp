#include "TervaloUtil/Tables/CGuideTable.h"

#include "TervaloUtil/TableCore/TableIndex.h"
#include "TervaloUtil/TableCore/TableListAt.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"

// A fight guide finished by a quest shows on the main screen as well. The
// type index has just filed the row if it is a fight guide; asking it spares
// a second log of an unknown type name.
void CGuideTable::AddFightQuestToMain(const std::shared_ptr<CGuidePair>& row) {
    if (GetFinishType(row->m_strFinishType) != eGuide_FinishType::eFinishType_Quest) return;
    const auto* fights = m_dicGuide.Find(eGuide_GuideType::eGuideType_Fight);
    if (fights == nullptr || fights->empty() || fights->back() != row) return;
    TableIndex::AddToList(m_dicGuide, eGuide_GuideType::eGuideType_GameMain, row);
}

const std::vector<std::shared_ptr<CGuidePair>>* CGuideTable::GetGuideList(eGuide_GuideType eType) const {
    return m_dicGuide.Find(eType);
}

const std::vector<std::shared_ptr<CGuidePair>>* CGuideTable::GetGuideListEx(eGuide_Type eType) const {
    return m_dicGuideEx.Find(eType);
}

std::int32_t CGuideTable::GetGuideCount() const { return static_cast<std::int32_t>(m_lst.size()); }

std::int32_t CGuidePair::GetGuideStep(std::int32_t nIndex) const { return TableListAt(m_lstSteps, nIndex); }

std::int32_t CGuidePair::GetTotalSteps() const { return static_cast<std::int32_t>(m_lstSteps.size()); }

std::int32_t CGuidePair::GetQuestByIndex(std::int32_t nIndex) const { return TableListAt(m_lstQuestIDs, nIndex); }

std::int32_t CGuideStepCfgPair::GetQuestID(std::int32_t nIndex) const { return TableListAt(m_lstQuestID, nIndex); }
