#pragma once
// A held skill secret and its copies; an id below 1 is an empty record. The
// values are held 64 bits wide; the int accessors keep a sign-extended int
// and give back its low 32 bits, as CSecretActiveInfo's do.

#include <cstdint>

#include "Stage/runtime/Narrowing.h"

class S_SkillSecret;

class CSkillSecret {
public:
    // Nothing for a null record.
    void InitData(const CSkillSecret* info);
    void SetServerData(const S_SkillSecret* info);
    void Clear() { strSkillSecretID = strCount = 0; }
    bool IsNull() const { return GetSkillSecretID() < 1; }

    std::int32_t GetSkillSecretID() const { return stage::LowI32(strSkillSecretID); }
    std::int32_t GetCount() const { return stage::LowI32(strCount); }
    void SetSkillSecretID(std::int32_t nValue) { strSkillSecretID = stage::WidenI32(nValue); }
    void SetCount(std::int32_t nValue) { strCount = stage::WidenI32(nValue); }

    std::int64_t strSkillSecretID = 0;
    std::int64_t strCount = 0;
};
