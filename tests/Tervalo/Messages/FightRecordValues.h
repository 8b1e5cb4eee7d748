/*
 * Hands the fields of each record by reference and in a fixed order to a visitor, which may read
 * or overwrite them. Before going into a pointer, an optional or a resizable list, the walk asks
 * the visitor whether it is present or how long it is, and shapes the record to the answer.
 * SVersifyFightData leads to its fighters and details, a detail to its results and statuses, and a
 * result to its own statuses. The names passed along are labels, and elements of one array share
 * the same label.
 */
#pragma once
// The value walk of the hand-written records (external= in the record
// descriptions: the fight-log records and the records the tables share),
// which the generated walk of the messages holding them calls. Fighters, details and results are shared pointers: a walk that
// asks for one makes it.

#include <cstddef>
#include <memory>
#include <vector>

#include "Tervalo/Records/SStatusInfo.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "TervaloUtil/Records/CSkillProInfo.h"
#include "TervaloUtil/Records/FullExplore.h"
#include "TervaloUtil/Records/SReward.h"
#include "tests/Tervalo/Messages/MsgValueVisitor.h"

namespace msgtest {

// The templates below call VisitValues on types from outside this namespace, so argument-dependent
// lookup would not search here. The overloads must be declared before the templates, or the calls
// inside them would not find them.
inline void VisitValues(SStatusInfo& m, MsgValueVisitor& v);
inline void VisitValues(SVersifyFightCharData& m, MsgValueVisitor& v);
inline void VisitValues(SVersifyFightResult& m, MsgValueVisitor& v);
inline void VisitValues(SVersifyFightDetail& m, MsgValueVisitor& v);
inline void VisitValues(SVersifyFightData& m, MsgValueVisitor& v);

// One optional record behind a shared pointer.
template <class T>
void VisitShared(MsgValueVisitor& v, const char* name, std::shared_ptr<T>& p) {
    // The visitor is told whether the record exists now and its answer decides what follows.
    // Returning the given value leaves the shape alone, while true on an empty pointer creates a
    // default record and false drops an existing one.
    if (v.Present(name, p != nullptr)) {
        if (!p) p = std::make_shared<T>();
        VisitValues(*p, v);
    } else {
        // Only this pointer lets go; another owner of the same record keeps it.
        p.reset();
    }
}

// A list of records behind shared pointers, every element present.
template <class T>
void VisitSharedList(MsgValueVisitor& v, const char* name, std::vector<std::shared_ptr<T>>& list, std::size_t limit) {
    // The size is settled before the elements are visited. Growing adds null pointers, which the
    // loop then fills, and shrinking drops the tail. The false argument says that the limit is a
    // ceiling and not a required count.
    list.resize(v.Count(name, list.size(), limit, false));
    for (auto& p : list) {
        if (!p) p = std::make_shared<T>();
        VisitValues(*p, v);
    }
}

inline void VisitValues(CSkillProInfo& m, MsgValueVisitor& v) {
    v.Value("m_nProIndex", m.m_nProIndex);
    v.Value("m_nProValue", m.m_nProValue);
}

inline void VisitValues(FullExplore& m, MsgValueVisitor& v) {
    v.Value("nItemID", m.nItemID);
    v.Value("nCnt", m.nCnt);
}

inline void VisitValues(SReward& m, MsgValueVisitor& v) {
    v.Value("nItemID", m.nItemID);
    v.Value("nItemCnt", m.nItemCnt);
    v.Value("nQuality", m.nQuality);
}

inline void VisitValues(SStatusInfo& m, MsgValueVisitor& v) {
    v.Value("ustStatusID", m.ustStatusID);
    v.Value("nLevel", m.nLevel);
}

inline void VisitValues(SVersifyFightCharData& m, MsgValueVisitor& v) {
    v.Value("lOnlyID", m.lOnlyID);
    v.Value("nID", m.nID);
    v.Value("nPosition", m.nPosition);
    v.Value("nHP", m.nHP);
    v.Value("nMaxHP", m.nMaxHP);
    v.Value("nCDTime", m.nCDTime);
    // Arrays of fixed size are walked without asking for a count, since their length cannot
    // change.
    for (auto& id : m.lstSkillID) v.Value("lstSkillID", id);
    for (auto& lv : m.lstSkillLv) v.Value("lstSkillLv", lv);
    v.Value("nWuXing", m.nWuXing);
    for (auto& attr : m.vAttr) v.Value("vAttr", attr);
    v.Value("nTempFightTime", m.nTempFightTime);
    v.Value("nSkillIndex", m.nSkillIndex);
    v.Value("nInitCDTime", m.nInitCDTime);
    v.Value("nBeginHP", m.nBeginHP);
}

inline void VisitValues(SVersifyFightResult& m, MsgValueVisitor& v) {
    v.Value("nTargetPos", m.nTargetPos);
    v.Value("nTargetValue", m.nTargetValue);
    v.Value("bMiss", m.bMiss);
    v.Value("bWard", m.bWard);
    v.Value("bCriticalHit", m.bCriticalHit);
    v.Value("nTagHP", m.nTagHP);
    v.Value("nFuDongMod", m.nFuDongMod);
    v.Value("ustTrickID", m.ustTrickID);
    v.Value("bStrike", m.bStrike);
    v.Value("nGeDangRandMod", m.nGeDangRandMod);
    v.Value("nCritRandMod", m.nCritRandMod);
    // Each fixed place is asked for separately, so a null may remain between filled ones. The list
    // visited through VisitSharedList further down has no null after the walk.
    for (auto& status : m.lstTargetStatusID) VisitShared(v, "lstTargetStatusID", status);
    v.Value("nTargetSkillIndex", m.nTargetSkillIndex);
    VisitSharedList(v, "m_lstTargetStatus", m.m_lstTargetStatus, SVersifyFightResult::kStatusCount);
    // The limit is 0 here because the list has no ceiling of its own. Added elements start at 0
    // until the visitor sets them.
    m.m_lstSecretStateID.resize(v.Count("m_lstSecretStateID", m.m_lstSecretStateID.size(), 0, false));
    for (auto& id : m.m_lstSecretStateID) v.Value("m_lstSecretStateID", id);
}

inline void VisitValues(SVersifyFightDetail& m, MsgValueVisitor& v) {
    v.Value("nFightTime", m.nFightTime);
    v.Value("nAttackPos", m.nAttackPos);
    v.Value("bMyHero", m.bMyHero);
    v.Value("bJiaXue", m.bJiaXue);
    v.Value("bIsMutAtt", m.bIsMutAtt);
    v.Value("nUseItemID", m.nUseItemID);
    v.Value("bNeedDoubleHit", m.bNeedDoubleHit);
    v.Value("bNeedStrike", m.bNeedStrike);
    v.Value("nDamCount", m.nDamCount);
    v.Value("nSrcHPRestore", m.nSrcHPRestore);
    v.Value("nSrcValue", m.nSrcValue);
    v.Value("nStrikeDamage", m.nStrikeDamage);
    v.Value("nAttSkillIndex", m.nAttSkillIndex);
    for (auto& status : m.lstAttackStatusID) VisitShared(v, "lstAttackStatusID", status);
    v.Value("nCurDanIndex", m.nCurDanIndex);
    v.Value("nTriggerMod", m.nTriggerMod);
    // The fixed result places and the lstResult list are separate members, and both are walked.
    // Filling one does not fill the other.
    for (auto& result : m.vResults) VisitShared(v, "vResults", result);
    VisitSharedList(v, "lstResult", m.lstResult, SVersifyFightDetail::kResultCount);
    VisitSharedList(v, "m_lstAttackStatus", m.m_lstAttackStatus, SVersifyFightDetail::kStatusCount);
    v.Value("nSkillIndex", m.nSkillIndex);
    v.Value("bConnect", m.bConnect);
    v.Value("nMoveTargetPos", m.nMoveTargetPos);
    // Resizing has to come before the loop, because the loop binds references to elements that
    // resizing could move.
    m.m_lstShowEffSecretStateID.resize(
        v.Count("m_lstShowEffSecretStateID", m.m_lstShowEffSecretStateID.size(), 0, false));
    for (auto& id : m.m_lstShowEffSecretStateID) v.Value("m_lstShowEffSecretStateID", id);
}

inline void VisitValues(SVersifyFightData& m, MsgValueVisitor& v) {
    v.Value("lKey", m.lKey);
    v.Value("bWin", m.bWin);
    for (auto& f : m.vHeros) VisitShared(v, "vHeros", f);
    for (auto& f : m.vMonsters) VisitShared(v, "vMonsters", f);
    // An absent list and an empty one are different states here, so presence is asked first and
    // the length only when the list exists.
    if (v.Present("vFightDetail", m.vFightDetail.has_value())) {
        // The optional must hold a list before it is dereferenced on the next line.
        if (!m.vFightDetail) m.vFightDetail.emplace();
        VisitSharedList(v, "vFightDetail", *m.vFightDetail, 0);
    } else {
        m.vFightDetail.reset();
    }
    // The two side lists share one ceiling, kSideCount, and the compact details have their own.
    // The optional detail list above passes 0 instead.
    VisitSharedList(v, "lstHero", m.lstHero, SVersifyFightData::kSideCount);
    VisitSharedList(v, "lstMonster", m.lstMonster, SVersifyFightData::kSideCount);
    VisitSharedList(v, "lstFightDetail", m.lstFightDetail, SVersifyFightData::kMaxCompactDetails);
    v.Value("bCanFight", m.bCanFight);
}

}  // namespace msgtest
