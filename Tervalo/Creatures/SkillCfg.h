#pragma once
// The skill-count settings of the hero configuration file ("basewuxin",
// "basecnt", "addneedwuxin").

#include <cstdint>

struct SkillCfg {
    std::int32_t nBaseWuXin = 0;
    std::int32_t nBaseSkillCnt = 0;
    std::int32_t nAddNeedWuXin = 0;
};
