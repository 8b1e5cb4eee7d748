#pragma once
// A fighter's 34 fight attributes (enumFightingLV2), each a layered value,
// and the name tables through which table text names an attribute.

#include "Fight/FightingAttrSet.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Config/CsvEx.h"
#include "Utilites/Config/GlobleConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class CFightingLV2 : public FightingAttrSet<eFightingLV2_Max - 1> {
public:
    using FightingAttrSet::FightingAttrSet;
    using FightingAttrSet::Clear;

    // Zeroes the layer 0..5 names; any other flag does nothing.
    void Clear(int dataFlag);

    // The sum of the layers, stored as the final; -1 (logged) outside 1..34.
    float GetFloatData(int attrType);
    // The value the fight formulas use: per mille attributes as fractions,
    // the four paired ones raised by their percentage, MPMax 0, MP an error.
    // Inline: a hit reads it dozens of times, mostly with a constant attribute.
    float GetFloatDataEx(int attrType) {
        switch (attrType) {
            case eFightingLV2_MPMax: return 0.0f;
            case eFightingLV2_MP: return NotFound(attrType);
            case eFightingLV2_HPMax: return Raised(attrType, eFightingLV2_HPMaxPer);
            case eFightingLV2_Attack: return Raised(attrType, eFightingLV2_AttackPer);
            case eFightingLV2_Def: return Raised(attrType, eFightingLV2_DefPer);
            case eFightingLV2_Crit: return Raised(attrType, eFightingLV2_CritPer);
            case eFightingLV2_DodgePer:
            case eFightingLV2_HPPer:
            case eFightingLV2_DefPer:
            case eFightingLV2_AttackPer:
            case eFightingLV2_HitPer:
            case eFightingLV2_CritPer:
            case eFightingLV2_SpeedPer:
            case eFightingLV2_HPMaxPer:
            case eFightingLV2_DamDeepenPer:
            case eFightingLV2_DamCutPer:
            case eFightingLV2_AbsorbHp:
            case eFightingLV2_DamReflectPer:
            case eFightingLV2_CritDefPer:
            case eFightingLV2_UniqueSkillPer: return FinalOf(attrType) / GlobleConfig::RatePer_1000();
            default: return InRange(attrType) ? FinalOf(attrType) : NotFound(attrType);
        }
    }

    friend CFightingLV2 operator+(const CFightingLV2& lrs, const CFightingLV2& rrs);
    friend CFightingLV2 operator*(const CFightingLV2& lrs, float fValue);

    // A new anonymous set (empty name, block type -1, no creator).
    static std::shared_ptr<CFightingLV2> MakeEmpty();
    // A fight copy: the source scaled by 1, so its layers pass through single
    // precision; an empty set without a source.
    static std::shared_ptr<CFightingLV2> MakeCopy(const CFightingLV2* src);

    // Fills the three name tables; runs once at start-up, before any table
    // is parsed.
    static void LoadString();
    // English name first, then the Chinese caption; exact. 0 when unknown.
    static int GetType(std::string_view strName);
    // Both answers; an empty name leaves them untouched.
    static void GetType(std::string_view strName, int& eFightType, CsvEx::eTypes& eType);
    static CsvEx::eTypes GetDataType(int enumType);
    // Tests only: another cell type for one attribute, as every attribute
    // the name tables know is int-typed.
    static void SetDataType(int enumType, CsvEx::eTypes eType);
    // One name table alone: the attribute of an English name or of a Chinese
    // caption, 0 when that table lacks it.
    static int GetTypeByName(std::string_view strName);
    static int GetTypeByCaption(std::string_view strName);

    // The enum value's name, or its decimal number when it has none.
    static std::string EnumName(int attrType);
    // Empties the name tables (tests).
    static void ResetStatics();

private:
    struct NameTables {
        std::unordered_map<std::string, int> m_dicName;
        std::unordered_map<std::string, int> m_dicNameCN;
        std::unordered_map<int, CsvEx::eTypes> m_dicType;
    };
    static NameTables& Names();

    float FinalOf(int attrType) { return static_cast<float>(Record(attrType).GetFinalVal()); }
    // A paired attribute raised by its per mille percentage.
    float Raised(int attrType, int perType) {
        const float value = FinalOf(attrType);
        return (FinalOf(perType) / GlobleConfig::RatePer_1000() + 1.0f) * value;
    }
    float NotFound(int attrType) const;
};
