#pragma once
// One martial skill a hero has learnt. Every number is held as a signed
// 64-bit value; level, cap and star answer their low 16 bits, the fitted
// secret its low 16 bits. A custom skill is named by its only id, a table
// skill by its table id, both in the same 64-bit space (GetSkillID).

#include <cstdint>

class S_CharSkill;
class StreamWrapper;

class CCharSkill {
public:
    // The only id for a custom skill, else the table id.
    std::int64_t GetSkillID() const { return bCustomSkill ? n64SkillOnlyID : sSkillID; }
    std::uint16_t GetSkillLv() const;
    std::uint16_t GetSkillMaxLv() const;
    std::uint16_t GetSkillStar() const;
    std::int32_t GetSecretID() const;
    void SetSkillID(std::int64_t value) { sSkillID = value; }
    void SetSkillLv(std::int64_t value) { sSkillLv = value; }
    void SetSkillMaxLv(std::int64_t value) { sSkillMaxLv = value; }
    void SetSkillStar(std::int64_t value) { sSkillStar = value; }
    void SetSecretID(std::int64_t value) { sSecretID = value; }

    // Levels come in tiers of ten: 1 up to level 10, else the level over 10
    // rounded up.
    std::int32_t GetSkillBigLv() const { return BigLvOfLevel(GetSkillLv()); }
    static std::int32_t BigLvOfLevel(std::int32_t nLevel);

    void InitData(const CCharSkill& info);
    void SetServerData(const S_CharSkill& info);

    // Only the id slot and the level are stored; a record read back keeps
    // its constructor values for the rest (the server's hero data rebuilds
    // them at login). Write/Read3 is the current form (two int64), Read2 the
    // older one (the same bytes), Read1 the oldest (two uint16). The readers
    // answer false when the stream ended early.
    void Write(StreamWrapper& lf) const;
    bool Read3(StreamWrapper& lf);
    bool Read2(StreamWrapper& lf);
    bool Read1(StreamWrapper& lf);

    std::int64_t sSkillID = 0;
    std::int64_t sSkillLv = 0;
    bool bCustomSkill = false;
    std::int64_t n64SkillOnlyID = 0;
    std::int64_t sSkillMaxLv = 0;
    std::int64_t sSkillStar = 0;
    std::int64_t sSecretID = 0;
};
