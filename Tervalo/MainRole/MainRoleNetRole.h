#pragma once
// The main role as the server's player-state pushes see it: each call goes
// to the one CMainRole it was made for. The role keeps its own narrower
// setters (the 32-bit kinds take the low half of the server's total). A
// call made after the role has gone does nothing and answers the neutral
// value.

#include <memory>

#include "Tervalo/MainRole/IGameMainNetRole.h"

class CMainRole;

class MainRoleNetRole final : public IGameMainNetRole {
public:
    explicit MainRoleNetRole(std::weak_ptr<CMainRole> role) : m_role(std::move(role)) {}
    // The main role the player-state pushes speak to: the player manager's
    // master, seen through a view made again when the master changes; null
    // without one.
    static IGameMainNetRole* Master();

    // The role this view speaks for; null once it has gone.
    std::shared_ptr<CMainRole> Role() const { return m_role.lock(); }

    void SetLiLian(std::int64_t value, EScriptKeyWord mode) override;
    void SetSliver(std::int64_t value, EScriptKeyWord mode, bool bShowTips) override;
    void SetMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) override;
    void SetPrestige(std::int64_t value, EScriptKeyWord mode) override;
    std::int32_t GetSectsPoints(bool bCheck) override;
    void SetSectsPoints(std::int64_t value, EScriptKeyWord mode) override;
    void SetSumPoints(std::int64_t value, EScriptKeyWord mode) override;
    void SetGoodEvil(std::int64_t value, EScriptKeyWord mode) override;
    void SetBagCount(std::int64_t value, EScriptKeyWord mode) override;
    void SetTP(std::int64_t value, EScriptKeyWord mode) override;
    void SetLuck(std::int64_t value, EScriptKeyWord mode) override;
    void SetCharm(std::int64_t value, EScriptKeyWord mode) override;
    void SetSpirit(std::int64_t value, EScriptKeyWord mode) override;
    void SetKnowledge(std::int64_t value, EScriptKeyWord mode) override;
    void SetWisdom(std::int64_t value, EScriptKeyWord mode) override;
    void SetWine(std::int64_t value, EScriptKeyWord mode) override;
    void SetWater(std::int64_t value, EScriptKeyWord mode) override;
    void SetCartMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) override;
    void SetSecretMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) override;

    void AddServerItem(const S_CharItem& item, ePackType eType, bool bShowTips) override;
    void RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t nCount, ePackType eType) override;
    void RemoveItem(std::int32_t nItemID, std::int32_t nCount, ePackType eType, bool bShowTips) override;
    CPack* GetBag() override;
    CPack* GetBagByType(ePackType eType) override;

    void SetPos(float x, float z, float fHeight) override;
    void SavePos() override;
    stage::Vector3 GetPos() override;
    stage::Vector3 GetLastPos() override;
    bool IsFlyMap() override;
    bool FlyStopMove() override;
    bool HasNav() override;
    float GetNavSpeed() override;
    void SetNavSpeed(float fSpeed) override;

    void SetNpcVisitData(const S_NpcVisitData& data) override;
    void AddServerSkillSecret(const S_SkillSecret& secret, bool bShowTips) override;

private:
    std::weak_ptr<CMainRole> m_role;
};
