#pragma once
// What the item cell asks of the other parts of the game: the main
// role's bag and money, the player's custom skills and the coloured item
// names. The base has no main role and no custom skill, and colours the
// names with the shared helper; the game installs its own once those parts
// exist.

#include <cstdint>
#include <string>

class CCustomSkill;
class CPack;

class UICommonHost {
public:
    virtual ~UICommonHost() = default;
    // The main role's bag; null while there is no main role or no bag.
    virtual const CPack* GetBag() { return nullptr; }
    // The main role's amount of a money kind (CMainRole.GetMaterial).
    virtual std::int32_t GetMaterial(std::int32_t /*nItemID*/) { return 0; }
    virtual const CCustomSkill* GetCustomSkill(std::int64_t /*lOnlyID*/) { return nullptr; }
    // LogicCommon.GetItemColorName: by item number, and by name.
    virtual std::string GetItemColorName(std::int32_t nItemID, std::int32_t nQuality);
    virtual std::string GetItemColorName(const std::string& strName, std::int32_t nQuality);
};
