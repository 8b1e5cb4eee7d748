/*
 * Adds, scales and copies sets of layered fight attributes and resolves attribute names found in
 * table text. The name lookups share one static set of tables that starts empty: until LoadString
 * fills it, a name resolves to eFightingLV2_None. ResetStatics returns the tables to that state,
 * so LoadString has to run again before names resolve.
 */
#include "Fight/CFightingLV2.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

void CFightingLV2::Clear(int dataFlag) {
    if (dataFlag >= DataWeight::DataFlag_Base && dataFlag < DataWeight::DataFlag_Max) {
        ClearLayer(dataFlag);
    }
}

float CFightingLV2::NotFound(int attrType) const {
    DebugCustom::LogError("严重错误!找不到当前类型 attrType=" + EnumName(attrType));
    return -1.0f;
}

float CFightingLV2::GetFloatData(int attrType) {
    return InRange(attrType) ? FinalOf(attrType) : NotFound(attrType);
}

CFightingLV2 operator+(const CFightingLV2& lrs, const CFightingLV2& rrs) {
    // Starting from a copy of lrs means that anything AssignSum does not write keeps the left
    // operand's value.
    CFightingLV2 r(lrs);
    r.AssignSum(lrs, rrs);
    return r;
}

CFightingLV2 operator*(const CFightingLV2& lrs, float fValue) {
    CFightingLV2 r(lrs);
    r.AssignScaled(lrs, fValue);
    return r;
}

std::shared_ptr<CFightingLV2> CFightingLV2::MakeEmpty() { return std::make_shared<CFightingLV2>("", -1, nullptr); }

std::shared_ptr<CFightingLV2> CFightingLV2::MakeCopy(const CFightingLV2* src) {
    return src != nullptr ? std::make_shared<CFightingLV2>(*src * 1.0f) : MakeEmpty();
}

CFightingLV2::NameTables& CFightingLV2::Names() {
    static NameTables tables;
    return tables;
}

void CFightingLV2::LoadString() {
    NameTables& t = Names();
    // Starts at 1 because 0 is eFightingLV2_None, the answer for an unknown name. emplace keeps an
    // entry that already exists, so a type set earlier through SetDataType survives this loop.
    for (int attr = 1; attr < eFightingLV2_Max; ++attr) {
        const FightingLV2Names& n = kFightingLV2Names[static_cast<std::size_t>(attr)];
        t.m_dicName.emplace(std::string(n.english), attr);
        t.m_dicNameCN.emplace(std::string(n.chinese), attr);
        t.m_dicType.emplace(attr, CsvEx::TypeInt);
    }
}

namespace {

int Lookup(const std::unordered_map<std::string, int>& names, std::string_view strName) {
    const auto it = names.find(std::string(strName));
    return it != names.end() ? it->second : eFightingLV2_None;
}

}  // namespace

int CFightingLV2::GetTypeByName(std::string_view strName) { return Lookup(Names().m_dicName, strName); }

int CFightingLV2::GetTypeByCaption(std::string_view strName) { return Lookup(Names().m_dicNameCN, strName); }

int CFightingLV2::GetType(std::string_view strName) {
    if (strName.empty()) {
        return eFightingLV2_None;
    }
    // A text present in both tables resolves to its English entry; the captions are searched only
    // after that lookup gives 0.
    const int byName = GetTypeByName(strName);
    return byName != eFightingLV2_None ? byName : GetTypeByCaption(strName);
}

void CFightingLV2::GetType(std::string_view strName, int& eFightType, CsvEx::eTypes& eType) {
    if (strName.empty()) {
        return;
    }
    // Unlike an empty name, an unknown one does overwrite both outputs: eFightType becomes 0 and
    // eType whatever is recorded for 0, TypeUnknown if nothing is.
    eFightType = GetType(strName);
    eType = GetDataType(eFightType);
}

CsvEx::eTypes CFightingLV2::GetDataType(int enumType) {
    const NameTables& t = Names();
    const auto it = t.m_dicType.find(enumType);
    return it != t.m_dicType.end() ? it->second : CsvEx::TypeUnknown;
}

void CFightingLV2::SetDataType(int enumType, CsvEx::eTypes eType) { Names().m_dicType[enumType] = eType; }

std::string CFightingLV2::EnumName(int attrType) {
    if (attrType == eFightingLV2_None) return "eFightingLV2_None";
    if (attrType == eFightingLV2_Max) return "eFightingLV2_Max";
    // The range test has to precede the array access; numbers outside it fall through to the
    // decimal text.
    if (InRange(attrType)) {
        return "eFightingLV2_" + std::string(kFightingLV2Names[static_cast<std::size_t>(attrType)].english);
    }
    return std::to_string(attrType);
}

void CFightingLV2::ResetStatics() { Names() = NameTables{}; }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCFightingLV2StandingReset = ResetRegistry::Standing(&CFightingLV2::ResetStatics);
