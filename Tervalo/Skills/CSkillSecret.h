#pragma once
// A held skill secret and its copies; an id below 1 is an empty record.

#include <cstdint>

class S_SkillSecret;

class CSkillSecret {
public:
    // Nothing for a null record.
    void SetServerData(const S_SkillSecret* info);
    void Clear() { strSkillSecretID = strCount = 0; }

    std::int32_t GetSkillSecretID() const { return strSkillSecretID; }
    std::int32_t GetCount() const { return strCount; }
    void SetCount(std::int32_t nCount) { strCount = nCount; }

    std::int32_t strSkillSecretID = 0;
    std::int32_t strCount = 0;
};
