#pragma once
// The golden tables of tests/fixtures/fight_float32.py, the independent
// float32 model of the fight numbers, and the float bit texts they use.

#include "Fight/CAttTargetResult.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace float32model {

// The output of one model script of the family, run once per test program.
template <const char* Script>
const std::string& OutputOf() {
    static const externaltool::CommandResult run =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture(Script));
    EXPECT_EQ(run.status, 0) << Script;
    return run.out;
}

inline constexpr char kFightModel[] = "fight_float32.py";
inline constexpr char kWorldModel[] = "fight_float32_world.py";

// The model's output, run once per test program.
inline const std::string& Output() { return OutputOf<kFightModel>(); }

// The rows of one kind, each without its kind.
inline std::vector<std::string> RowsIn(const std::string& output, const std::string& kind) {
    std::vector<std::string> rows;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(kind + " ", 0) == 0) rows.push_back(line.substr(kind.size() + 1));
    }
    return rows;
}
inline std::vector<std::string> Rows(const std::string& kind) { return RowsIn(Output(), kind); }
// The rows of the verified fight's formulas (fight_float32_world.py).
inline std::vector<std::string> WorldRows(const std::string& kind) { return RowsIn(OutputOf<kWorldModel>(), kind); }

inline float FromBits(const std::string& hex) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}

inline std::string Bits(float v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(v));
    return text;
}

// A finished result as the model prints it.
inline std::string ResultText(const CAttTargetResult& r) {
    std::ostringstream out;
    out << r.stTagNum << ',' << r.stSrcNum << ',' << r.stSrcHPRestore << ',' << r.nTagHp << ',' << r.nSrcHp << ','
        << r.ucStatus << ',' << r.m_nFuDongMod << ',' << r.m_nCritRandMod << ',' << r.m_nGeDangRandMod << ','
        << r.m_nTargetStatusID;
    return out.str();
}

}  // namespace float32model
