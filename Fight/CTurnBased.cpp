/*
 * Builds attacks for fighters and hands them out in order. The match methods pick a slot and a
 * target, then queue a complete element; Update moves the oldest one into the current element and
 * passes it to the callback. While a current element is set nothing more leaves the queue, so
 * ResetCurElement has to be called before the next attack can go out. MatchNext and MatchJueJi do
 * that themselves and call Update at once.
 */
#include "Fight/CTurnBased.h"

#include "Utilites/Logging/DebugCustom.h"

namespace {

// Handed-out elements are erased only from this count on, so short queues are not shifted at every
// turn.
constexpr std::size_t kCompactAfter = 32;

}  // namespace

// Null for an index out of range as well as for a slot without a skill. Queue dereferences its
// slot unchecked, so the match methods must pass this test first.
const CFightSkill* CTurnBased::UsableSlot(const CTimeMember& member, std::int32_t nSlot) {
    const CFightSkill* skill = member.Slot(nSlot);
    return skill && skill->m_nSkillID > 0 ? skill : nullptr;
}

// Two kinds of "no target" differ here. nullopt ends the match at once, while 0, for a fighter the
// formation does not know, goes on to Queue, where AddElement drops the element as incomplete.
std::optional<std::uint64_t> CTurnBased::ChooseTarget(const CTimeMember& member, const CFightSkill& skill,
                                                      const CPhalanx* phalanx, bool bMonsterHero) const {
    if (m_bDirectMatch) {
        if (!phalanx) return std::nullopt;
        return skill.m_bAvail == bMonsterHero ? phalanx->GetOnlyID_Bule() : phalanx->GetOnlyID_Red();
    }
    if (!phalanx) return std::nullopt;
    const CPhalanx::Member side = phalanx->GetMember(member.m_nOnlyID);
    if (!side) return std::uint64_t{0};
    const std::uint64_t target = phalanx->Match(side, skill.m_bAvail);
    if (target == 0) {
        DebugCustom::LogError("匹配敌人失败!");
        return std::nullopt;
    }
    return target;
}

// A match whose element is dropped answers false: a success with nothing
// queued would leave the fighter waiting and hold the whole time line.
bool CTurnBased::Queue(CTimeMember& member, std::int32_t nSlot, std::uint64_t target, bool bMonsterHero) {
    const CFightSkill& skill = *member.Slot(nSlot);
    member.m_nAttSkillIndex = nSlot;
    CElement element;
    element.m_nAttackerID = member.m_nOnlyID;
    element.m_nTargeterID = target;
    element.m_nSkillID = skill.m_nSkillID;
    element.m_nSkillLevel = skill.m_nSkillLevel;
    element.m_fSkillCDTime = skill.m_fCDTime;
    element.m_bMonsterHero = bMonsterHero;
    element.m_nFightIndex = m_nFightIndex;
    element.m_nCurAttSkillIndex = nSlot;
    return AddElement(element);
}

bool CTurnBased::Match(CTimeMember& member, const CPhalanx* phalanx, std::uint64_t& lTargetID, bool bMonsterHero) {
    const std::int32_t slot = member.GetFirstAttackIndex();
    const CFightSkill* skill = UsableSlot(member, slot);
    if (!skill) return false;
    const std::optional<std::uint64_t> target = ChooseTarget(member, *skill, phalanx, bMonsterHero);
    if (!target) return false;
    // A direct match leaves the caller's target untouched.
    if (!m_bDirectMatch) lTargetID = *target;
    return Queue(member, slot, *target, bMonsterHero);
}

bool CTurnBased::MatchNext(CTimeMember& member, const CPhalanx* phalanx, bool bMonsterHero) {
    // The external arts rotate 0, 1, 2, 0. An empty next slot makes the match fail; it is not
    // skipped.
    const std::int32_t slot = member.m_nAttSkillIndex == 2 ? 0 : member.m_nAttSkillIndex + 1;
    const CFightSkill* skill = UsableSlot(member, slot);
    if (!skill) return false;
    const std::optional<std::uint64_t> target = ChooseTarget(member, *skill, phalanx, bMonsterHero);
    if (!target) return false;
    // Cleared only once slot and target are settled, so a failure before this point keeps the
    // current attack. Without it the Update below would hand out nothing.
    ResetCurElement();
    const bool queued = Queue(member, slot, *target, bMonsterHero);
    Update(0.0f, 0.0f);
    return queued;
}

bool CTurnBased::MatchJueJi(std::uint64_t lTargetID, CTimeMember& member, const CPhalanx* phalanx,
                            bool bMonsterHero) {
    const std::int32_t slot = CTimeMember::kJueJiSlot;
    const CFightSkill* skill = UsableSlot(member, slot);
    if (!skill) return false;
    // A target given by the caller is taken as it is; only 0 starts a search.
    std::uint64_t target = lTargetID;
    if (target == 0) {
        const std::optional<std::uint64_t> chosen = ChooseTarget(member, *skill, phalanx, bMonsterHero);
        if (!chosen) return false;
        target = *chosen;
    }
    ResetCurElement();
    const bool queued = Queue(member, slot, target, bMonsterHero);
    Update(0.0f, 0.0f);
    return queued;
}

bool CTurnBased::MatchArena(CTimeMember& member, const CPhalanx*, std::uint64_t lTargetID, std::int32_t nSkillIndex,
                            bool bMonsterHero) {
    if (!UsableSlot(member, nSkillIndex) || lTargetID == 0) return false;
    return Queue(member, nSkillIndex, lTargetID, bMonsterHero);
}

bool CTurnBased::AddElement(const CElement& element) {
    if (element.IsEmpty()) return false;
    m_queueAttack.push_back(element);
    return true;
}

CTurnBased::CElement CTurnBased::DelElement() {
    if (QueueSize() == 0) return CElement{};
    CElement element = m_queueAttack[m_nQueueHead++];
    if (m_nQueueHead == m_queueAttack.size()) {
        m_queueAttack.clear();
        // With 64 elements queued, the 32nd call brings the head to 32, and 32 * 2 reaches 64: the
        // front half is erased and the head returns to 0. No more elements are moved than are
        // dropped.
        m_nQueueHead = 0;
    } else if (m_nQueueHead >= kCompactAfter && m_nQueueHead * 2 >= m_queueAttack.size()) {
        // A queue that is never drained does not keep what it has handed out.
        m_queueAttack.erase(m_queueAttack.begin(), m_queueAttack.begin() + static_cast<std::ptrdiff_t>(m_nQueueHead));
        m_nQueueHead = 0;
    }
    return element;
}

void CTurnBased::Update(float, float) {
    if (!HasAttackToHandOut()) return;
    m_CurElement = DelElement();
    // A copy: the callback may clear or replace the current element.
    const CElement current = *m_CurElement;
    if (m_DoneAttackCommand) m_DoneAttackCommand(current);
}

// The direct flag is cleared too, so an owner that needs it must set it again. The fight index and
// the callback stay.
void CTurnBased::Reset() {
    m_CurElement.reset();
    m_queueAttack.clear();
    m_nQueueHead = 0;
    m_bDirectMatch = false;
}
