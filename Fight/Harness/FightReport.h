#pragma once
// What a harness run shows: one line per finished result (the attack, every
// field of the result by its name, both fighters' life after the hit), then
// the outcome, the frames run and the fight time; or the same as JSON.

#include "Fight/Harness/FightHarness.h"

#include <string>
#include <vector>

namespace fightharness {

std::vector<std::string> ReportLines(const FightHarness& h);
// One JSON object: "results" (one object per finished result, the lines'
// names as keys), "outcome", "frames" and "time".
std::string ReportJson(const FightHarness& h);

}  // namespace fightharness
