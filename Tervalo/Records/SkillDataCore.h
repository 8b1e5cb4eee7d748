#pragma once
// The fight core's data of one skill slot of a fighter; the verification
// records only hold and hand it out.

class SkillDataCore {
public:
    virtual ~SkillDataCore() = default;
};
