#pragma once
// The treasure house's client state beside the main role's record: the
// last score ranking, the made-up players of this visit and the bulletin
// records the dig screen's ticker turns into lines; the queries over the
// record, the comparison of the stored record with a new one, and the
// handlers of the operation reply (1502), one per operation.
//
// One object, made by Instance() on first use. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/STop_THouse.h"

class CMainRole;
class CTreasureHouseData;
struct STHouseBoxCfg;
class Msg_S_C_AckTHouseOpe;
class S_TreasureHouseData;

struct THousePlayer {
    std::int32_t nModleID = 0;
    std::string strPlayerName;
};

struct THouseBull {
    std::string strPlayerName;
    std::int32_t nRandItemID = 0;
};

// One change of a bag place: nItemCnt is signed.
struct THouseItem {
    std::int32_t nIndex = 0;
    std::int32_t nItemID = 0;
    std::int32_t nItemCnt = 0;

    bool operator==(const THouseItem&) const = default;
};

struct THouseDiffData {
    bool bDoneFreeDig = false;
    std::int32_t nSpeItemCnt = 0;
    std::int64_t lEpicycleOverTime = 0;
    std::int64_t lMatchOverTime = 0;
    std::int64_t nScore = 0;
    std::int32_t nBoxScore = 0;
    std::vector<std::int32_t> vBoxCount;
    std::vector<THouseItem> lstDiffItem;
};

class THouseData {
public:
    static constexpr std::int32_t kDigSound = 41;

    static THouseData& Instance();
    // Tests only: a fresh object.
    static void ResetInstance();

    void InitPlayerData();
    // A new bulletin, written over the kept records of the last one: once
    // a bulletin of its size was made, a new one allocates nothing.
    void InitBullData();
    // A uniformly drawn made-up player; null while there is none.
    const THousePlayer* RandPlayer() const;
    std::span<const THouseBull> GetBullData() const { return {m_lstBullData.data(), m_nBullCount}; }
    const std::vector<THousePlayer>& GetPlayerData() const { return m_lstPlayerData; }

    // Keys the entries by position in reply order; a position given twice
    // keeps the first entry and logs the second.
    void SetRankingData(std::int32_t nMyRanking, const std::vector<STop_THouse>* lst);
    std::int32_t MyRanking() const { return m_nMyRanking; }
    const stage::OrderedMap<std::int32_t, STop_THouse>& Ranking() const { return m_dicRanking; }

    // Score of the whole bag, summed in 64 bits; 0 without a record.
    std::int64_t GetBagScore() const;
    bool HasFreeDig() const;
    // Bag places holding an item; -1 without role, switch or record.
    std::int32_t GetItemsNum() const;
    bool HasBox() const;
    // The stored record against the server's; false (nothing filled)
    // without either record.
    static bool GetTHouseDiffData(const CTreasureHouseData* pStored, const CTreasureHouseData* pServerData,
                                  THouseDiffData* pDiffData);
    bool GetTHouseDiffData(const CTreasureHouseData* pServerData, THouseDiffData* pDiffData) const;

    // The first box setting with that id; null for none.
    static const STHouseBoxCfg* GetBoxCfg(std::int32_t nBoxID);
    // The tip text of a failed operation; 0 for none.
    static std::int32_t FailTipText(std::int32_t nRet, std::int32_t nOpe);

    void AckTHouseOpe_ReqData(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_Dig(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_OpenBox(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_ExChangeBox(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_ExChangeSpeItem(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_MoveItem(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_ResetScore(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpe_AutoMatch(const Msg_S_C_AckTHouseOpe& msg) { (void)msg; }
    void AckTHouseOpe_AutoEpicycle(const Msg_S_C_AckTHouseOpe& msg) { (void)msg; }
    void AckTHouseOpe_AutoStart(const Msg_S_C_AckTHouseOpe& msg);

private:
    // The record of the main role while the treasure house is on for it.
    static CTreasureHouseData* OpenRecord();
    static CTreasureHouseData* Record();
    static void ShowFailTip(const Msg_S_C_AckTHouseOpe& msg);

    std::int32_t m_nMyRanking = 0;
    stage::OrderedMap<std::int32_t, STop_THouse> m_dicRanking;
    std::vector<THousePlayer> m_lstPlayerData;
    // The bulletin is the first m_nBullCount records; the rest are kept room.
    std::vector<THouseBull> m_lstBullData;
    std::size_t m_nBullCount = 0;
};
