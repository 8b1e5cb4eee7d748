// The catalogue walk over the records that the tables share with the
// messages: the records live below the messages, their walk here.

#include "Tervalo/Messages/MsgValueVisitor.h"
#include "TervaloUtil/Records/CSkillProInfo.h"
#include "TervaloUtil/Records/FullExplore.h"
#include "TervaloUtil/Records/SReward.h"

void CSkillProInfo::VisitValues(MsgValueVisitor& v) {
    v.Value("m_nProIndex", m_nProIndex);
    v.Value("m_nProValue", m_nProValue);
}

void FullExplore::VisitValues(MsgValueVisitor& v) {
    v.Value("nItemID", nItemID);
    v.Value("nCnt", nCnt);
}

void SReward::VisitValues(MsgValueVisitor& v) {
    v.Value("nItemID", nItemID);
    v.Value("nItemCnt", nItemCnt);
    v.Value("nQuality", nQuality);
}
