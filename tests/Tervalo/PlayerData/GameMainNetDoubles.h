/*
 * Calls on the fake role and the fake host become text lines in one log passed in by reference, so
 * a test compares a whole run, order included, with a list of strings. Getters answer from public
 * fields that the test fills beforehand. Apart from the position and the agent's speed, the
 * overridden setters change no field, so a value set by the code under test is not read back
 * later. The log must outlive both objects.
 */
#pragma once
// Recording doubles of GameMainNet's seams: a main role whose setters and
// pack operations write one line each to a shared log and whose packs,
// position, fly-map state and agent the test sets, and a host that holds
// that role, a roster of heroes' worn items and the screens' flags.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tervalo/Items/CPack.h"
#include "Tervalo/PlayerData/GameMainNetHost.h"
#include "Tervalo/PlayerData/IGameMainNetRole.h"
#include "Tervalo/Records/S_CharItem.h"

namespace mainnettest {

using Log = std::vector<std::string>;

class RecordingRole : public IGameMainNetRole {
public:
    explicit RecordingRole(Log& log) : log_(log) {}

    // The value setters share one format: SetLiLian(500, mode 0) logs "SetLiLian 500 mode 0".
    // Those with a third argument end in " tips" or " quiet" as well, so a false flag shows too.
    void SetLiLian(std::int64_t v, EScriptKeyWord m) override { Set("LiLian", v, m); }
    void SetSliver(std::int64_t v, EScriptKeyWord m, bool t) override { Set("Sliver", v, m, t); }
    void SetMoney(std::int64_t v, EScriptKeyWord m, bool t) override { Set("Money", v, m, t); }
    void SetPrestige(std::int64_t v, EScriptKeyWord m) override { Set("Prestige", v, m); }
    // Answers from the field, which SetSectsPoints does not update; a test that wants a new
    // current value writes it itself.
    std::int32_t GetSectsPoints(bool) override { return sectsPoints; }
    void SetSectsPoints(std::int64_t v, EScriptKeyWord m) override { Set("SectsPoints", v, m); }
    void SetSumPoints(std::int64_t v, EScriptKeyWord m) override { Set("SumPoints", v, m); }
    void SetGoodEvil(std::int64_t v, EScriptKeyWord m) override { Set("GoodEvil", v, m); }
    void SetBagCount(std::int64_t v, EScriptKeyWord m) override { Set("BagCount", v, m); }
    void SetTP(std::int64_t v, EScriptKeyWord m) override { Set("TP", v, m); }
    void SetLuck(std::int64_t v, EScriptKeyWord m) override { Set("Luck", v, m); }
    void SetCharm(std::int64_t v, EScriptKeyWord m) override { Set("Charm", v, m); }
    void SetSpirit(std::int64_t v, EScriptKeyWord m) override { Set("Spirit", v, m); }
    void SetKnowledge(std::int64_t v, EScriptKeyWord m) override { Set("Knowledge", v, m); }
    void SetWisdom(std::int64_t v, EScriptKeyWord m) override { Set("Wisdom", v, m); }
    void SetWine(std::int64_t v, EScriptKeyWord m) override { Set("Wine", v, m); }
    void SetWater(std::int64_t v, EScriptKeyWord m) override { Set("Water", v, m); }
    void SetCartMoney(std::int64_t v, EScriptKeyWord m, bool t) override { Set("CartMoney", v, m, t); }
    void SetSecretMoney(std::int64_t v, EScriptKeyWord m, bool t) override { Set("SecretMoney", v, m, t); }

    // The pack operations log without touching packs, and a false tips flag adds nothing here:
    // item 77 into pack 1 gives "AddServerItem 77 pack 1 tips" or "AddServerItem 77 pack 1".
    void AddServerItem(const S_CharItem& item, ePackType eType, bool bShowTips) override {
        log_.push_back("AddServerItem " + std::to_string(item.nOnlyInt) + " pack " + std::to_string(eType) +
                       (bShowTips ? " tips" : ""));
    }
    void RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t nCount, ePackType eType) override {
        log_.push_back("RemoveItemByOnlyID " + std::to_string(lOnlyID) + " x" + std::to_string(nCount) + " pack " +
                       std::to_string(eType));
    }
    void RemoveItem(std::int32_t nItemID, std::int32_t nCount, ePackType eType, bool bShowTips) override {
        log_.push_back("RemoveItem " + std::to_string(nItemID) + " x" + std::to_string(nCount) + " pack " +
                       std::to_string(eType) + (bShowTips ? " tips" : ""));
    }
    CPack* GetBag() override { return GetBagByType(eType_Pack); }
    CPack* GetBagByType(ePackType eType) override {
        // The lookup uses find and leaves the map as it is, so a pack type that no test filled
        // comes back as null and not as a new empty pack.
        auto it = packs.find(eType);
        return it == packs.end() ? nullptr : &it->second;
    }

    void SetPos(float x, float z, float fHeight) override {
        // The arguments come as x, z, height but are stored as x, height, z: SetPos(1.5, 4, 2)
        // leaves pos at (1.5, 2, 4), while the log keeps the argument order with the six decimals
        // of std::to_string.
        pos = stage::Vector3{x, fHeight, z};
        log_.push_back("SetPos " + std::to_string(x) + " " + std::to_string(z) + " " + std::to_string(fHeight));
    }
    void SavePos() override { log_.push_back("SavePos"); }
    stage::Vector3 GetPos() override { return pos; }
    stage::Vector3 GetLastPos() override { return lastPos; }
    bool IsFlyMap() override { return flyMap; }
    bool FlyStopMove() override { return flyStop; }
    bool HasNav() override { return navSpeed.has_value(); }
    float GetNavSpeed() override { return navSpeed.value_or(-1.0f); }
    // Fills the optional even when it was empty and logs nothing, so a caller that skips HasNav is
    // caught by HasNav turning true.
    void SetNavSpeed(float fSpeed) override { navSpeed = fSpeed; }

    void SetNpcVisitData(const S_NpcVisitData&) override { log_.push_back("SetNpcVisitData"); }
    void AddServerSkillSecret(const S_SkillSecret&, bool bShowTips) override {
        log_.push_back(std::string("AddServerSkillSecret") + (bShowTips ? " tips" : ""));
    }

    // An item of the pack, by its only id, with a count.
    CCharItem& Hold(ePackType eType, std::int64_t lOnlyID, std::int32_t nCount) {
        auto item = std::make_shared<CCharItem>();
        item->nOnlyInt = lOnlyID;
        item->m_nItemCount = nCount;
        // The pack of that type is made on first use and reused after. The returned reference
        // stays usable as long as the pack keeps the shared item, which lets a test watch the item
        // being changed in place.
        packs.try_emplace(eType, eType).first->second.AddItem(item);
        return *item;
    }

    std::int32_t sectsPoints = 0;
    std::map<ePackType, CPack> packs;
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
    stage::Vector3 lastPos{0.0f, 0.0f, 0.0f};
    bool flyMap = false;
    bool flyStop = false;
    std::optional<float> navSpeed;

private:
    void Set(const char* what, std::int64_t v, EScriptKeyWord m, std::optional<bool> tips = std::nullopt) {
        std::string line = std::string("Set") + what + " " + std::to_string(v) + " mode " + std::to_string(m);
        // Without a flag the line gets no suffix, which tells setters that lack the argument from
        // ones called with false.
        if (tips) line += *tips ? " tips" : " quiet";
        log_.push_back(line);
    }
    Log& log_;
};

class RecordingNetHost : public GameMainNetHost {
public:
    explicit RecordingNetHost(Log& log) : log_(log) {}

    IGameMainNetRole* MainRole() override { return role; }
    CCharItem* FindHeroEquip(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID) override {
        auto it = heroes.find(lHeroOnlyID);
        // An unknown hero gives null; for a known one the hero's own pack decides.
        return it == heroes.end() ? nullptr : it->second.GetItemByOnlyeID(lItemOnlyID);
    }
    void UpdateHero(std::int64_t lHeroOnlyID) override { log_.push_back("UpdateHero " + std::to_string(lHeroOnlyID)); }
    void ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bRefresh, std::int64_t lOnlyHeroID,
                     std::int32_t nQuality) override {
        log_.push_back("ShowGetItem " + std::to_string(nItemID) + " " + std::to_string(nValue) +
                       (bRefresh ? " refresh " : " ") + std::to_string(lOnlyHeroID) + " " + std::to_string(nQuality));
    }
    bool IsWaitServerResult() override { return waitServerResult; }
    bool IsReqTenConSkill() override { return reqTenConSkill; }
    void RefreshNpcVisit() override { log_.push_back("RefreshNpcVisit"); }
    void ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos) override {
        // Coordinates are logged as x, y, z, whereas SetPos logs x, z, height, so the second and
        // third numbers of the two lines do not mean the same.
        log_.push_back("ReqChangeMainRolePos " + strInfo + " " + std::to_string(pos.x) + " " + std::to_string(pos.y) +
                       " " + std::to_string(pos.z));
    }

    // Not owned; null stands for having no main role.
    IGameMainNetRole* role = nullptr;
    std::map<std::int64_t, CPack> heroes;
    bool waitServerResult = false;
    bool reqTenConSkill = false;

private:
    Log& log_;
};

}  // namespace mainnettest
