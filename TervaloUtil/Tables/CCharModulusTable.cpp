/*
 * Copies the separate coefficient columns of a row into one list that is read by position.
 * InitMods appends through AddMod without clearing, so it must run once per row: m_fDefMod then
 * sits at 0 and m_fCritMutMod2 at 22.
 */
#include "TervaloUtil/Tables/CCharModulusTable.h"

void CCharModulusTable::InitMods(const std::shared_ptr<CCharModulusPair>& row) {
    // The battle formulas address the coefficients by these positions.
    for (float f : {row->m_fDefMod, row->m_fAttMod1, row->m_fPoJiMod1, row->m_fCriMod1, row->m_fGongFaYaZhiMod,
                    row->m_fKouXueMod1, row->m_fSpeedMod, row->m_fMoveSpeedMod, row->m_fSkillDamageMod,
                    row->m_fMuchAttackMod, row->m_fHitMod1, row->m_fHitMod2, row->m_fBaoJiMod1, row->m_fBaoJiMod2,
                    row->m_fGeDangMod1, row->m_fGeDangMod2, row->m_fCritDamMod1, row->m_fGeDangDamMod1,
                    row->m_fXiuWeiMod1, row->m_fXiuWeiMod2, row->m_fWeaponMod, row->m_fCritMutMod1,
                    row->m_fCritMutMod2}) {
        row->AddMod(f);
    }
}

// Gives the caller its own copy, or null before InitMods has run; GetModsList instead returns the
// row's own list, which may be empty.
std::unique_ptr<std::vector<float>> CCharModulusPair::GetMods() const {
    if (m_lstMods.empty()) return nullptr;
    return std::make_unique<std::vector<float>>(m_lstMods);
}

const std::vector<float>& CCharModulusPair::GetModsList() const { return m_lstMods; }

void CCharModulusPair::AddMod(float fMod) { m_lstMods.push_back(fMod); }
