#pragma once
// The progress of one skill secret: activated, its level and the skill it is
// fitted to. The values are held 64 bits wide; the int accessors keep a
// sign-extended int and give back its low 32 bits, the flag is any value
// other than 0.

#include <cstdint>

#include "Stage/runtime/Narrowing.h"

class S_SecretActiveInfo;

class CSecretActiveInfo {
public:
    void Init() { strSecretID = strActive = strLevel = strSkillOnlyID = 0; }
    void Clear() { Init(); }

    std::int32_t GetSecretID() const { return stage::LowI32(strSecretID); }
    bool GetActive() const { return strActive != 0; }
    std::int32_t GetLevel() const { return stage::LowI32(strLevel); }
    std::int64_t GetSkilOnlyID() const { return strSkillOnlyID; }
    void SetSecretID(std::int32_t nValue) { strSecretID = stage::WidenI32(nValue); }
    void SetActive(bool bValue) { strActive = bValue ? 1 : 0; }
    void SetLevel(std::int32_t nValue) { strLevel = stage::WidenI32(nValue); }
    void SetSkilOnlyID(std::int64_t lValue) { strSkillOnlyID = lValue; }

    // Nothing for a null source.
    void InitData(const CSecretActiveInfo* info);
    void SetServerData(const S_SecretActiveInfo* info);

    std::int64_t strSecretID = 0;
    std::int64_t strActive = 0;
    std::int64_t strLevel = 0;
    std::int64_t strSkillOnlyID = 0;
};
