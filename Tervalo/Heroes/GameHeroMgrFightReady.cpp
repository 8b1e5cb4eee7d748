// Whether the roster's formation is ready for a map fight, and the tip that
// says what is missing.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include <string>

#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The equipment part that holds the weapon.
constexpr std::int32_t kReadyWeaponSlot = 2;

// An equipment slot can hold an item object that reports IsNull, so a non-null pointer alone does
// not count as a weapon.
bool HasReadyWeapon(const CHero& hero) {
    const CCharItem* weapon = hero.GetEquip(kReadyWeaponSlot);
    return weapon != nullptr && !weapon->IsNull();
}

// The main hero goes by the role's name, escaped before it enters the tip; without a role or with
// an empty name the table's name serves. An empty result means no tip can be built for this hero.
std::string ReadyHeroName(const CHero& hero) {
    if (hero.IsMainHero()) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const std::string strName = role ? role->GetName() : std::string();
        if (!strName.empty()) return stage::Markup::Escape(strName);
    }
    const auto& table = CHeroTable::Instance();
    const auto row = table ? table->GetHeroPair(hero.ID()) : nullptr;
    return row ? row->m_strName : std::string();
}

std::string ReadyTip(int nID, const std::string& strArg) {
    return TableText::Format(nID, LogicCommon::TableString(nID), strArg);
}

}  // namespace

bool GameHeroMgr::IsCanFight(bool bShowTips) {
    const HeroPtr main = GetMainHero();
    // A dead main hero passes this check as well as a fighting one; any other state is refused.
    if (!main || (main->State() != eHS_Fight && main->State() != eHS_Dead)) {
        if (bShowTips) LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoBattleByCount));
        return false;
    }
    const HeroList* heroes = GetHeroListByState(eHS_Fight);
    if (heroes == nullptr) return false;
    bool bAny = false;
    bool bAllReady = true;
    for (const HeroPtr& hero : *heroes) {
        if (!hero) continue;
        bAny = true;
        const bool bHasWeapon = HasReadyWeapon(*hero);
        // With tips on, the first unready hero that has a name ends the check, so this loop shows
        // at most one tip.
        if (bHasWeapon && hero->GetWaiGongSelSkillCount() > 0) continue;
        bAllReady = false;
        if (!bShowTips) continue;
        const std::string strName = ReadyHeroName(*hero);
        if (strName.empty()) continue;
        // The weapon is judged first: a hero lacking both weapon and skill gets the equipment tip.
        LogicCommon::ShowTips(ReadyTip(bHasWeapon ? eEnumType_NoBattleBySkill : eEnumType_NoBattleByEquip, strName));
        return false;
    }
    // An empty formation is not ready, hence bAny.
    return bAny && bAllReady;
}
