/*
 * Turns a JSON description of a fight into the FightInput for a verified fight, and turns a
 * FightOutput back into text lines or JSON. The small readers at the top check names, types and
 * ranges, leave the caller's default in place where an optional field is absent, and put the
 * reason for a refusal into one shared error text. ReadVerifiedFight works in stages: it collects
 * the table rows as texts, builds the fighter records, installs the rows, and then sets the
 * heroes' action counts from the skill table. The tables are reached through static members, so a
 * call also changes state outside its arguments.
 */
#include "Tervalo/ServerFight/VerifiedFightDescription.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/Harness/FightHarness.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "TervaloUtil/TableCore/TableInstall.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <deque>
#include <initializer_list>
#include <limits>
#include <set>

namespace {

using json = nlohmann::json;
using Cells = tableinstall::Cells;

// Positions below this are heroes and the rest are monsters: 9 goes to lstHero, 10 to lstMonster.
constexpr int kFirstMonsterPos = 10;
// Bounds the skill lists, the per-slot loop and the secret's slot. The error texts spell out "at
// most 4" and "0 to 3" by hand, so they have to change together with this number.
constexpr std::size_t kSlots = 4;
// The highest attribute number ReadAttrs accepts; its error text repeats the 35 as a literal.
constexpr int kLastAttr = 35;
// The coefficient row the verified fight reads, and its 23 columns in order.
constexpr const char* kModulusRow = "2";
// The position is the contract: "mods"[i] is written to column i, so "mods"[0] is m_fDefMod,
// "mods"[6] is m_fSpeedMod and "mods"[22] is m_fCritMutMod2. Reordering the names would move the
// numbers to other columns without any error.
constexpr std::array<const char*, 23> kModulusColumns{
    "m_fDefMod",      "m_fAttMod1",     "m_fPoJiMod1",    "m_fCriMod1",       "m_fGongFaYaZhiMod", "m_fKouXueMod1",
    "m_fSpeedMod",    "m_fMoveSpeedMod", "m_fSkillDamageMod", "m_fMuchAttackMod", "m_fHitMod1",     "m_fHitMod2",
    "m_fBaoJiMod1",   "m_fBaoJiMod2",   "m_fGeDangMod1",  "m_fGeDangMod2",    "m_fCritDamMod1",    "m_fGeDangDamMod1",
    "m_fXiuWeiMod1",  "m_fXiuWeiMod2",  "m_fWeaponMod",   "m_fCritMutMod1",   "m_fCritMutMod2"};

// Refuses a field that is not in `known`, so that a misspelt optional field such as "skilCount" is
// reported and does not quietly fall back to its default. It does not look for missing fields; an
// empty object passes, and the required ones are caught by the Int or Int32 call that follows.
bool Fields(const json& object, std::initializer_list<const char*> known, const std::string& where, std::string& error) {
    if (!object.is_object()) {
        error = where + " is not an object";
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        // `key` is a std::string, so this compares the characters and not the pointers.
        for (const char* k : known) found = found || key == k;
        if (!found) {
            error = where + ": unknown field \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Reads one integer. An absent optional field returns true and leaves `out` as it was, so the
// value the caller initialised it with is the default. An absent required field is an error.
bool Int(const json& object, const char* key, std::int64_t& out, const std::string& where, std::string& error,
         bool required = true) {
    if (!object.contains(key)) {
        if (!required) return true;
        error = where + ": \"" + key + "\" is missing";
        return false;
    }
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not,
    // because the parser stores it as floating point.
    if (!object[key].is_number_integer()) {
        error = where + ": \"" + key + "\" is not an integer";
        return false;
    }
    out = object[key].get<std::int64_t>();
    return true;
}

// An integer the fighter records hold in 32 bits; a larger one is refused
// rather than cut.
bool Int32(const json& object, const char* key, std::int32_t& out, const std::string& where, std::string& error,
           bool required = true) {
    // Seeded from `out` so that an absent optional field passes the range check below and writes
    // the caller's default back unchanged. A given 2147483648 is one past the maximum and is
    // refused.
    std::int64_t value = out;
    if (!Int(object, key, value, where, error, required)) return false;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        error = where + ": \"" + key + "\" is not a 32-bit integer";
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

// The secret of the defence or the dodge skill: {"id": 5, "level": 1}.
bool ReadSkillSecret(const json& f, const char* key, const std::string& where, std::int32_t& id, std::int32_t& level,
                     std::string& error) {
    // Without the key both `id` and `level` keep what the fighter's record already holds.
    if (!f.contains(key)) return true;
    const json& s = f[key];
    const std::string at = where + "'s " + key;
    // The default has to be set before Int32 reads the optional "level", and only here, once the
    // secret is known to be given. The && chain below stops at the first failure, so `error` names
    // the first thing that is wrong.
    level = 1;
    return Fields(s, {"id", "level"}, at, error) && Int32(s, "id", id, at, error) &&
           Int32(s, "level", level, at, error, false);
}

bool Text(const json& object, const char* key, std::string& out, const std::string& where, std::string& error) {
    // These texts are all optional: absent leaves `out` at the caller's default, while an empty
    // text that is given replaces it.
    if (!object.contains(key)) return true;
    if (!object[key].is_string()) {
        error = where + ": \"" + key + "\" is not a text";
        return false;
    }
    out = object[key].get<std::string>();
    return true;
}

// A true or false field as the tables write it ("True", "False").
bool Flag(const json& object, const char* key, std::string& out, const std::string& where, std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_boolean()) {
        error = where + ": \"" + key + "\" is not true or false";
        return false;
    }
    out = object[key].get<bool>() ? "True" : "False";
    return true;
}

// The attributes of `key` ({"3": 900, ...}) as base values of `lv2`.
bool ReadAttrs(const json& f, const char* key, CFightingLV2& lv2, const std::string& where, std::string& error) {
    if (!f.contains(key)) return true;
    if (!f[key].is_object()) {
        error = where + ": \"" + key + "\" is not an object";
        return false;
    }
    for (const auto& [name, value] : f[key].items()) {
        int attr = 0;
        // std::stoi throws both on a name that does not start with a number and on one too large
        // for an int. Either way `attr` becomes -1, which the range check below refuses before the
        // value is read.
        try {
            attr = std::stoi(name);
        } catch (...) {
            attr = -1;
        }
        std::int32_t base = 0;
        if (attr < 1 || attr > kLastAttr || !Int32(f[key], name.c_str(), base, where, error)) {
            // Replaces whatever Int32 has put into `error`, so a bad name and a bad value give the
            // same message.
            error = where + ": attribute \"" + name + "\" is not a number 1 to 35 with a 32-bit integer";
            return false;
        }
        // Only the attributes that are named are written; the others keep the value `lv2` came
        // with. The range check has to come before this, since `attr` selects the record.
        lv2.Record(attr).nbase = base;
    }
    return true;
}

}  // namespace

// Returns false with the reason in `error` at the first thing it refuses, and writes `out` only at
// the very end, so a refused description leaves the caller's FightInput untouched. That does not
// cover the tables: a failure late in the function can come after some of them have been
// installed.
bool ReadVerifiedFight(std::string_view text, FightInput& out, std::string& error) {
    // The last argument turns the parser's exceptions off; bad text gives a discarded value, which
    // is tested next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // This also proves that `doc` is an object, which the doc.value calls further down need, since
    // value() throws on any other type.
    if (!Fields(doc, {"connectRate", "randList", "mods", "skills", "statuses", "secrets", "fighters", "items",
                      "useItems"},
                "the description", error)) {
        return false;
    }
    FightInput in;
    // 10 is the connect rate when the description gives none.
    std::int64_t rate = 10;
    if (!Int(doc, "connectRate", rate, "the description", error, false)) return false;
    in.nSameActSkillConnectRate = static_cast<std::int32_t>(rate);
    if (doc.contains("randList")) {
        if (!doc["randList"].is_array()) {
            error = "\"randList\" is not a list";
            return false;
        }
        for (const json& v : doc["randList"]) {
            // The type is tested before get, which would throw on a text or a list and leave the
            // function without an error message.
            if (!v.is_number_integer()) {
                error = "\"randList\" holds a value that is not an integer";
                return false;
            }
            in.randList.push_back(static_cast<std::int32_t>(v.get<std::int64_t>()));
        }
    }
    // The coefficient row: 23 numbers, each read as single precision.
    std::vector<std::string> modTexts;
    if (doc.contains("mods")) {
        const json& mods = doc["mods"];
        // The exact size is what lets the texts be paired with kModulusColumns by index later on.
        // It also means that modTexts is empty only when "mods" was not given.
        if (!mods.is_array() || mods.size() != kModulusColumns.size()) {
            error = "\"mods\" is not a list of 23 numbers";
            return false;
        }
        for (const json& v : mods) {
            if (!v.is_number()) {
                error = "\"mods\" holds a value that is not a number";
                return false;
            }
            // The shortest text that reads back as the same single-precision value.
            std::array<char, 32> buffer{};
            // Narrowing to float before printing keeps the text short: 0.1 is written as "0.1" and
            // not with the digits a double would add. The shortest form of a float fits well
            // within the 32 characters, and to_chars adds no terminating zero, so the text is
            // built from the start and end pointers.
            const float f = static_cast<float>(v.get<double>());
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f).ptr;
            modTexts.emplace_back(buffer.data(), end);
        }
    }
    // The rows' texts live as long as the tables are loaded from them.
    std::vector<std::vector<std::string>> skillTexts;
    // A deque and not a vector, because emplace_back on a deque leaves the existing strings where
    // they are. A growing vector would move them, and the views already handed out to short
    // strings would dangle.
    std::deque<std::string> cellTexts;
    // Stores a text and returns a view of the stored copy. Cells made from std::to_string have to
    // go through this, because the temporary string is gone at the end of its statement.
    const auto keep = [&cellTexts](std::string text) -> std::string_view { return cellTexts.emplace_back(std::move(text)); };
    std::vector<Cells> statusRows;
    std::vector<Cells> secretRows;
    // An absent list becomes an empty one, so each of these four is optional. A field that is
    // given as null is not replaced by the default and fails the is_array test below.
    const json skills = doc.value("skills", json::array());
    const json statuses = doc.value("statuses", json::array());
    const json secrets = doc.value("secrets", json::array());
    const json fighters = doc.value("fighters", json::array());
    if (!skills.is_array() || !statuses.is_array() || !secrets.is_array() || !fighters.is_array()) {
        error = "\"skills\", \"statuses\", \"secrets\" and \"fighters\" are lists";
        return false;
    }
    for (const json& s : skills) {
        const std::string where = "a skill";
        if (!Fields(s, {"id", "child", "object", "actions", "next", "status", "longRange"}, where, error)) return false;
        std::int64_t id = 0;
        std::int64_t next = 0;
        // Defaults for the optional fields. With them {"id": 7} becomes the texts "7", "DaoFa",
        // "DiFangDanTi", "3", "0", "" and "False".
        std::string child = "DaoFa", object = "DiFangDanTi", actions = "3", status;
        if (!Int(s, "id", id, where, error) || !Int(s, "next", next, where, error, false) ||
            !Text(s, "child", child, where, error) || !Text(s, "object", object, where, error) ||
            !Text(s, "actions", actions, where, error) || !Text(s, "status", status, where, error)) {
            return false;
        }
        // Checked first because value() below would throw on a field that is present but not a
        // boolean.
        if (s.contains("longRange") && !s["longRange"].is_boolean()) {
            error = where + ": \"longRange\" is not true or false";
            return false;
        }
        const bool longRange = s.value("longRange", false);
        // The order here is what t[0] to t[6] refer to when the skill rows are built, so a new
        // text belongs at the end unless those indexes are changed too.
        skillTexts.push_back({std::to_string(id), child, object, actions, std::to_string(next), status,
                              longRange ? "True" : "False"});
    }
    for (const json& s : statuses) {
        const std::string where = "a status";
        if (!Fields(s, {"id", "keep", "interval", "good", "lv2", "max", "special", "needState", "addCount"}, where,
                    error)) {
            return false;
        }
        std::int64_t id = 0, keepTime = 0, interval = 0, most = 1;
        std::int32_t needState = 0, addCount = 0;
        std::string good = "False", lv2, special;
        if (!Int(s, "id", id, where, error) || !Int(s, "keep", keepTime, where, error, false) ||
            !Int(s, "interval", interval, where, error, false) || !Int(s, "max", most, where, error, false) ||
            !Int32(s, "needState", needState, where, error, false) ||
            !Int32(s, "addCount", addCount, where, error, false) ||
            !Flag(s, "good", good, where, error) || !Text(s, "lv2", lv2, where, error) ||
            !Text(s, "special", special, where, error)) {
            return false;
        }
        Cells row{{"m_nID", keep(std::to_string(id))},
                  {"m_nKeepTimeOfStatus", keep(std::to_string(keepTime))},
                  {"m_nEffectIntervalTime", keep(std::to_string(interval))}};
        // A buff, its attribute layer ("SpeedPer#100") and its most stacks only where given.
        if (s.contains("good")) row.emplace_back("m_bIfStatusAdvantageous", keep(good));
        if (s.contains("lv2")) row.emplace_back("m_strLV2Attr", keep(lv2));
        if (s.contains("max")) row.emplace_back("m_nMaxCount", keep(std::to_string(most)));
        // An empty "special" counts as not given, whereas "lv2" above gets its cell whenever the
        // field is present, even with an empty text.
        if (!special.empty()) row.emplace_back("m_strSpecialType", keep(special));
        // The status a use-the-skill buff brings along, and its stacks.
        if (s.contains("needState")) row.emplace_back("m_nNeedTargetStateID", keep(std::to_string(needState)));
        if (s.contains("addCount")) row.emplace_back("m_nAddTargetStateCount", keep(std::to_string(addCount)));
        statusRows.push_back(std::move(row));
    }
    for (const json& s : secrets) {
        const std::string where = "a secret";
        if (!Fields(s, {"id", "active", "double", "doubleValue", "effect", "cancel", "need", "repeat", "clear",
                        "clearState", "targetState"},
                    where, error)) {
            return false;
        }
        std::int64_t id = 0, cancel = 0, need = 0, twiceValue = 0;
        std::string active, twice, effect, repeat = "False", clear, clearState, targetState = "False";
        if (!Int(s, "id", id, where, error) || !Int(s, "cancel", cancel, where, error, false) ||
            !Int(s, "need", need, where, error, false) || !Int(s, "doubleValue", twiceValue, where, error, false) ||
            !Text(s, "active", active, where, error) || !Text(s, "double", twice, where, error) ||
            !Text(s, "effect", effect, where, error) || !Flag(s, "repeat", repeat, where, error) ||
            !Text(s, "clear", clear, where, error) || !Text(s, "clearState", clearState, where, error) ||
            !Flag(s, "targetState", targetState, where, error)) {
            return false;
        }
        // These six cells are written for every secret, empty or 0 where the description is
        // silent. The ones below are added only when given, so otherwise the row lacks the column
        // altogether.
        Cells row{{"m_nID", keep(std::to_string(id))}, {"m_strActiveType", keep(active)}, {"m_strEffect", keep(effect)},
                  {"m_nCancleCount", keep(std::to_string(cancel))}, {"m_nActNeedCount", keep(std::to_string(need))},
                  {"m_nActDoubleValue", keep(std::to_string(twiceValue))}};
        if (!twice.empty()) row.emplace_back("m_strActDoubleType", keep(twice));
        if (s.contains("repeat")) row.emplace_back("m_bIsRepeat", keep(repeat));
        // The clear kind ("Attack", "Crit", "GeDang", "Miss", "BeAttack"), the
        // statuses a use's clear removes per level ("306|307") and whether a
        // secret's buff is kept to its own side.
        if (!clear.empty()) row.emplace_back("m_strClearType", keep(clear));
        if (!clearState.empty()) row.emplace_back("m_strClearStateID", keep(clearState));
        if (s.contains("targetState")) row.emplace_back("m_bIsTargetState", keep(targetState));
        secretRows.push_back(std::move(row));
    }
    // Fight items: their rows ({"id": 8202, "me": 345} or "target") and the
    // uses, each at a round past the one before.
    std::vector<Cells> itemRows;
    const json items = doc.value("items", json::array());
    const json uses = doc.value("useItems", json::array());
    if (!items.is_array() || !uses.is_array()) {
        error = "\"items\" and \"useItems\" are lists";
        return false;
    }
    for (const json& s : items) {
        const std::string where = "an item";
        if (!Fields(s, {"id", "me", "target"}, where, error)) return false;
        std::int64_t id = 0, me = 0, target = 0;
        if (!Int(s, "id", id, where, error) || !Int(s, "me", me, where, error, false) ||
            !Int(s, "target", target, where, error, false)) {
            return false;
        }
        // "Prop" is a literal and outlives the rows, so it does not need `keep`; the numbers do.
        itemRows.push_back({{"m_nID", keep(std::to_string(id))}, {"m_strType", "Prop"},
                            {"m_nAddMeStatus", keep(std::to_string(me))},
                            {"m_nAddTargetStatus", keep(std::to_string(target))}});
    }
    for (const json& u : uses) {
        const std::string where = "an item use";
        if (!Fields(u, {"round", "id"}, where, error)) return false;
        std::int64_t round = 0, id = 0;
        if (!Int(u, "round", round, where, error) || !Int(u, "id", id, where, error)) return false;
        // The round of the last accepted use, or 0 for the first one, so the first round must be
        // at least 1. Rounds 3 then 5 pass; 3 then 3 is refused, which also means at most one item
        // use in a round.
        const std::int64_t after = in.useItems.empty() ? 0 : in.useItems.back().first;
        if (round <= after || round > std::numeric_limits<std::int32_t>::max() || id < 1 ||
            id > std::numeric_limits<std::int32_t>::max()) {
            error = where + ": the round must be past the one before and the id 1 or more, both 32-bit";
            return false;
        }
        in.useItems.emplace_back(static_cast<std::int32_t>(round), static_cast<std::int32_t>(id));
    }
    in.record = std::make_shared<SVersifyFightData>();
    // Positions already used, shared by both sides.
    std::set<std::int64_t> taken;
    for (const json& f : fighters) {
        const std::string where = "a fighter";
        if (!Fields(f, {"pos", "hp", "cd", "skills", "attrs", "secret", "defSecret", "dodgeSecret", "skillAtt",
                        "skillCount", "skillAttrs", "skillLevels", "unique"},
                    where, error)) {
            return false;
        }
        std::int64_t pos = 0, skillCount = 1;
        std::int32_t hp = 0, cd = 0, skillAtt = 0;
        if (!Int(f, "pos", pos, where, error) || !Int32(f, "hp", hp, where, error) ||
            !Int32(f, "cd", cd, where, error) || !Int32(f, "skillAtt", skillAtt, where, error, false) ||
            !Int(f, "skillCount", skillCount, where, error, false)) {
            return false;
        }
        // The damage of a use is divided over this count, so 0 must not get through.
        if (skillCount < 1 || skillCount > 100) {
            error = where + ": \"skillCount\" is not 1 to 100";
            return false;
        }
        // The range test comes first and short-circuits, so only valid positions enter `taken`;
        // insert reports false for one that is already there. The limit of 255 is what nPosition
        // can hold in its 8 bits.
        if (pos < 1 || pos > 255 || !taken.insert(pos).second) {
            error = where + ": position " + std::to_string(pos) + " is out of range or taken";
            return false;
        }
        auto c = std::make_shared<SVersifyFightCharData>();
        c->nPosition = static_cast<std::uint8_t>(pos);
        // The position doubles as the fighter's id, which is unique because repeated positions
        // were refused above.
        c->lOnlyID = pos;
        // One number fills current, maximum and starting health, so each fighter begins at full
        // health. The "cd" value is spread over its three fields in the same way.
        c->nHP = c->nMaxHP = c->nBeginHP = hp;
        c->nCDTime = c->nInitCDTime = c->nTempFightTime = cd;
        c->formulardata = fightharness::MakeRecord(pos, hp);
        const json slots = f.value("skills", json::array());
        if (!slots.is_array() || slots.size() > kSlots) {
            error = where + ": \"skills\" is a list of at most 4 skill ids";
            return false;
        }
        // The level of each slot's skill (0 when not given): a slot counts
        // for the skill-act double kind only with a level.
        const json levels = f.value("skillLevels", json::array());
        if (!levels.is_array() || levels.size() > kSlots) {
            error = where + ": \"skillLevels\" is a list of at most 4 levels";
            return false;
        }
        // Runs over all four slots, not just the given skills, so that every entry of m_lstSkill
        // and lstSkillData is filled. With "skills": [11, 12], slots 2 and 3 still get their
        // objects but no id from the description. The secret below and the action counts at the
        // end rely on this.
        for (std::size_t i = 0; i < kSlots; ++i) {
            auto slot = std::make_shared<CCharSkillOther>();
            if (i < slots.size()) {
                if (!slots[i].is_number_integer()) {
                    error = where + ": a skill id is not an integer";
                    return false;
                }
                slot->m_nSkillID = slots[i].get<std::int64_t>();
                // The id is held twice, in the slot and in the fighter's own list, and the two
                // have to agree.
                c->lstSkillID[i] = slot->m_nSkillID;
            }
            // Matched by slot index and independent of "skills": a level may be given for a slot
            // that has no skill id.
            if (i < levels.size()) {
                const json& level = levels[i];
                if (!level.is_number_integer() || level.get<std::int64_t>() < 0 ||
                    level.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
                    error = where + ": a skill level is not a 32-bit integer of 0 or more";
                    return false;
                }
                slot->m_nSkillLv = static_cast<std::int32_t>(level.get<std::int64_t>());
            }
            c->formulardata->m_charother->m_lstSkill[i] = slot;
            c->lstSkillData[i] = fightharness::MakeSkill();
            // The skill's extra attack: what a healing skill gives back.
            c->lstSkillData[i]->m_nExtraAtt = skillAtt;
            // The hits a use's damage is divided over, and the attributes the
            // skill's level adds, as the skill's own data carries them.
            c->lstSkillData[i]->m_nCount = static_cast<std::int32_t>(skillCount);
            // The same "skillAttrs", like "skillAtt" and "skillCount", go to all four slots; the
            // description has no way to set them for one slot alone.
            if (!ReadAttrs(f, "skillAttrs", *c->lstSkillData[i]->m_lv2, where, error)) return false;
        }
        if (f.contains("secret")) {
            // The secret of one slot: {"slot": 0, "id": 2, "level": 1}.
            const json& s = f["secret"];
            std::int64_t at = 0;
            std::int32_t id = 0, level = 1;
            if (!Fields(s, {"slot", "id", "level"}, where + "'s secret", error) ||
                !Int(s, "slot", at, where, error) || !Int32(s, "id", id, where, error) ||
                !Int32(s, "level", level, where, error, false)) {
                return false;
            }
            // Tested while still signed. Cast to size_t first, a slot of -1 would turn into a huge
            // number and the test for below 0 would be lost.
            if (at < 0 || at >= static_cast<std::int64_t>(kSlots)) {
                error = where + ": the secret's slot is not 0 to 3";
                return false;
            }
            // Must come after the slot loop, which created the object that is dereferenced here.
            CCharSkillOther& slot = *c->formulardata->m_charother->m_lstSkill[static_cast<std::size_t>(at)];
            slot.m_nSecretID = id;
            slot.m_nSecretlevel = level;
        }
        // A reference into the fighter's record, so the two calls below write straight into it.
        CCharOtherData& other = *c->formulardata->m_charother;
        if (!ReadSkillSecret(f, "defSecret", where, other.m_nDefSkillSecretID, other.m_nDefSkillSecretLv, error) ||
            !ReadSkillSecret(f, "dodgeSecret", where, other.m_nDogSkillSecretID, other.m_nDogSkillSecretLv, error)) {
            return false;
        }
        if (f.contains("unique")) {
            // The unique skill of slot 4: its trigger kind (1 be attacked, 2
            // dodge, 3 miss, 4 critical, 5 counter, 6 attack) and its rate.
            const json& u = f["unique"];
            std::int64_t kind = 0, rate = 0;
            if (!Fields(u, {"kind", "rate"}, where + "'s unique skill", error) || !Int(u, "kind", kind, where, error) ||
                !Int(u, "rate", rate, where, error, false)) {
                return false;
            }
            // The kind is compared as an integer before the cast, so that only values from
            // eJueJiAct_None to eJueJiAct_Attack become an eJueJiActType.
            if (kind < eJueJiAct_None || kind > eJueJiAct_Attack) {
                error = where + ": the unique skill's kind is not 0 to 6";
                return false;
            }
            c->formulardata->m_charother->m_eJueJiType = static_cast<eJueJiActType>(kind);
            c->formulardata->m_charother->m_nJueJiRate = static_cast<std::int32_t>(rate);
        }
        if (!ReadAttrs(f, "attrs", *c->formulardata->m_lv2, where, error)) return false;
        (pos < kFirstMonsterPos ? in.record->lstHero : in.record->lstMonster).push_back(c);
    }
    // Built only now, when skillTexts has stopped growing: the cells refer to its strings, which
    // could move if another entry were added.
    std::vector<Cells> skillRows;
    for (const auto& t : skillTexts) {
        skillRows.push_back({{"m_nID", t[0]}, {"m_strType", "WaiGong"}, {"m_strChildType", t[1]},
                             {"m_strSkilObjectType", t[2]}, {"m_strAction", t[3]}, {"m_nNextActID", t[4]},
                             {"m_strAddStatuTarget", t[5]}, {"m_bIsLongRange", t[6]}});
    }
    // The status rows name their attributes; the names are read once per process.
    CFightingLV2::LoadString();
    // The || chain stops at the first table that does not read. A cell that makes the loading
    // throw is turned into the same kind of refusal, so the caller only has to look at the return
    // value and `error`.
    try {
        if (!tableinstall::Install<CSkillTable, CSkillTableFixture>(skillRows) ||
            !tableinstall::Install<CStatusTable, CStatusTableFixture>(statusRows) ||
            !tableinstall::Install<CSkillSecretTable, CSkillSecretTableFixture>(secretRows) ||
            !tableinstall::Install<CItemTable, CItemTableFixture>(itemRows)) {
            error = "a skill, status, secret or item row does not read";
            return false;
        }
    } catch (const std::exception& e) {
        error = std::string("a row does not read: ") + e.what();
        return false;
    }
    // As the heroes' set-up does, a hero's slot counts a use to its skill's
    // action count; a monster's stays 0.
    for (const auto& hero : in.record->lstHero) {
        for (const auto& slot : hero->formulardata->m_charother->m_lstSkill) {
            const auto row = slot != nullptr ? CSkillTable::Instance()->GetSkillPair(
                                                   static_cast<std::int32_t>(slot->m_nSkillID))
                                             : nullptr;
            if (row != nullptr) slot->m_nMaxActIndex = row->GetActCount();
        }
    }
    // Drops the coefficient table that an earlier call may have installed. Without this a
    // description that has no "mods" would be fought with the numbers of the one before it.
    CCharModulusTable::m_instance = nullptr;
    if (!modTexts.empty()) {
        Cells row{{"m_nID", kModulusRow}, {"m_strType", "JiNengGongJi"}};
        // Pairs column i with text i; both have 23 entries because the size of "mods" was checked
        // when it was read.
        for (std::size_t i = 0; i < kModulusColumns.size(); ++i) row.emplace_back(kModulusColumns[i], modTexts[i]);
        bool read = false;
        try {
            read = tableinstall::Install<CCharModulusTable, CCharModulusTableFixture>({row});
        } catch (const std::exception&) {
            read = false;
        }
        if (!read) {
            error = "the coefficient row does not read";
            return false;
        }
    }
    in.bTrace = true;
    // The only write to `out`, made after the last check that can fail.
    out = std::move(in);
    return true;
}

// The fight's own lines come first, followed by rounds, result and draws in that fixed order. It
// works on a copy of out.lines, so the FightOutput is not changed.
std::vector<std::string> VerifiedFightLines(const FightOutput& out) {
    std::vector<std::string> lines = out.lines;
    lines.push_back("nRounds: " + std::to_string(out.nRounds));
    lines.push_back(std::string("bWin: ") + (out.bWin ? "true" : "false"));
    lines.push_back("draws: " + std::to_string(out.nDraws));
    return lines;
}

// Gives the same data as VerifiedFightLines, but with the three totals as typed fields. The json
// type keeps its keys sorted, so the text runs bWin, draws, lines, nRounds whatever the order of
// the assignments, and dump without an indent puts it all on one line. dump throws if a line is
// not valid UTF-8.
std::string VerifiedFightJson(const FightOutput& out) {
    json j;
    j["lines"] = out.lines;
    j["nRounds"] = out.nRounds;
    j["bWin"] = out.bWin;
    j["draws"] = out.nDraws;
    return j.dump();
}
