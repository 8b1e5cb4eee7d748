#pragma once
// A whole fight without the game: two sides of formula records on a grid,
// driven in fixed frames. The main queue's attack callback plays each
// attack at once, as the game flow and the attack state do: pause, the hit
// against the attack's target with the coefficient row (or the formula
// texts), the attacker's follow-up bonus while it lives, the dead removed,
// the outcome, then the pause ended, the attack dropped and the fighter's
// wait cleared with a wait of half a second.
//
// The fight simulator, the golden fight tests and the benchmark run it.

#include "Fight/Fight.h"
#include "Fight/Harness/FightDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fightharness {

struct Fighter {
    std::uint64_t id = 0;
    eCampFlag camp = eCamp_Red;
    std::int32_t key = 0;  // the point on three columns: row key / 3, column key % 3
    float interval = 1.0f;
    std::shared_ptr<CFormularData> record;
    std::vector<CFightSkill> skills;  // empty: one attack skill (id 1, level 1, cool-down 1 s)
    std::optional<std::int32_t> pos;  // the time line's order; none: the key
    std::optional<stage::Vector2> point;  // (row, column) on any grid; none: from the key
};

struct Hit {
    std::int32_t frame = 0;
    CTurnBased::CElement element;
    CFormula::Results results;
    std::int64_t targetLife = 0;
    std::int64_t attackerLife = 0;
};

// The attribute captions the formula texts name; loaded once.
void LoadCaptions();
// A fighter's record with every part and one skill slot (the current one).
std::shared_ptr<CFormularData> MakeRecord(std::int64_t onlyID, std::int64_t life);
// The skill every attack uses: an empty attribute set, with its weapon.
std::shared_ptr<CSkillData> MakeSkill();

class FightHarness {
public:
    // mods empty: the formula texts' path. cards none: the engine's own decks.
    FightHarness(std::shared_ptr<IFormulaCards> cards, CFormula::Mods mods, stage::Vector2 grid,
                 const stage::OrderedMap<std::int32_t, std::string>& formulas = {});
    // The described fight, its fighters added; seeds the shared chance
    // source first when the description deals no cards.
    explicit FightHarness(const FightDescription& d);
    // The countdown callback names this harness: it goes with it.
    ~FightHarness() { Fight::SetCountDownFun(nullptr); }
    FightHarness(const FightHarness&) = delete;
    FightHarness& operator=(const FightHarness&) = delete;

    Fight& Engine() { return m_fight; }
    void Add(const Fighter& f);
    // Runs until the outcome is decided and the engine resets, or the frame
    // limit; answers the frame in which the fight ended, -1 at the limit.
    std::int32_t Run(float frame, std::int32_t maxFrames);
    // The described run.
    std::int32_t Run();
    // A run a frame at a time: the game's start of a loaded fight, then one
    // fixed frame per Step, true once the fight has ended.
    void Start(float frame);
    bool Step();

    // One hit of the attacker on the target, as an attack plays it: the
    // results; none for a fighter not in the fight.
    const CFormula::Results& Resolve(std::uint64_t attackerId, std::uint64_t targetId);

    const std::vector<Hit>& Hits() const { return m_hits; }
    // Off: the hits are not kept (long runs that only measure).
    void KeepHits(bool keep) { m_keepHits = keep; }
    // Attacks played, kept or not.
    std::int32_t HitCount() const { return m_hitCount; }
    eWinOrLosFlag Outcome() const { return m_outcome; }
    // Frames run so far, and their length.
    std::int32_t Frames() const { return m_frame; }
    float FrameLength() const { return m_frameLength; }

private:
    void Play(const CTurnBased::CElement& e);
    void Strike(const std::shared_ptr<CFormularData>& attacker, const std::shared_ptr<CFormularData>& target);

    Fight m_fight;
    CFormula::Mods m_mods;
    std::shared_ptr<CSkillData> m_skill = MakeSkill();
    std::map<std::uint64_t, Fighter> m_fighters;
    std::vector<Hit> m_hits;
    bool m_keepHits = true;
    std::int32_t m_hitCount = 0;
    // Reused by every hit, so a long run allocates nothing for them.
    std::vector<std::shared_ptr<CFormularData>> m_targets;
    CFormula::Results m_results;
    std::int32_t m_frame = 0;
    float m_frameLength = 0.0f;
    eWinOrLosFlag m_outcome = eWinOrLos_None;
    float m_describedFrame = 0.1f;
    std::int32_t m_describedFrames = 0;
};

}  // namespace fightharness
