/*
 * Turns what a harness run has recorded into text lines or one JSON object. Both forms walk the
 * kept hits in order, then the results of each hit, and take names and values from one shared
 * field list, so they cannot drift apart. The harness is only read. When it was told not to keep
 * hits, just the outcome, the frames and the time remain.
 */
#include "Fight/Harness/FightReport.h"

#include "Stage/runtime/NumberText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>
#include <utility>

namespace fightharness {

namespace {

using Field = std::pair<std::string_view, std::int64_t>;

// The order here is the order of the columns in a line and of the keys in the JSON. The two life
// values belong to the hit, so a hit with two results repeats them in both. Names are views of
// string literals and stay valid after the list is gone. Values are widened to 64 bits, so a flag
// shows as a number.
std::vector<Field> Fields(const Hit& hit, const CAttTargetResult& r) {
    const CTurnBased::CElement& e = hit.element;
    return {
        {"frame", hit.frame},
        {"attacker", static_cast<std::int64_t>(e.m_nAttackerID)},
        {"target", static_cast<std::int64_t>(e.m_nTargeterID)},
        {"skill", e.m_nSkillID},
        {"slot", e.m_nCurAttSkillIndex},
        {"stTargetWho", static_cast<std::int64_t>(r.stTargetWho)},
        {"stAttackerWho", static_cast<std::int64_t>(r.stAttackerWho)},
        {"stTagNum", r.stTagNum},
        {"stSrcNum", r.stSrcNum},
        {"stSrcHPRestore", r.stSrcHPRestore},
        {"cBalanceType", r.cBalanceType},
        {"ucStatus", r.ucStatus},
        {"nTagHp", r.nTagHp},
        {"nSrcHp", r.nSrcHp},
        {"nTagMp", r.nTagMp},
        {"nSrcMp", r.nSrcMp},
        {"bIsStrike", r.bIsStrike},
        {"bTrickMiss", r.bTrickMiss},
        {"bTrickWard", r.bTrickWard},
        {"m_ustTrickID", r.m_ustTrickID},
        {"m_nFuDongMod", r.m_nFuDongMod},
        {"m_nCritRandMod", r.m_nCritRandMod},
        {"m_nGeDangRandMod", r.m_nGeDangRandMod},
        {"m_nTargetStatusID", r.m_nTargetStatusID},
        {"m_nTargetSkillIndex", r.m_nTargetSkillIndex},
        {"bWard", r.bWard},
        {"targetLife", hit.targetLife},
        {"attackerLife", hit.attackerLife},
    };
}

// A value without its own case, such as the eWinOrLos_None a harness starts with, reads "None", so
// an undecided run still gets a word.
std::string_view OutcomeName(eWinOrLosFlag flag) {
    switch (flag) {
        case eWinOrLos_Win: return "Win";
        case eWinOrLos_Tied: return "Tied";
        case eWinOrLos_Los: return "Loss";
        default: return "None";
    }
}

// The product is taken in float: 25 frames of 0.1 s give 2.5.
std::string FightTime(const FightHarness& h) {
    return stage::FloatToString(static_cast<float>(h.Frames()) * h.FrameLength());
}

}  // namespace

std::vector<std::string> ReportLines(const FightHarness& h) {
    std::vector<std::string> lines;
    for (const Hit& hit : h.Hits()) {
        for (const CAttTargetResult& r : hit.results) {
            std::string line;
            for (const auto& [name, value] : Fields(hit, r)) {
                // The blank goes before a field, not after it, so the line has none at its end.
                if (!line.empty()) line += ' ';
                line.append(name).append("=").append(std::to_string(value));
            }
            lines.push_back(std::move(line));
        }
    }
    // Added even when there are no hits, so the list is never empty and its last line is the
    // summary.
    lines.push_back("outcome=" + std::string(OutcomeName(h.Outcome())) + " frames=" + std::to_string(h.Frames()) +
                    " time=" + FightTime(h));
    return lines;
}

std::string ReportJson(const FightHarness& h) {
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (const Hit& hit : h.Hits()) {
        for (const CAttTargetResult& r : hit.results) {
            nlohmann::ordered_json one = nlohmann::ordered_json::object();
            // The key is copied into a string of its own, which the JSON object then owns.
            for (const auto& [name, value] : Fields(hit, r)) one[std::string(name)] = value;
            results.push_back(std::move(one));
        }
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["results"] = std::move(results);
    out["outcome"] = OutcomeName(h.Outcome());
    out["frames"] = h.Frames();
    // The shown text's value: a double of the float would print its binary tail.
    out["time"] = std::stod(FightTime(h));
    // Without an indent argument the whole object comes out on a single line.
    return out.dump();
}

}  // namespace fightharness
