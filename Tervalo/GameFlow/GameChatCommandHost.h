#pragma once
// The game's answers to what the developer console asks of the services
// that exist: the main role (money, silver, items, suits, maps, buffs,
// switches, HP, the bag and the warehouse), the fight numbers, the centre
// effect, the map-point state, the game clock, the verification puzzle, the
// login screen, the certification request and the treasure house.

#include "Tervalo/Settings/ChatCommandHost.h"

class GameChatCommandHost : public ChatCommandHost {
public:
    bool HasMainRole() override;
    void ShowFightNumber(std::int32_t n) override;
    void AddMoney(std::int32_t n) override;
    void AddSilver(std::int32_t n) override;
    std::int64_t AddItem(std::uint16_t nItemID, std::int32_t nCount) override;
    void SetItemQuality(std::int64_t lOnlyID, std::int32_t nQuality) override;
    std::optional<std::array<std::int32_t, 6>> SuitPieces(std::uint16_t nSuitID) override;
    void UnLockMap(std::int32_t nMapID) override;
    void UnLockMapEx(std::int32_t nMapID, std::int32_t nExplored) override;
    void AddBuffer(std::int32_t nStatusID) override;
    void StartBoom() override;
    void SetBoomStopMove() override;
    void SetOpenSwitch(std::int32_t nSwitch, bool bOn) override;
    void SetHPZero() override;
    void ClearBag() override;
    void ClearStoreBag() override;
    void SetRoleMoveSpeed(std::int32_t n) override;
    void SetMonsterRadius(std::int32_t n) override;
    void ClearMapPointInfo(std::int32_t nMapID) override;
    void ShowCenterEffect(std::int32_t nType) override;
    void AddTime(std::int32_t n) override;
    void SetTime(std::int32_t n) override;
    void TestVerifyBox() override;
    void ReqTapCert(const std::string& text) override;
    void LogOut() override;
    void ReqTHouseOpe(std::int32_t nOpe, std::int32_t nValue) override;
    void NeedUpdateUI() override;
};
