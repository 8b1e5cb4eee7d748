/*
 * Turns a JSON text into a FightDescription and checks each field before it is accepted.
 * ReadFightDescription parses the text and hands it to ReadTop, which calls the Read functions of
 * the sections; they share one Reader that holds the first refusal with its JSON path, and a false
 * from a step travels straight up. The sections fill a local description, which reaches the
 * caller's object only when the whole text was accepted. The grid has to be read before the
 * fighters, because their points are checked against its rows and columns.
 */
#include "Fight/Harness/FightDescription.h"

#include "Fight/enumFightingLV2.h"
#include "Utilites/Logging/DebugCustom.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>

namespace fightharness {

namespace {

using nlohmann::json;

// Compares the English names exactly, case included. The search starts at 1, which leaves 0 free
// to mean that no attribute has this name.
int AttributeNumber(const std::string& name) {
    for (int n = 1; n < eFightingLV2_Max; ++n) {
        if (kFightingLV2Names[static_cast<std::size_t>(n)].english == name) return n;
    }
    return 0;
}

// Keeps the first refusal; every reading step answers whether it may go on.
class Reader {
public:
    ReadResult Result() const { return m_result; }

    // Answers false in every case, so a caller can refuse and stop in one return. Once a refusal
    // is held, later ones change nothing: ReadFighter may refuse an id that Int has already
    // refused, and Int's entry stays.
    bool Refuse(ReadRefusal reason, const std::string& field) {
        if (m_result.Ok()) m_result = ReadResult::Refused(reason, 0, field);
        return false;
    }
    // Stops at the first member that is not in names, so a misspelt optional field is reported
    // instead of silently leaving its default in place.
    bool Known(const json& object, const std::string& path, std::initializer_list<const char*> names) {
        if (!object.is_object()) return Refuse(ReadRefusal::BadValue, path);
        for (const auto& item : object.items()) {
            bool known = false;
            for (const char* n : names) known = known || item.key() == n;
            if (!known) return Refuse(ReadRefusal::UnknownPart, Join(path, item.key()));
        }
        return true;
    }
    // Both bounds are included, and they have to fit T because the cast after the check is not
    // checked again. A number written as 3.0 is a float to the parser and is refused.
    template <class T>
    bool Int(const json& v, const std::string& path, T& out, std::int64_t lo, std::int64_t hi) {
        if (!v.is_number_integer()) return Refuse(ReadRefusal::BadValue, path);
        // An unsigned value above INT64_MAX would turn negative when read as int64 and could then
        // slip past the upper bound. It is held at INT64_MAX instead, which is above every hi
        // passed in this reader.
        const std::int64_t n = v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t{INT64_MAX}
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : v.get<std::int64_t>();
        if (n < lo || n > hi) return Refuse(ReadRefusal::BadValue, path);
        out = static_cast<T>(n);
        return true;
    }
    // Whole numbers are accepted too, so 2 and 2.0 read alike. The bounds are compared in double
    // before the value is narrowed, so hi has to lie within the range of float.
    bool Float(const json& v, const std::string& path, float& out, double lo, double hi) {
        if (!v.is_number()) return Refuse(ReadRefusal::BadValue, path);
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) return Refuse(ReadRefusal::BadValue, path);
        out = static_cast<float>(d);
        return true;
    }
    // An empty path stands for the top level and adds no dot. Together with At this builds paths
    // such as fighters[1].skills[0].cd.
    static std::string Join(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }
    static std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

private:
    ReadResult m_result;
};

// Kept as 64-bit values so that Int compares at full width before anything is narrowed to 32 bits.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// Ids stay exact in every JSON reader.
constexpr std::int64_t kMaxId = (std::int64_t{1} << 53) - 1;

// Rows come first: [3, 5] is three rows of five columns.
bool ReadGrid(Reader& r, const json& v, FightDescription& d) {
    if (!v.is_array() || v.size() != 2) return r.Refuse(ReadRefusal::BadValue, "grid");
    return r.Int(v[0], "grid[0]", d.rows, 1, 64) && r.Int(v[1], "grid[1]", d.columns, 1, 64);
}

// The row is all or nothing, exactly 23 numbers. Without the field mods stays empty, and
// FightHarness then passes the formula a null pointer in its place.
bool ReadMods(Reader& r, const json& v, FightDescription& d) {
    if (!v.is_array() || v.size() != 23) return r.Refuse(ReadRefusal::BadValue, "mods");
    d.mods.resize(23);
    for (std::size_t i = 0; i < 23; ++i) {
        if (!r.Float(v[i], Reader::At("mods", i), d.mods[i], -1e30, 1e30)) return false;
    }
    return true;
}

bool ReadFormulas(Reader& r, const json& v, FightDescription& d) {
    if (!v.is_object()) return r.Refuse(ReadRefusal::BadValue, "formulas");
    for (const auto& item : v.items()) {
        const std::string path = Reader::Join("formulas", item.key());
        std::int32_t id = 0;
        // A JSON key is a string, so it is parsed as a small JSON text of its own. With exceptions
        // switched off, a key such as abc gives a discarded value, which is not an integer, and
        // Int refuses it; the key 12 gives the id 12.
        if (!r.Int(json::parse(item.key(), nullptr, false), path, id, 1, kInt32Max)) return false;
        if (!item.value().is_string()) return r.Refuse(ReadRefusal::BadValue, path);
        d.formulas.TryAdd(id, item.value().get<std::string>());
    }
    return true;
}

// A deck's own list wins over the one under "all", whatever their order in the text, because "all"
// is set aside and handed out only after the loop. With Miss [5] and all [900, 10], Miss deals 5
// and the other six decks deal 900 and 10. On success each deck has a list with at least one card.
bool ReadCards(Reader& r, const json& v, FightDescription& d) {
    if (!v.is_object()) return r.Refuse(ReadRefusal::BadValue, "cards");
    std::vector<std::int32_t> all;
    for (const auto& item : v.items()) {
        const std::string path = Reader::Join("cards", item.key());
        const auto deck = DeckNames().find(item.key());
        if (deck == DeckNames().end() && item.key() != "all") return r.Refuse(ReadRefusal::UnknownPart, path);
        if (!item.value().is_array() || item.value().empty()) return r.Refuse(ReadRefusal::BadValue, path);
        std::vector<std::int32_t> cards(item.value().size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!r.Int(item.value()[i], Reader::At(path, i), cards[i], 0, 999)) return false;
        }
        (deck == DeckNames().end() ? all : d.cards[deck->second]) = std::move(cards);
    }
    for (const auto& [name, deck] : DeckNames()) {
        if (d.cards.count(deck) > 0) continue;
        // Neither this deck nor "all" was given. The decks are tried in name order, so an empty
        // cards object is refused as cards.DamAddHP.
        if (all.empty()) return r.Refuse(ReadRefusal::BadValue, Reader::Join("cards", name));
        d.cards[deck] = all;
    }
    return true;
}

// Only id is required. Level and interval get their defaults before the optional fields are looked
// at, so an absent field leaves 1 and 1.0 standing; an absent help leaves m_bAvail as CFightSkill
// set it up.
bool ReadSkill(Reader& r, const json& v, const std::string& path, CFightSkill& s) {
    if (!r.Known(v, path, {"id", "level", "cd", "help"})) return false;
    s.m_nSkillLevel = 1;
    s.m_fCDTime = 1.0f;
    if (!v.contains("id")) return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "id"));
    if (!r.Int(v["id"], Reader::Join(path, "id"), s.m_nSkillID, 0, kMaxId)) return false;
    if (v.contains("level") && !r.Int(v["level"], Reader::Join(path, "level"), s.m_nSkillLevel, 0, kInt32Max)) {
        return false;
    }
    if (v.contains("cd") && !r.Float(v["cd"], Reader::Join(path, "cd"), s.m_fCDTime, 0.0, 1e6)) return false;
    if (v.contains("help")) {
        if (!v["help"].is_boolean()) return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "help"));
        s.m_bAvail = v["help"].get<bool>();
    }
    return true;
}

bool ReadAttributes(Reader& r, const json& v, const std::string& path, FighterDescription& f) {
    if (!v.is_object()) return r.Refuse(ReadRefusal::BadValue, path);
    for (const auto& item : v.items()) {
        const std::string field = Reader::Join(path, item.key());
        const int n = AttributeNumber(item.key());
        if (n == 0) return r.Refuse(ReadRefusal::UnknownPart, field);
        // The layers start at 0, so whatever the text leaves out stays 0: [100, 20] gives base 100
        // and item 20, and a bare 100 sets the base alone.
        std::array<std::int32_t, 6> layers{};
        if (item.value().is_array()) {
            if (item.value().empty() || item.value().size() > 6) return r.Refuse(ReadRefusal::BadValue, field);
            for (std::size_t i = 0; i < item.value().size(); ++i) {
                if (!r.Int(item.value()[i], Reader::At(field, i), layers[i], kInt32Min, kInt32Max)) return false;
            }
        } else if (!r.Int(item.value(), field, layers[0], kInt32Min, kInt32Max)) {
            return false;
        }
        f.attributes[n] = layers;
    }
    return true;
}

// Relies on d.rows and d.columns being final; on a 3 by 3 grid both numbers run from 0 to 2. A
// side that is missing or not a string becomes empty text and fails the same test as a wrong word.
// Either coordinate is refused under the point's own path, without an index.
bool ReadPlace(Reader& r, const json& v, const std::string& path, const FightDescription& d, FighterDescription& f) {
    const std::string side = v.contains("side") && v["side"].is_string() ? v["side"].get<std::string>() : "";
    if (side != "red" && side != "blue") return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "side"));
    f.camp = side == "red" ? eCamp_Red : eCamp_Bule;
    const std::string point = Reader::Join(path, "point");
    if (!v.contains("point") || !v["point"].is_array() || v["point"].size() != 2) {
        return r.Refuse(ReadRefusal::BadValue, point);
    }
    return r.Int(v["point"][0], point, f.row, 0, d.rows - 1) && r.Int(v["point"][1], point, f.column, 0, d.columns - 1);
}

bool ReadFighter(Reader& r, const json& v, const std::string& path, const FightDescription& d, FighterDescription& f) {
    if (!r.Known(v, path, {"id", "side", "point", "pos", "interval", "life", "attributes", "skills"})) return false;
    if (!v.contains("id") || !r.Int(v["id"], Reader::Join(path, "id"), f.id, 1, kMaxId)) {
        return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "id"));
    }
    if (!ReadPlace(r, v, path, d, f)) return false;
    if (v.contains("pos")) {
        // Int needs a plain integer to write to, so the value passes through a local. An absent
        // field leaves f.pos unset, and TimeMember then falls back to the formation key.
        std::int32_t pos = 0;
        if (!r.Int(v["pos"], Reader::Join(path, "pos"), pos, kInt32Min, kInt32Max)) return false;
        f.pos = pos;
    }
    if (v.contains("interval") && !r.Float(v["interval"], Reader::Join(path, "interval"), f.interval, 0.0, 1e6)) {
        return false;
    }
    if (!v.contains("life") || !r.Int(v["life"], Reader::Join(path, "life"), f.life, kInt32Min, kInt32Max)) {
        return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "life"));
    }
    if (v.contains("attributes") && !ReadAttributes(r, v["attributes"], Reader::Join(path, "attributes"), f)) {
        return false;
    }
    // No skills field means one slot with skill id 1, which goes through ReadSkill like a written
    // one. An empty array is a different case: it stays empty here, and TimeMember fills the first
    // slot.
    const json skills = v.contains("skills") ? v["skills"] : json::array({json{{"id", 1}}});
    if (!skills.is_array() || skills.size() > 4) return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "skills"));
    f.skills.resize(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (!ReadSkill(r, skills[i], Reader::At(Reader::Join(path, "skills"), i), f.skills[i])) return false;
    }
    return true;
}

bool ReadFighters(Reader& r, const json& v, FightDescription& d) {
    if (!v.is_array() || v.empty()) return r.Refuse(ReadRefusal::BadValue, "fighters");
    std::set<std::uint64_t> ids;
    d.fighters.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string path = Reader::At("fighters", i);
        if (!ReadFighter(r, v[i], path, d, d.fighters[i])) return false;
        // FightHarness keys its fighters by id, so a second fighter with the same id would replace
        // the first there.
        if (!ids.insert(d.fighters[i].id).second) return r.Refuse(ReadRefusal::BadValue, Reader::Join(path, "id"));
    }
    return true;
}

bool ReadTop(Reader& r, const json& v, FightDescription& d) {
    const auto names = {"grid", "frame", "max_frames", "countdown", "mods", "formulas", "cards", "seed", "fighters"};
    if (!r.Known(v, "", names)) return false;
    // Exactly one of the two has to be present. Both or neither makes the two answers equal and is
    // refused under cards.
    if (v.contains("cards") == v.contains("seed")) return r.Refuse(ReadRefusal::BadValue, "cards");
    if (v.contains("grid") && !ReadGrid(r, v["grid"], d)) return false;
    if (v.contains("frame") && !r.Float(v["frame"], "frame", d.frame, 1e-4, 60.0)) return false;
    if (v.contains("max_frames") && !r.Int(v["max_frames"], "max_frames", d.maxFrames, 1, 100000000)) return false;
    if (v.contains("countdown") && !r.Float(v["countdown"], "countdown", d.countdown, 0.0, 1e7)) return false;
    if (v.contains("mods") && !ReadMods(r, v["mods"], d)) return false;
    if (v.contains("formulas") && !ReadFormulas(r, v["formulas"], d)) return false;
    if (v.contains("cards") && !ReadCards(r, v["cards"], d)) return false;
    if (v.contains("seed") && !r.Int(v["seed"], "seed", d.seed, 0, 0xFFFFFFFFll)) return false;
    if (!v.contains("fighters")) return r.Refuse(ReadRefusal::BadValue, "fighters");
    return ReadFighters(r, v["fighters"], d);
}

}  // namespace

// Built on first use and shared by the key lookup and the fill from "all" in ReadCards. A new
// value of eFormulaDeck needs an entry here to be nameable, and kDecks in CyclingCards has to grow
// with it.
const std::map<std::string, eFormulaDeck>& DeckNames() {
    static const std::map<std::string, eFormulaDeck> names{
        {"Miss", eFormulaDeck::Miss},           {"Damage", eFormulaDeck::Damage},
        {"Gedang", eFormulaDeck::Gedang},       {"Strick", eFormulaDeck::Strick},
        {"DoubleHit", eFormulaDeck::DoubleHit}, {"DamAddHP", eFormulaDeck::DamAddHP},
        {"DamBuff", eFormulaDeck::DamBuff},
    };
    return names;
}

ReadResult ReadFightDescription(std::string_view text, FightDescription& out) {
    json v;
    try {
        v = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser counts bytes from 1 and reports a text that ends too early one past its last
        // byte. For a lone opening brace e.byte is 2, so the offset is 1, equal to the size, and
        // the reason is CutShort; a wrong character inside the text gives a smaller offset and
        // BadValue.
        const auto at = static_cast<std::int64_t>(e.byte > 0 ? e.byte - 1 : 0);
        const ReadRefusal reason = static_cast<std::size_t>(at) >= text.size() ? ReadRefusal::CutShort
                                                                                : ReadRefusal::BadValue;
        DebugCustom::LogError("fight description: no JSON at byte " + std::to_string(at));
        return ReadResult::Refused(reason, at, "json");
    } catch (const json::exception& e) {
        // A number too large for any kind (out of range) has no byte offset.
        DebugCustom::LogError(std::string("fight description: no JSON: ") + e.what());
        return ReadResult::Refused(ReadRefusal::BadValue, 0, "json");
    }
    FightDescription d;
    Reader r;
    if (!ReadTop(r, v, d)) {
        DebugCustom::LogError("fight description refused: " + r.Result().Describe());
        return r.Result();
    }
    out = std::move(d);
    return {};
}

}  // namespace fightharness
