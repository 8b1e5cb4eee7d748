#pragma once
// What the codex screen and the common item tips ask of other parts of the
// game: the hero information panel of a table hero, the skill
// secret sale request and the skill relation texts split by relation. The
// base answers as a game without them would: nothing opens, nothing is
// sent, empty texts. The game installs its own (HostSlot).

#include <cstdint>
#include <string>

class CodexHost {
public:
    virtual ~CodexHost() = default;
    // HeroCommonLogic.ShowHeroInfo of a table hero (no owned hero, no callback).
    virtual void ShowHeroInfo(std::int32_t /*nHeroID*/) {}
    // SkillSecretNet.ReqSellSecret.
    virtual void ReqSellSecret(std::int32_t /*nSecretID*/, std::int32_t /*nCount*/) {}
    // GameHeroMgr.GetSkillKeZhiInfo with the bag's information, several
    // lines and no title, for only the strengthening relations (bStrengthen)
    // or only the suppression ones.
    virtual std::string GetSkillRelationInfo(std::int32_t /*nSkillID*/, bool /*bStrengthen*/) { return {}; }
};
