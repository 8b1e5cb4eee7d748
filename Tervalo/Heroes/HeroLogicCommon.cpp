/*
 * Builds a hero's display name inside quality-colour markup and puts hero lists into display
 * order. Sorting ranks pairs of heroes through a four-key table, then moves a main hero to the
 * front as a separate step, so that place does not depend on quality, star or level. The work is
 * done on a copy, and the caller's list is replaced at the end.
 */
#include "Tervalo/Heroes/HeroLogicCommon.h"

#include <algorithm>
#include <array>

#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

using sortkey::CompareKeys;
using sortkey::SortKey;

std::int64_t HeroQuality(const CHero& h) { return h.GetQuality(); }
std::int64_t HeroStar(const CHero& h) { return h.GetStarLevel(); }
std::int64_t HeroLevel(const CHero& h) { return h.GetLevel(); }
std::int64_t HeroOnlyID(const CHero& h) { return h.OnlyID(); }
// True marks a descending key, and a later key counts only when the ones before it tie: of two
// heroes equal in quality and star, level 30 comes before level 12.
constexpr std::array<SortKey<CHero>, 4> kHeroKeys{
    {{HeroQuality, true}, {HeroStar, true}, {HeroLevel, true}, {HeroOnlyID, false}}};

bool IsMainHero(const std::shared_ptr<CHero>& hero) { return hero && hero->IsMainHero(); }

}  // namespace

std::string HeroLogicCommon::GetHeroColorName(std::int32_t nHeroID, std::int32_t nQuality) {
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    if (!row) return {};
    std::string name;
    if (nHeroID == 0 || nHeroID == 1) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
            name = stage::Markup::Escape(role->GetName());
    }
    // Serves ordinary heroes, and also a main role that is missing or has an empty name.
    if (name.empty()) name = row->GetHeroName();
    return LogicCommon::GetQualityColor(nQuality) + name + "[-]";
}

int HeroLogicCommon::SortComHero(const std::shared_ptr<CHero>& left, const std::shared_ptr<CHero>& right) {
    if (!left || !right) return 0;
    return CompareKeys<CHero>(*left, *right, kHeroKeys);
}

void HeroLogicCommon::SortHero(HeroList& list) {
    if (list.size() < 2) return;
    HeroList copy = list;
    // A null hero ties with everything, which std::sort does not allow of its comparison; this
    // pairwise exchange accepts it.
    for (std::size_t i = 0; i + 1 < copy.size(); ++i)
        for (std::size_t j = i + 1; j < copy.size(); ++j)
            if (SortComHero(copy[j], copy[i]) < 0) std::swap(copy[i], copy[j]);
    if (!IsMainHero(copy.front())) {
        const auto it = std::find_if(copy.begin() + 1, copy.end(), IsMainHero);
        if (it != copy.end()) {
            // The roster's own main hero goes first; the one found stands
            // in when the roster has none, so no hero is lost.
            std::shared_ptr<CHero> main = GameHeroMgr::Instance().GetMainHero();
            // Copied out before erase() invalidates the iterator.
            if (!main) main = *it;
            copy.erase(it);
            copy.insert(copy.begin(), std::move(main));
        }
    }
    list = std::move(copy);
}
