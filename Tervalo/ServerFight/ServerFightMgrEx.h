#pragma once
// The server-verified fight: the client simulates a map fight on the
// server's random numbers with the server's own rules. Here: the skill data
// each simulated fighter carries, prepared once per fighter and slot with
// the same steps as the local fight's attack state.

#include <cstdint>
#include <memory>

class CBiology;
class CFormularData;
class SVersifyFightCharData;
struct CSkillData;

class ServerFightMgrEx {
public:
    // Copies the creature's fight data into formulardata (made when null);
    // nothing without a creature.
    static void InitRectifyCharFormularData(const std::shared_ptr<CBiology>& pMonster,
                                            std::shared_ptr<CFormularData>& formulardata);
    // A fresh skill data for each of the four slots; a slot whose record
    // names a skill takes that slot's skill of the formula data and its
    // bonuses, the others keep the defaults.
    static void CheckRectifyCharSkillData(SVersifyFightCharData& info);
    // One slot's bonuses: the slot, defence and dodge skills, the damage
    // share floor of 1, the quick-resolve decrease and the special-weapon
    // bonus of a hero (lHeroOnlyID above 0).
    static void CheckRectifyCharSkillDataByType(CSkillData& data, const std::shared_ptr<CFormularData>& pFormuData,
                                                std::int32_t type, std::int64_t lHeroOnlyID);
    // Adds one skill's bonuses; an unknown skill adds nothing.
    static void CheckRectifyCharSkillDataByID(CSkillData& data, std::int64_t nSkillID, std::int32_t nSkillLv,
                                              std::int32_t nSecretID, std::int32_t nSecretLevel);
};
