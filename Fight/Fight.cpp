/*
 * Drives a fight frame by frame. Update runs the time limit first, then resets everything if an
 * outcome is set, and otherwise advances each time line before its turn queue, so an attack queued
 * by then can go out in the same frame.
 */
#include "Fight/Fight.h"

#include <algorithm>

Fight::Fight(std::shared_ptr<IFormulaCards> cards) : m_Formula(std::move(cards)) {}

Fight::CountDownFuntion& Fight::CountDown() {
    static CountDownFuntion fun;
    return fun;
}

void Fight::Init(const stage::OrderedMap<std::int32_t, std::string>& dicFormular) {
    m_TimeManger.Init(&m_TurnBased, &m_Phalanx);
    m_TimeManger_Hero.Init(&m_TurnBased_Hero, &m_Phalanx);
    m_TurnBased_Hero.SetDirectMatch(true);
    m_Formula.InitFormular(&dicFormular);
}

void Fight::RunCountDown(float fDTime) {
    if (m_TimeManger.StartTime() <= 0.0f || m_fCountDownTime <= 0.0f) return;
    m_fCountDownTime -= fDTime;
    if (m_fCountDownTime > 0.0f) return;
    m_fCountDownTime = 0.0f;
    // In a tournament fight the limit just stops at 0, with no loss and no callback.
    if (m_TimeManger.IsTournFight() || m_eEndFlag == eWinOrLos_Los) return;
    m_eEndFlag = eWinOrLos_Los;
    // Cleared before the call: it fires once, even if it sets a new one.
    CountDownFuntion fun = std::move(CountDown());
    CountDown() = nullptr;
    if (fun) fun();
}

void Fight::Update(float fTime, float fDTime) {
    RunCountDown(fDTime);
    // A loss set by the count-down above is reset in this same call, after its callback has run.
    if (m_eEndFlag == eWinOrLos_Win || m_eEndFlag == eWinOrLos_Los) {
        Reset();
        return;
    }
    m_TimeManger.Update(fTime, fDTime);
    m_TurnBased.Update(fTime, fDTime);
    m_TimeManger_Hero.Update(fTime, fDTime);
    m_TurnBased_Hero.Update(fTime, fDTime);
    m_fCurUseItemTime = std::max(0.0f, m_fCurUseItemTime - fDTime);
}

void Fight::Reset() {
    m_eEndFlag = eWinOrLos_None;
    m_TimeManger.Reset();
    m_TimeManger_Hero.Reset();
    m_TurnBased.Reset();
    m_TurnBased_Hero.Reset();
    // The queue's own Reset has just cleared this flag.
    m_TurnBased_Hero.SetDirectMatch(true);
    m_Phalanx.Reset();
    // Saved before the count-down is zeroed below; FightTime returns it.
    m_fTmpCDTime = m_fCountDownTime;
    m_fCurUseItemTime = 0.0f;
    m_fCountDownTime = 0.0f;
}

eWinOrLosFlag Fight::End() {
    m_eEndFlag = m_Phalanx.End();
    return m_eEndFlag;
}

bool Fight::DelMember(std::uint64_t nOnlyID) {
    // Both removals run before the results are combined; a single && expression would skip the
    // second when the first fails.
    const bool timeLine = m_TimeManger.DelMember(nOnlyID);
    const bool side = m_Phalanx.DelMember(nOnlyID);
    return timeLine && side;
}
