#pragma once
// The animator parameter names and state hashes every animated creature
// shares. A hash is the animator's own name hash (stage::NameHash), so it
// equals what the animator reports; state paths are "Base Layer." and one
// of the action names of GlobleConfig. The values are fixed before first
// use: they are built from GlobleConfig's names, which their header defines
// (and so initialises) before these.

#include <cstdint>
#include <string>

#include "Stage/anim/NameHash.h"
#include "Utilites/Config/GlobleConfig.h"

class AnimatorHasID {
    static std::int32_t State(const std::string& action) { return stage::NameHash(kPrefix + action); }
    static inline const std::string kPrefix = "Base Layer.";

public:
    static inline const std::string g_strComboxParm = "bComBox";
    static inline const std::int32_t g_strComboxParmHashID = stage::NameHash(g_strComboxParm);
    static inline const std::string g_strComboxTriggerParm = "bCombTrigger";
    static inline const std::string g_strOnceTrigger = "OnceTrigger";
    static inline const std::string g_strState = "iState";
    static inline const std::int32_t g_iStateHashID = stage::NameHash(g_strState);

    static inline const std::int32_t g_iStandHashID = stage::NameHash("Base Layer.stand");
    static inline const std::int32_t g_iStandKnifeHashID = State(GlobleConfig::s_strStand_knife);
    static inline const std::int32_t g_iStandswordHashID = State(GlobleConfig::s_strStand_sword);
    static inline const std::int32_t g_iStandstickHashID = State(GlobleConfig::s_strStand_stick);
    static inline const std::int32_t g_iStanddartsHashID = State(GlobleConfig::s_strStand_darts);
    static inline const std::int32_t g_iStandgloveHashID = State(GlobleConfig::s_strStand_glove);
    static inline const std::int32_t g_iAttack_combHashID = State(GlobleConfig::s_strAttack_comb);
    static inline const std::int32_t g_iAttack_knife_combHashID = State(GlobleConfig::s_strAttack_knife_comb);
    static inline const std::int32_t g_iAttack_sword_combHashID = State(GlobleConfig::s_strAttack_sword_comb);
    static inline const std::int32_t g_iAttack_stick_combHashID = State(GlobleConfig::s_strAttack_stick_comb);
    static inline const std::int32_t g_iAttack_darts_combHashID = State(GlobleConfig::s_strAttack_darts_comb);
    static inline const std::int32_t g_iAttack_com1bHashID = State(GlobleConfig::g_strAttack_comb1);
    static inline const std::int32_t g_iAttack_knife_comb1HashID = State(GlobleConfig::g_strAttack_knife_comb1);
    static inline const std::int32_t g_iAttack_sword_comb1HashID = State(GlobleConfig::g_strAttack_sword_comb1);
    static inline const std::int32_t g_iAttack_stick_comb1HashID = State(GlobleConfig::g_strAttack_stick_comb1);
    static inline const std::int32_t g_iAttack_darts_comb1HashID = State(GlobleConfig::g_strAttack_darts_comb1);
    static inline const std::int32_t g_iAttackByHashID = stage::NameHash("Base Layer.attackby");
    static inline const std::int32_t g_iAttackHashID = State(GlobleConfig::s_strAttack);
    static inline const std::int32_t g_iAttack_knife_HashID = State(GlobleConfig::s_strAttack_knife);
    static inline const std::int32_t g_iAttack_sword_HashID = State(GlobleConfig::s_strAttack_sword);
    static inline const std::int32_t g_iAttack_stick_HashID = State(GlobleConfig::s_strAttack_stick);
    static inline const std::int32_t g_iAttack_darts_HashID = State(GlobleConfig::s_strAttack_darts);
    static inline const std::int32_t g_iWarn_HashID = State(GlobleConfig::s_strWarn);
    static inline const std::int32_t g_iWarn_s_HashID = State(GlobleConfig::s_strWarn_weapons);
    static inline const std::int32_t g_iWarn_l_HashID = State(GlobleConfig::s_strWarn_weaponl);

    // GlobleConfig.Init: the state records of the action table. The
    // start-up calls it once.
    static void Init() { GlobleConfig::Init(); }
    static void ResetAllParam() {}
};
