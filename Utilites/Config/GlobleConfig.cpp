/*
 * Turns animation action names into state numbers and state numbers into records with the animator
 * path and its hash, and carries the settings changes that need more than a plain store.
 * MakeStateTable supplies the name table, Init derives the records from it, and GetActionParam and
 * GetStateInfo answer from the two tables. Names can be looked up as soon as the name table
 * exists, but records only after Init has run. ResetToDefaults empties the records, so Init has to
 * follow it before they are used again.
 */
#include "Utilites/Config/GlobleConfig.h"

#include "Stage/anim/NameHash.h"
#include "Stage/core/FrameClock.h"
#include "Utilites/Core/ResetRegistry.h"

void GlobleConfig::DownLoadFailed(bool bCheck) {
    // Both conditions must hold to skip the record: an unchecked failure is recorded even while
    // the launcher runs, and a checked one is recorded once the launcher flag is off.
    if (m_bLauncher && bCheck) {
        return;
    }
    m_bDownLoadFailed = true;
}

void GlobleConfig::VexaOperationMode(uint16_t mode) {
    m_eVexaOperationMode = mode;
    // The lock set before the call is lost for these two modes: a lock of 2 becomes 0 on normal
    // and 3 on touch, while another mode leaves it at 2. A lock that should differ from the mode's
    // own has to be set after the mode.
    if (mode == eVexaOperation_Normal) {
        if (m_eAutoBattleLockTarget != 0) m_eAutoBattleLockTarget = 0;
    } else if (mode == eVexaOperation_Touch) {
        if (m_eAutoBattleLockTarget != 3) m_eAutoBattleLockTarget = 3;
    }
}

int GlobleConfig::GetCurRenderTimes() {
    return static_cast<int>(stage::FrameClock::GetInstance().FrameCount());
}

DictionaryView<std::string, eAnimStateType> GlobleConfig::MakeStateTable() {
    // The key is the text of a name constant, not the constant's own name. Init walks these
    // entries, so a state left out here has neither a number by name nor a record: "miss_glove" is
    // not listed, and GetActionParam gives eAnimStateType_Max for it.
    DictionaryView<std::string, eAnimStateType> table;
    auto add = [&table](const std::string& name, eAnimStateType state) { table.Add(name, state); };
        add(s_strBorn, eAnimStateType_Born);
        add(s_strStand, eAnimStateType_Stand);
        add(s_strStand_knife, eAnimStateType_Stand_knife);
        add(s_strStand_sword, eAnimStateType_Stand_sword);
        add(s_strStand_stick, eAnimStateType_Stand_stick);
        add(s_strStand_darts, eAnimStateType_Stand_darts);
        add(s_strStand_glove, eAnimStateType_Stand_glove);
        add(s_strStandBy, eAnimStateType_StandBy);
        add(s_strSpecialStand, eAnimStateType_SpecialStand);
        add(s_strMove, eAnimStateType_Move);
        add(s_strWarn, eAnimStateType_Warn);
        add(s_strWarn_weapons, eAnimStateType_Warn_weapons);
        add(s_strWarn_weaponl, eAnimStateType_Warn_weaponl);
        add(s_strDodge, eAnimStateType_Dodge);
        add(s_strDie, eAnimStateType_Die);
        add(s_strSwordStart, eAnimStateType_SwordStart);
        add(s_strSwordEnd, eAnimStateType_SwordEnd);
        add(s_strBattling, eAnimStateType_Battling);
        add(s_strStriked, eAnimStateType_Striked);
        add(s_strStriked_knife, eAnimStateType_Striked_knife);
        add(s_strStriked_sword, eAnimStateType_Striked_sword);
        add(s_strStriked_stick, eAnimStateType_Striked_stick);
        add(s_strStriked_darts, eAnimStateType_Striked_darts);
        add(s_strStriked_glove, eAnimStateType_Striked_glove);
        add(s_strUp, eAnimStateType_Up);
        add(s_strSit, eAnimStateType_Sit);
        add(s_strDig, eAnimStateType_dig);
        add(s_strDown, eAnimStateType_Down);
        add(s_strRoll, eAnimStateType_Roll);
        add(s_strAssault, eAnimStateType_Assault);
        // Init puts these three states on the combo layer; the entries further down whose names
        // contain comb go to the base layer.
        add(g_strAttack01, eAnimStateType_Attack1);
        add(g_strAttack02, eAnimStateType_Attack2);
        add(g_strAttack03, eAnimStateType_Attack3);
        add(g_strSkill01, eAnimStateType_Skill1);
        add(g_strSkill02, eAnimStateType_Skill2);
        add(g_strSkill03, eAnimStateType_Skill3);
        add(g_strSkill04, eAnimStateType_Skill4);
        add(g_strSkill05, eAnimStateType_Skill5);
        add(g_strSkill06, eAnimStateType_Skill6);
        add(g_strSkill07, eAnimStateType_Skill7);
        add(g_strSkill08, eAnimStateType_Skill8);
        add(g_strSkill09, eAnimStateType_Skill9);
        add(g_strSkill10, eAnimStateType_Skill10);
        add(g_strSuperSkill, eAnimStateType_SuperSkill);
        add(s_strStun, eAnimStateType_Stun);
        add(s_strAttack, eAnimStateType_Attack);
        add(s_strAttack_knife, eAnimStateType_Attack_knife);
        add(s_strAttack_sword, eAnimStateType_Attack_sword);
        add(s_strAttack_stick, eAnimStateType_Attack_stick);
        add(s_strAttack_darts, eAnimStateType_Attack_darts);
        add(s_strAttack_glove, eAnimStateType_Attack_glove);
        add(s_strAttack_comb, eAnimStateType_Attack_comb);
        add(s_strAttack_knife_comb, eAnimStateType_Attack_knife_comb);
        add(s_strAttack_sword_comb, eAnimStateType_Attack_sword_comb);
        add(s_strAttack_stick_comb, eAnimStateType_Attack_stick_comb);
        add(s_strAttack_darts_comb, eAnimStateType_Attack_darts_comb);
        add(s_strHitAway, eAnimStateType_HitAway);
        add(s_strHitFly, eAnimStateType_HitFly);
        add(s_strMiss, eAnimStateType_Miss);
        add(s_strMiss_knife, eAnimStateType_Miss_knife);
        add(s_strMiss_sword, eAnimStateType_Miss_sword);
        add(s_strMiss_stick, eAnimStateType_Miss_stick);
        add(s_strMiss_darts, eAnimStateType_Miss_darts);
        add(s_strSpecialMiss, eAnimStateType_SpecialMiss);
        add(s_strSpecialMiss_knife, eAnimStateType_SpecialMiss_knife);
        add(s_strSpecialMiss_sword, eAnimStateType_SpecialMiss_sword);
        add(s_strSpecialMiss_stick, eAnimStateType_SpecialMiss_stick);
        add(s_strSpecialMiss_darts, eAnimStateType_SpecialMiss_darts);
        add(s_strBlock, eAnimStateType_Block);
        add(s_strBlock_knife, eAnimStateType_Block_knife);
        add(s_strBlock_sword, eAnimStateType_Block_sword);
        add(s_strBlock_stick, eAnimStateType_Block_stick);
        add(s_strBlock_darts, eAnimStateType_Block_darts);
        add(s_strSpecialBlock, eAnimStateType_SpecialBlock);
        add(s_strSpecialBlock_knife, eAnimStateType_SpecialBlock_knife);
        add(s_strSpecialBlock_sword, eAnimStateType_SpecialBlock_sword);
        add(s_strSpecialBlock_stick, eAnimStateType_SpecialBlock_stick);
        add(s_strSpecialBlock_darts, eAnimStateType_SpecialBlock_darts);
    return table;
}

void GlobleConfig::Init() {
    for (const auto& [name, state] : g_DicState) {
        // The state number decides the layer, not the text: "attack01" becomes
        // "ComboAttack1.attack01", while "attack" becomes "Base Layer.attack".
        const bool combo = state == eAnimStateType_Attack1 || state == eAnimStateType_Attack2 ||
                           state == eAnimStateType_Attack3;
        stAnimStateInfo info;
        info.type = state;
        info.m_strFullStateName = (combo ? g_strComboAttack1LayerName : g_strBaseLayerName) + "." + name;
        // The hash covers the whole path, layer included, and must be taken before the record is
        // moved into the table on the next line.
        info.m_iStateHashID = stage::NameHash(info.m_strFullStateName);
        g_DicStateDetail.Add(static_cast<int>(state), std::move(info));
    }
}

int GlobleConfig::GetActionParam(std::string_view strAction) {
    eAnimStateType state = eAnimStateType_Max;
    if (!g_DicState.TryGetValue(std::string(strAction), state)) {
        return eAnimStateType_Max;
    }
    return state;
}

stAnimStateInfo GlobleConfig::GetStateInfo(int type) {
    stAnimStateInfo info;
    if (!g_DicStateDetail.TryGetValue(type, info)) {
        // The type given here is a real state, so it does not tell an unknown number from Born;
        // the empty name or the hash -1 does. The eAnimStateType_Max that GetActionParam returns
        // for an unknown name ends here too.
        return stAnimStateInfo{eAnimStateType_Born, std::string(), -1};
    }
    return info;
}

void GlobleConfig::ResetToDefaults() {
    // Assigning into the holder leaves the object where it is, so the references in the header
    // stay bound and show the defaults at once.
    s_values = GlobleConfigValues{};
    // The two tables and the main light are not fields of the holder, so the assignment above does
    // not reach them.
    g_DicState = MakeStateTable();
    g_DicStateDetail.Clear();
    s_MainLight.Reset();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGlobleConfigStandingReset = ResetRegistry::Standing(&GlobleConfig::ResetToDefaults);
