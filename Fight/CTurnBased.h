#pragma once
// Turns "this fighter acts now" into a queued attack: the skill slot, the
// target (through the sides' formation, or directly the first fighter of a
// side) and the attack itself. Each frame the oldest attack goes to the
// game's callback, one at a time: nothing more while one is being played.

#include "Fight/CPhalanx.h"
#include "Fight/CTimeMember.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CTurnBased {
public:
    struct CElement {
        std::uint64_t m_nAttackerID = 0;
        std::uint64_t m_nTargeterID = 0;
        std::int64_t m_nSkillID = 0;
        std::int32_t m_nSkillLevel = 0;
        float m_fSkillCDTime = 0.0f;
        bool m_bMonsterHero = false;
        std::int32_t m_nFightIndex = -1;
        std::int32_t m_nCurAttSkillIndex = 0;

        bool IsEmpty() const {
            return m_nAttackerID == 0 || m_nTargeterID == 0 || m_nSkillID == 0 || m_nSkillLevel == 0 ||
                   !(m_fSkillCDTime > 0.0f);
        }
    };
    using DoneAttackCommandFunction = std::function<void(const CElement&)>;

    bool Match(CTimeMember& member, const CPhalanx* phalanx, std::uint64_t& lTargetID, bool bMonsterHero);
    bool MatchNext(CTimeMember& member, const CPhalanx* phalanx, bool bMonsterHero);
    bool MatchJueJi(std::uint64_t lTargetID, CTimeMember& member, const CPhalanx* phalanx, bool bMonsterHero);
    bool MatchArena(CTimeMember& member, const CPhalanx* phalanx, std::uint64_t lTargetID, std::int32_t nSkillIndex,
                    bool bMonsterHero);
    // False when the element is incomplete and was dropped.
    bool AddElement(const CElement& element);
    CElement DelElement();
    void Update(float fTime, float fDTime);
    void SetDoneAttackCommandFun(DoneAttackCommandFunction fun) { m_DoneAttackCommand = std::move(fun); }
    void ResetCurElement() { m_CurElement.reset(); }
    void Reset();

    const std::optional<CElement>& CurElement() const { return m_CurElement; }
    bool DirectMatch() const { return m_bDirectMatch; }
    void SetDirectMatch(bool bDirect) { m_bDirectMatch = bDirect; }
    std::int32_t FightIndex() const { return m_nFightIndex; }
    void SetFightIndex(std::int32_t nIndex) { m_nFightIndex = nIndex; }
    std::size_t QueueSize() const { return m_queueAttack.size() - m_nQueueHead; }
    // Update would hand out the next attack: none is current and one waits.
    bool HasAttackToHandOut() const { return !m_CurElement && QueueSize() != 0; }

private:
    // The target of the slot's action; nullopt when the match fails.
    std::optional<std::uint64_t> ChooseTarget(const CTimeMember& member, const CFightSkill& skill,
                                              const CPhalanx* phalanx, bool bMonsterHero) const;
    bool Queue(CTimeMember& member, std::int32_t nSlot, std::uint64_t target, bool bMonsterHero);
    static const CFightSkill* UsableSlot(const CTimeMember& member, std::int32_t nSlot);

    // First in, first out: the elements from m_nQueueHead on. A vector that
    // is emptied when drained keeps its room, so a fight's turns allocate
    // nothing once it has room for one (a deque frees and takes nodes as it
    // moves).
    std::vector<CElement> m_queueAttack;
    std::size_t m_nQueueHead = 0;
    std::optional<CElement> m_CurElement;
    bool m_bDirectMatch = false;
    std::int32_t m_nFightIndex = -1;
    DoneAttackCommandFunction m_DoneAttackCommand;
};
