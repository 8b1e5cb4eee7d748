/*
 * Turns a character attribute number into its name through a table indexed by that number, and
 * falls back to decimal text.
 */
#include "HaldenEngine/CommonXML/enumCharAttr.h"

#include <array>
#include <string_view>

#include "Stage/runtime/NumberText.h"

namespace {

// A name's position is its number, so the order must follow the enum without gaps. One name too
// many does not compile, but a missing one leaves an empty text in the last slot.
constexpr std::array<std::string_view, eCharAttr_Max + 1> kNames{{
    "eCharAttr_None",          "eCharAttr_Money",         "eCharAttr_Sliver",
    "eCharAttr_Exp",           "eCharAttr_HP",            "eCharAttr_HPMax",
    "eCharAttr_OnlyID",        "eCharAttr_HeroMaxCount",  "eCharAttr_View",
    "eCharAttr_BoomRate",      "eCharAttr_RandEventRate", "eCharAttr_CloseBGSound",
    "eCharAttr_CloseSoundEffect", "eCharAttr_CurBoom",    "eCharAttr_CurMapID",
    "eCharAttr_DoubleSpeed",   "eCharAttr_AutoUseSkill",  "eCharAttr_CurLayer",
    "eCharAttr_LastMapID",     "eCharAttr_UnLockMutDamage", "eCharAttr_StartBoom",
    "eCharAttr_Prestige",      "eCharAttr_Points",        "eCharAttr_SumPoints",
    "eCharAttr_GoodEvil",      "eCharAttr_AddMoveSpeed",  "eCharAttr_AddMoveSpeedPer",
    "eCharAttr_BagCount",      "eCharAttr_TP",            "eCharAttr_Luck",
    "eCharAttr_Charm",         "eCharAttr_Spirit",        "eCharAttr_Knowledge",
    "eCharAttr_Wisdom",        "eCharAttr_Wine",          "eCharAttr_Water",
    "eCharAttr_CartMoney",     "eCharAttr_SecretMoney",   "eCharAttr_Max",
}};

}  // namespace

std::string enumCharAttrToString(int32_t value) {
    // eCharAttr_Max is itself a named value, hence <=: 38 gives "eCharAttr_Max", while 39 and -1
    // give "39" and "-1".
    if (value >= 0 && value <= eCharAttr_Max) return std::string(kNames[static_cast<std::size_t>(value)]);
    return stage::IntegerToString(value);
}
