#pragma once
// A verified fight described in JSON, for replaying a captured fight
// headless (fightsim --verified):
//
//   {"connectRate": 10, "randList": [0, 7, -1], "mods": [0.6, 0.12, ... 23 numbers],
//    "skills": [{"id": 101, "child": "DaoFa", "object": "DiFangDanTi",
//                "actions": "3|5", "next": 0, "status": "201*60", "longRange": false}],
//    "statuses": [{"id": 201, "keep": 3000, "interval": 1000},
//                 {"id": 301, "good": true, "lv2": "SpeedPer#100", "max": 5, "needState": 302, "addCount": 2},
//                 {"id": 328, "lv2": "Def#-150", "max": 1, "special": "SecretZhongDu"}],
//    "secrets": [{"id": 2, "active": "UseSkill", "double": "Crit", "effect": "301", "cancel": 0,
//                 "repeat": false},
//                {"id": 3, "active": "UseSkill", "double": "TargetState", "doubleValue": 328,
//                 "effect": "306", "cancel": 2, "clear": "Attack", "clearState": "306",
//                 "targetState": true},
//                {"id": 5, "active": "HeroHP", "need": 50, "effect": "301"}],
//    "fighters": [{"pos": 1, "hp": 100, "cd": 800, "skills": [101, 0, 0, 0],
//                  "attrs": {"32": 50}, "secret": {"slot": 0, "id": 2, "level": 1},
//                  "defSecret": {"id": 5, "level": 1}, "dodgeSecret": {"id": 6}, "skillAtt": 0, "skillCount": 1,
//                  "skillAttrs": {"3": 10}, "skillLevels": [1, 0, 1, 0],
//                  "unique": {"kind": 6, "rate": 50}}],
//    "items": [{"id": 8202, "me": 345}, {"id": 8203, "target": 346}],
//    "useItems": [{"round": 3, "id": 8202}, {"round": 6, "id": 8203}]}
//
// Positions 1 to 9 are the player's side. The skill, status and secret rows
// become the process's skill, status and skill-secret tables (a status's
// "good", "lv2", "max" and "special" are its beneficial flag, attribute
// bonuses, most stacks and special type, its "needState" and "addCount" the
// status a use-the-skill secret adds along with it and that one's stacks;
// a secret's texts are the table's
// names, its "need" the HP percent of the low-HP kind, its "repeat" whether
// its status may come again once run its course, its "doubleValue" the
// status or count its double kind asks for, its "clear" the clear kind, its
// "clearState" the statuses a use's clear removes per level and its
// "targetState" whether its buffs keep to their side); a fighter's "secret"
// is the skill secret of one slot, its "defSecret" and "dodgeSecret" the
// secrets of its defence and dodge skills, its "skillAtt" the extra attack of its skill data (what a healing
// skill gives back), its "skillCount" the hits a use's damage is divided
// over and its "skillAttrs" the attributes its skill's level adds (both of
// its skill data, 1 and none when not given), its "skillLevels" the level of
// each slot's skill (0 when not given), its "unique" the trigger kind
// and rate of the unique skill in its fourth slot. "mods" is
// the coefficient row of the hit formulas (row 2 of the character modulus
// table, each number read as single precision); without it every hit that
// lands deals 1. "items" are item rows with the status they put on the own
// side ("me") or the enemies ("target"); "useItems" the uses, each at its
// round, past the one before: the fight is then re-simulated with them. As
// the fighters' set-up makes them, a hero's slot ends a
// use at its skill's action count and a monster's at 0.

#include "Tervalo/ServerFight/FightSimulation.h"

#include <string>
#include <string_view>

// False with the reason, changing no table, for text that is not JSON, a
// field the description does not know, a value of the wrong kind, a
// fighter's number past 32 bits or a fighter at a taken position.
bool ReadVerifiedFight(std::string_view text, FightInput& out, std::string& error);

// The trace lines (every fighter, then each turn's attacker choice, actions
// and end, then the run's outcome), then "nRounds: N", "bWin: true|false"
// and "draws: N".
std::vector<std::string> VerifiedFightLines(const FightOutput& out);
std::string VerifiedFightJson(const FightOutput& out);
