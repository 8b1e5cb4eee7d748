#pragma once
// What the server's control texts reach in other parts of the game: the
// holders of the feature switches (the main role, the hero
// screens' state, the share texts), the hero and custom-skill managers and
// the bag, the task counters, and the account's action log. The game
// installs its own answers (ServerControlHost::SetHost); tests install a
// recording double. This base stands in until then: it keeps the switches
// itself, has no heroes, skills or items, and sends the action log as
// request 189. The task counters are the task counter manager's for every
// holder, so that they live in one place.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class ServerControlHost {
public:
    // The holders of the switches, by the name the holder gives them.
    enum class Flag : int {
        IsCanShowForget, IsOpenBoss, IsOpenDuBoNPC, IsOpenAltar, IsOpenAds, IsOpenAdventure,
        IsOpenSpeWeapon, IsOpenCustomSkll, IsOpenPaTa, IsOpenArena, IsOpenAdsBuff, IsOpenServerFight,
        IsOpenRank, IsOpenRolePosLog, UseServerMonster, IsOpenAreaSearch, OpenEquipGem, IsOpenBindAcc,
        IsOpenSoloArena, IsOpenBowl, IsOpenBowlEventItem, IsOpenFirstCh, IsOpenNpcVisit, IsOpenVisitItem,
        IsOpenExportMap, IsOpenCart, IsOpenPeachMap, IsOpenPL, OpenAdver, IsOpenSkillSecret,
        IsOpenSeasonMap, IsOpenTHouse, IsOpenTourn, IsOpenPet, IsOpenCDKeyReward, IsOpenFirst,
        IsOpenSecond, kCount,
    };

    ServerControlHost() = default;
    virtual ~ServerControlHost();
    ServerControlHost(const ServerControlHost&) = delete;
    ServerControlHost& operator=(const ServerControlHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<ServerControlHost> host);
    static ServerControlHost& Host(const char* at = __builtin_FUNCTION());

    // CMainRole.IsOpen…, HeroData.IsCanShowForget, ShareTextXML.m_bOpenAdver.
    virtual void SetFlag(Flag flag, bool bOn);
    virtual bool GetFlag(Flag flag) const;
    // GameHeroMgr.UpdateAll and CMainRole.CheckShowPetModel.
    virtual void UpdateAllHeroes() {}
    virtual void CheckShowPetModel() {}
    // The town's buildings and NPCs that a switch shows (the cart, the pet
    // map): the switches may come after the town made its buttons.
    virtual void CheckVisitModel() {}
    // GameCustomSkillMgr.CheckCustomSkillReName: the custom-skill item that
    // waits for a new name, 0 for none.
    virtual std::int64_t CheckCustomSkillReName() { return 0; }
    // CPack.GetItemByOnlyeID of the role's bag or its warehouse bag.
    virtual bool HasPackItem(std::int64_t /*onlyId*/) { return false; }
    // CustomSkillLogic.ShowSkillReName.
    virtual void ShowSkillReName(std::int64_t /*onlyId*/) {}
    virtual void CheckCustomSkillTrickNeedActive() {}
    // GameTaskCountMgr: a counter, and one set on the client only.
    virtual std::int32_t GetTaskCount(std::int32_t nType);
    virtual void SetTaskCountLocal(std::int32_t nType, std::int32_t nCount);
    // VerifyBoxNet.SendActiveLog: request 189, queued.
    virtual void SendActiveLog(std::int32_t nType, std::int32_t nValue1, std::int32_t nValue2, std::int32_t nValue3,
                               std::int32_t nValue4, std::int32_t nValue5, std::int32_t nValue6);

private:
    std::array<bool, static_cast<std::size_t>(Flag::kCount)> m_flags{};
};
