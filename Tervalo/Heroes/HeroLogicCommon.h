#pragma once
// The shared helpers of the hero characters: a hero's name in its quality
// colour and the order in which screens list heroes. The roster and the
// main role are read from their owners.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CHero;

class HeroLogicCommon {
public:
    // The hero row's name in the quality colour, the main role's own name
    // for heroes 0 and 1; "" without the row.
    static std::string GetHeroColorName(std::int32_t nHeroID, std::int32_t nQuality);

    // Negative when the left comes first: quality, star, level desc, then
    // the unique id asc; 0 for a null hero.
    using HeroList = std::vector<std::shared_ptr<CHero>>;
    static int SortComHero(const std::shared_ptr<CHero>& left, const std::shared_ptr<CHero>& right);
    // The exchange sort by SortComHero, then the main hero at the front;
    // handed back as a sorted copy.
    static void SortHero(HeroList& list);
};
