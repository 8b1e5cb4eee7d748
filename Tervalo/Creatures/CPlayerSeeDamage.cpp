// The damage display of players: the waiting results become fight numbers
// over the player, and the player takes the hit points each result leaves.

#include "Fight/CAttTargetDamResult.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"

namespace {

// The style a result is shown in over a player, by who dealt it: a pet's
// hits have styles of their own, and its heals keep theirs (as a positive
// number in the heal colour); anyone else's are a crit or a normal hit.
struct ShownNumber {
    FightNumberType eType;
    std::int32_t nNumber;
    std::int32_t nColor;
};

ShownNumber ShownAs(FightNumberType eType, const CAttTargetResult& result, bool bFromPet) {
    if (!bFromPet) return {eType == FNT_Crit ? FNT_Crit : FNT_NormalAttack, result.stTagNum, CC_PIAOZI_MONSTER};
    switch (eType) {
        case FNT_Crit:
            return {FNT_CritPetAttackMonster, result.stTagNum, CC_PIAOZI_MONSTER};
        case FNT_Restore:
            // Negated through unsigned arithmetic: the lowest int32 stays itself.
            return {FNT_Restore, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(result.stTagNum)),
                    CC_PIAOZI_ADDHP};
        default:
            return {FNT_PetAttackMonsterNormal, result.stTagNum, CC_PIAOZI_MONSTER};
    }
}

}  // namespace

void CPlayer::OnSeeDamage(float /*fTime*/, bool bCheckTime, bool /*bDirectFast*/) {
    if (!bCheckTime || m_mapSeeDam.empty()) return;
    for (const auto& [key, result] : m_mapSeeDam) m_lstKill.push_back(result);
    // By index: what a number or a hit-point change sets off may add more.
    for (std::size_t i = 0; i < m_lstKill.size(); ++i) {
        const DamageResultPtr damage = m_lstKill[i];
        const CAttTargetResult& result = damage->result;
        const FightNumberType eType = GameHUDMgr::GetFightNumberType(result);
        if (IsBrokenObject()) {
            if (eType != FNT_Miss) SetHp(result.nTagHp);
        } else {
            const std::shared_ptr<CBiology> attacker = CreatureWorld::FindBiology(result.stAttackerWho);
            const ShownNumber shown = ShownAs(eType, result, attacker && attacker->IsPet());
            if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) {
                hud->ShowFightNumber(GetUid(), result.stAttackerWho, shown.eType, shown.nNumber,
                                     CColor_Configure::Instance().getColorex(shown.nColor));
            }
            SetHp(result.nTagHp);
        }
        m_mapSeeDam.erase({damage->fTime, result.stAttackerWho});
    }
    m_lstKill.clear();
}
