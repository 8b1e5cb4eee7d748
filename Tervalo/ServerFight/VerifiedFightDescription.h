#pragma once
// A verified fight described in JSON, for replaying a captured fight
// headless (fightsim --verified):
//
//   {"connectRate": 10, "randList": [0, 7, -1],
//    "skills": [{"id": 101, "child": "DaoFa", "object": "DiFangDanTi",
//                "actions": "3|5", "next": 0, "status": "201*60", "longRange": false}],
//    "statuses": [{"id": 201, "keep": 3000, "interval": 1000}],
//    "fighters": [{"pos": 1, "hp": 100, "cd": 800, "skills": [101, 0, 0, 0],
//                  "attrs": {"32": 50}}]}
//
// Positions 1 to 9 are the player's side. The skill and status rows become
// the process's skill and status tables; without a coefficient row every
// hit that lands deals 1.

#include "Tervalo/ServerFight/FightSimulation.h"

#include <string>
#include <string_view>

// False with the reason, changing no table, for text that is not JSON, a
// field the description does not know, a value of the wrong kind or a
// fighter at a taken position.
bool ReadVerifiedFight(std::string_view text, FightInput& out, std::string& error);

// The trace lines, then "nRounds: N", "bWin: true|false" and "draws: N".
std::vector<std::string> VerifiedFightLines(const FightOutput& out);
std::string VerifiedFightJson(const FightOutput& out);
