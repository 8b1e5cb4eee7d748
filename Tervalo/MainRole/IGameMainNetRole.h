#pragma once
// What the server's player-state pushes and the position reports ask of the
// main role (CMainRole): its value setters, its packs, its position and
// navigation agent, the fly-map travel and the master block's visit and
// secret records. MainRoleNetRole is that view of the player manager's
// master.
//
// A mode is always SKW_SET here: each setter takes the server's total.

#include <cstdint>

#include "Stage/math/Vectors.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"

class CPack;
class S_CharItem;
class S_NpcVisitData;
class S_SkillSecret;

class IGameMainNetRole {
public:
    virtual ~IGameMainNetRole() = default;

    // ---- the money kinds and the character values
    virtual void SetLiLian(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetSliver(std::int64_t value, EScriptKeyWord mode, bool bShowTips) = 0;
    virtual void SetMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) = 0;
    virtual void SetPrestige(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual std::int32_t GetSectsPoints(bool bCheck) = 0;
    virtual void SetSectsPoints(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetSumPoints(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetGoodEvil(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetBagCount(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetTP(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetLuck(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetCharm(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetSpirit(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetKnowledge(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetWisdom(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetWine(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetWater(std::int64_t value, EScriptKeyWord mode) = 0;
    virtual void SetCartMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) = 0;
    virtual void SetSecretMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) = 0;

    // ---- the packs; null for a pack the role does not have
    virtual void AddServerItem(const S_CharItem& item, ePackType eType, bool bShowTips) = 0;
    virtual void RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t nCount, ePackType eType) = 0;
    virtual void RemoveItem(std::int32_t nItemID, std::int32_t nCount, ePackType eType, bool bShowTips) = 0;
    virtual CPack* GetBag() = 0;
    virtual CPack* GetBagByType(ePackType eType) = 0;

    // ---- the position: x and z on the ground, y the height
    virtual void SetPos(float x, float z, float fHeight) = 0;
    // The current position becomes the base block's saved position.
    virtual void SavePos() = 0;
    virtual stage::Vector3 GetPos() = 0;
    // The base block's last saved position, (0, 0, 0) when none.
    virtual stage::Vector3 GetLastPos() = 0;
    // Travelling by the fly map; stopped for a while after a fly-map jump.
    virtual bool IsFlyMap() = 0;
    virtual bool FlyStopMove() = 0;
    // The navigation agent (CBiology.GetNav): whether there is one, its speed.
    virtual bool HasNav() = 0;
    virtual float GetNavSpeed() = 0;
    virtual void SetNavSpeed(float fSpeed) = 0;

    // ---- the master block and the secret bag
    virtual void SetNpcVisitData(const S_NpcVisitData& data) = 0;
    virtual void AddServerSkillSecret(const S_SkillSecret& secret, bool bShowTips) = 0;
};
