#pragma once
// Decides who acts next in a fight. A fighter's n-th action falls due at n
// times its interval in whole milliseconds and the earliest due acts; while
// an attack is played the time line waits, and a pause that lasts 15 s is
// lifted by force. Replays of server-computed fights play a fixed attack
// queue instead, and call the end-of-fight command when it runs out.

#include "Fight/CFightSkill.h"
#include "Fight/CTimeMember.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class CPhalanx;
class CTurnBased;

class CTimeManger {
public:
    using CMember = CTimeMember;
    using Member = std::shared_ptr<CTimeMember>;
    struct CAttackData {
        std::uint64_t lAttackID = 0;
        std::uint64_t lTargetID = 0;
        std::int32_t nSkillIndex = 0;
        void Init() { *this = CAttackData{}; }
    };
    using OverFightCommandFunction = std::function<void()>;
    // Shared with the playback that supplies it, as the replay expects.
    using AttackQueue = std::shared_ptr<std::list<CAttackData>>;

    static constexpr float kPauseLimit = 15.0f;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kNullAttackLimit = 10.0f;

    void Init(CTurnBased* turnbased, CPhalanx* phalanx);
    float StartTime() const { return m_fStartTime; }
    void SetStartTime(float fTime) { m_fStartTime = fTime; }
    bool Pause() const { return m_bPause; }
    void StartPause() { m_bPause = true; }
    void ClosePause() { m_bPause = false; }

    void Update(float fTime, float fDTime);
    Member FindAttackEx();
    void AddMember(const Member& member);
    bool DelMember(const Member& member);
    bool DelMember(std::uint64_t nOnlyID);
    Member GetMember(std::uint64_t nOnlyID, bool bOnly) const;
    void SortList();
    void Reset();

    void SetArenaFight(bool bFight);
    bool IsArenaFight() const { return m_bArenaFight; }
    void SetTournFight(bool bTourn) { m_bTourn = bTourn; }
    bool IsTournFight() const { return m_bTourn; }
    void SetArenaAttackQueue(AttackQueue lst);
    void CheckArenaQueue();
    std::uint64_t GetArenaAttack() const { return Head().lAttackID; }
    std::uint64_t GetArenaTarget() const { return Head().lTargetID; }
    std::int32_t GetArenaAttackSkillIndex() const { return Head().nSkillIndex; }
    void PopArenaAttack() {
        if (!m_lstAttackQueue->empty()) m_lstAttackQueue->pop_front();
    }
    bool IsArenaOver() const { return !m_bArenaFight || m_lstAttackQueue->empty(); }
    void SetOverFightCommandFun(OverFightCommandFunction fun) { m_pOverFightCommand = std::move(fun); }
    void SetWaitTime(float fTime) { m_fWaitTime = fTime; }
    float WaitTime() const { return m_fWaitTime; }

    const std::vector<Member>& Members() const { return m_lst; }
    const std::list<CAttackData>& ArenaQueue() const { return *m_lstAttackQueue; }

private:
    const CAttackData& Head() const {
        static const CAttackData none;
        return m_lstAttackQueue->empty() ? none : m_lstAttackQueue->front();
    }
    // False when the frame ends here.
    bool HoldPause(float fDTime);
    void NoAttacker(float fDTime);
    void TakeTurn(CTimeMember& m);
    void OverFight() const {
        if (m_pOverFightCommand) m_pOverFightCommand();
    }
    Member FindArenaAttack();

    float m_fStartTime = 0.0f;
    bool m_bPause = false;
    std::vector<Member> m_lst;
    CTurnBased* m_TurnBased = nullptr;
    CPhalanx* m_Phalanx = nullptr;
    float m_fPauseHoldTime = 0.0f;
    bool m_bArenaFight = false;
    bool m_bTourn = false;
    AttackQueue m_lstAttackQueue = std::make_shared<std::list<CAttackData>>();
    float m_fNullAttackTime = 0.0f;
    OverFightCommandFunction m_pOverFightCommand;
    float m_fWaitTime = 0.0f;
};
