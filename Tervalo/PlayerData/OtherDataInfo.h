#pragma once
// Block 12 ("other") of the player's data file: the progress records that
// belong to no other block. The file keeps only the guide's progress, the
// quests (without their requirement progress) and the played timelines;
// everything else comes from the server's record at login. Version 2;
// version 1 lacks the timelines. With the server's data in use, or for
// another stored version, the body is declined.
//
//   int32 G, G x (int32 guide, int32 step); int32 Q, Q x (int32 quest,
//   int64 start, bool tracked); int32 T, T strings.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/PlayerData/CGMailData.h"
#include "Tervalo/PlayerData/CNpcGiveData.h"
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/PlayerData/CountMaps.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "TervaloUtil/Tables/CNpcShopInfo.h"
#include "Utilites/Data/DataBlock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SOtherDataInfo;

class OtherDataInfo : public DataBlock {
public:
    static constexpr std::uint32_t kVersion = 2;
    static constexpr std::size_t kTaskSlots = 8;

    explicit OtherDataInfo(DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kVersion; }
    void Clear();
    void SetServerData(const SOtherDataInfo& info);
    bool WriteBlockData(StreamWrapper& kStream) override;
    // True with the body declined when it is not read; false, logged, on a
    // damaged body, keeping what was read before it.
    bool ReadBlockData(StreamWrapper& kStream) override;

    // NPC shops: what was bought.
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>>& GetNpcShopInfo() { return m_dicNpcShop; }
    bool AddNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    void SetNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    void ClearNpcShop() { m_dicNpcShop.Clear(); }

    // Box shops: what is left.
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>>& GetBoxShopInfo() { return m_dicBoxShop; }
    bool HasBoxShop(std::int32_t nNpcID) const { return m_dicBoxShop.ContainsKey(nNpcID); }
    // Leaves a record the NPC has; an item listed twice gets the sum.
    bool AddBoxShop(std::int32_t nNpcID, const std::vector<CNpcShopInfo>& lstShop);
    // Replaces the record of pData's own NPC; nothing for a null record.
    void AddBoxShop(std::shared_ptr<CNpcShopDataInfo> pData);
    // Never below 0. Always false, as the callers have always been given.
    bool RemoveBoxShopItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);

    // Replaces the quest of that number; nothing for a null record.
    void AddQuest(std::shared_ptr<CQuestInfo> info);
    void AddQuest(std::int32_t nQuestID, const stage::OrderedMap<std::int32_t, std::int32_t>& dicReq,
                  std::int64_t lStartTime, bool bTrack);

    CGMailData* GetGMail(std::int64_t lMailID) const;
    // The first mail in the map's order; the time takes no part.
    CGMailData* GetFirstGMail(std::int64_t lTime) const;
    // Keeps a mail of that number already held.
    void AddGMail(std::shared_ptr<CGMailData> pData);
    void DeleteGMail(std::int64_t lMailID) { m_mapGMailInfo.Remove(lMailID); }

    CNpcGiveData* GetNpcGiveInfo(std::int32_t nNpcID) const;
    void SetNpcGiveInfo(std::shared_ptr<CNpcGiveData> pData);

    std::int32_t GetFriend(std::int32_t nHeroID) const { return CountMaps::Get(m_lstFriend, nHeroID); }
    void AddFriend(std::int32_t nHeroID, std::int32_t nValue) { CountMaps::Add(m_lstFriend, nHeroID, nValue); }
    void SetFriend(std::int32_t nHeroID, std::int32_t nValue) { m_lstFriend.Set(nHeroID, nValue); }

    stage::OrderedMap<std::int32_t, std::shared_ptr<CSecretActiveInfo>>& GetAllSecretActiveInfo() {
        return m_mapSecretActiveInfo;
    }
    CSecretActiveInfo* GetSecretActiveInfo(std::int32_t nSecretID) const;
    // Nothing for a secret number of 0 or less.
    void SetSecretActiveInfo(std::shared_ptr<CSecretActiveInfo> pData);

    std::array<std::int32_t, 6000> m_Data_Quest{};
    std::array<std::int32_t, 1200> m_Data_TaskCnt{};
    std::array<std::int64_t, 500> m_Data_Time{};
    std::array<std::int32_t, 4> m_nCamp{};
    stage::OrderedMap<std::int32_t, std::int64_t> m_lstFriend;
    std::array<std::optional<CTaskInfo>, kTaskSlots> m_lstTaskInfo;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicGuide;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CQuestInfo>> m_dicQuest;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CTuJianInfo>> m_dicActiveTuJian;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>> m_dicNpcShop;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>> m_dicBoxShop;
    std::vector<std::string> m_TLPlayedAnims;
    std::array<std::int32_t, 50> m_Data_LevelGift{};
    stage::OrderedMap<std::int64_t, std::shared_ptr<CGMailData>> m_mapGMailInfo;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcGiveData>> m_mapNpcGiveInfo;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CSecretActiveInfo>> m_mapSecretActiveInfo;

private:
    CNpcShopDataInfo& ShopRecord(stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>>& shops,
                                 std::int32_t nNpcID);
    void MergeTaskSlots(const SOtherDataInfo& info);
    void MergeQuests(const SOtherDataInfo& info);
    void RefillRecords(const SOtherDataInfo& info);
    void RefillKeyedByServer(const SOtherDataInfo& info);
    bool ReadGuides(StreamWrapper& kStream);
    bool ReadQuests(StreamWrapper& kStream);
    bool ReadTimelines(StreamWrapper& kStream);
};
