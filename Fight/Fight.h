#pragma once
// The fight engine as the rest of the game sees it: the formula engine, the
// two sides, the main turn queue and time line, a hero pair whose targets
// are chosen directly, the outcome, the time limit with its expiry callback
// and the cool-down of the restoring item.

#include "Fight/CFormula.h"
#include "Fight/CPhalanx.h"
#include "Fight/CTimeManger.h"
#include "Fight/CTurnBased.h"
#include "Fight/FightFlags.h"
#include "Stage/runtime/OrderedMap.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Fight {
public:
    using CountDownFuntion = std::function<void()>;

    // cards: tests only, handed to the formula engine.
    explicit Fight(std::shared_ptr<IFormulaCards> cards = nullptr);

    void Init(const stage::OrderedMap<std::int32_t, std::string>& dicFormular);
    void Update(float fTime, float fDTime);
    // Whether Update(_, fDTime) would change anything: an outcome to reset,
    // a time line started, a turn queue with an attack to hand out, or the
    // item's cool-down not at rest. The frame skips the call while it is false.
    // Inline: the frame asks it every frame, in and out of a fight.
    bool HasFrameWork(float fDTime) const {
        if (m_eEndFlag == eWinOrLos_Win || m_eEndFlag == eWinOrLos_Los) return true;
        // A time line runs, and the count-down counts, only once started.
        if (!(m_TimeManger.StartTime() <= 0.0f) || !(m_TimeManger_Hero.StartTime() <= 0.0f)) return true;
        if (m_TurnBased.HasAttackToHandOut() || m_TurnBased_Hero.HasAttackToHandOut()) return true;
        // The cool-down's step max(0, t - dt) leaves a plain zero as it is for
        // every elapsed time that is not negative; -0 (or any other value)
        // takes the step.
        return std::bit_cast<std::uint32_t>(m_fCurUseItemTime) != 0u || fDTime < 0.0f;
    }
    void Reset();
    eWinOrLosFlag End();
    bool IsOver() const { return m_Phalanx.IsOver(); }
    bool DelMember(std::uint64_t nOnlyID);
    bool IsRed(std::uint64_t uOnlyId) const { return m_Phalanx.IsRed(uOnlyId); }
    bool Pause(bool bHero) const { return TimeLine(bHero).Pause(); }
    void StartPause(bool bHero) { TimeLine(bHero).StartPause(); }
    void StartPause() {
        StartPause(true);
        StartPause(false);
    }
    void ResetTimeManger(bool bHero) { TimeLine(bHero).ClosePause(); }
    void ResetTurnBased(bool bHero) { (bHero ? m_TurnBased_Hero : m_TurnBased).ResetCurElement(); }
    bool CanUseRestoreHPItem() const { return m_fCurUseItemTime <= 0.0f; }
    static void SetCountDownFun(CountDownFuntion fun) { CountDown() = std::move(fun); }
    void PopArenaAttack() { m_TimeManger.PopArenaAttack(); }

    CFormula& Formula() { return m_Formula; }
    CPhalanx& Phalanx() { return m_Phalanx; }
    CTurnBased& TurnBased() { return m_TurnBased; }
    CTimeManger& TimeManger() { return m_TimeManger; }
    CTurnBased& TurnBased_Hero() { return m_TurnBased_Hero; }
    CTimeManger& TimeManger_Hero() { return m_TimeManger_Hero; }
    eWinOrLosFlag EndFlag() const { return m_eEndFlag; }
    void SetEndFlag(eWinOrLosFlag flag) { m_eEndFlag = flag; }
    float CDTime_UseItem() const { return m_fCDTime_UseItem; }
    float CurUseItemTime() const { return m_fCurUseItemTime; }
    void SetCurUseItemTime(float fTime) { m_fCurUseItemTime = fTime; }
    float CountDownTime() const { return m_fCountDownTime; }
    void SetCountDownTime(float fTime) { m_fCountDownTime = fTime; }
    float FightTime() const { return m_fTmpCDTime; }

private:
    static CountDownFuntion& CountDown();
    CTimeManger& TimeLine(bool bHero) { return bHero ? m_TimeManger_Hero : m_TimeManger; }
    const CTimeManger& TimeLine(bool bHero) const { return bHero ? m_TimeManger_Hero : m_TimeManger; }
    void RunCountDown(float fDTime);

    CFormula m_Formula;
    CPhalanx m_Phalanx;
    CTurnBased m_TurnBased;
    CTimeManger m_TimeManger;
    CTurnBased m_TurnBased_Hero;
    CTimeManger m_TimeManger_Hero;
    eWinOrLosFlag m_eEndFlag = eWinOrLos_None;
    float m_fCDTime_UseItem = 10.0f;
    float m_fCurUseItemTime = 0.0f;
    float m_fCountDownTime = 0.0f;
    float m_fTmpCDTime = 0.0f;
};
