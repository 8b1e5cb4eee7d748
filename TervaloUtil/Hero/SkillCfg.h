#pragma once
// The three skill numbers of hero.xml.

#include <cstdint>

struct SkillCfg {
    int32_t nBaseWuXin = 0;
    int32_t nBaseSkillCnt = 0;
    int32_t nAddNeedWuXin = 0;
};
