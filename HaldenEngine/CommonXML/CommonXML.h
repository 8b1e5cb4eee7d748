#pragma once
// The game rules of Common.xml: opening levels, item and quest numbers,
// costs, counts, rates, timings and reward lists in 85 sections, read once at
// start-up into public fields that hold built-in defaults until then.
//
// The scalar fields and the readers of the plain sections come from
// common.desc (CommonXMLFields, CommonXMLSections); the containers, the
// records, the rules that are not plain and every lookup are here.
//
// Reading stops at the first value that cannot be read: what was stored
// before it stays (the failing section's earlier attributes included),
// everything after it keeps its default, and one error line names the section
// and the attribute. Maps keep the file's order; a map filled by a plain add
// fails on a repeated key unless its section keeps the first entry.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CFightSpeedCfg.h"
#include "HaldenEngine/CommonXML/CMutExpItem.h"
#include "HaldenEngine/CommonXML/CTransferInfo.h"
#include "HaldenEngine/CommonXML/CommonXMLFields.h"
#include "HaldenEngine/CommonXML/IMainRoleQuery.h"
#include "HaldenEngine/CommonXML/SEquipIntensify.h"
#include "HaldenEngine/CommonXML/SFirstChReward.h"
#include "HaldenEngine/CommonXML/SMaxFightHero.h"
#include "HaldenEngine/CommonXML/SPetCfg.h"
#include "HaldenEngine/CommonXML/SQualityRate.h"
#include "HaldenEngine/CommonXML/STournCfg.h"
#include "HaldenEngine/CommonXML/STreasureHouseCfg.h"
#include "HaldenEngine/CommonXML/SWishDiamondRate.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Text/XML.h"

class CommonXMLReader;

class CommonXML : public CommonXMLFields {
public:
    // The one instance, made with every default on first use.
    static CommonXML& Instance();
    // Tests only: the next Instance() is a fresh one.
    static void ResetInstance();

    CommonXML() = default;

    // Reads the text of "common.xml" (null when the file was not loaded) and
    // then lets the purchase reader read the stored receipts, whatever the
    // reading did.
    void LoadXML(const stage::NullableString& strContent);

    // ---- seams to the game layer ----
    // Purchase.ReadPurchaseInfo: reads the stored purchase receipts.
    using PurchaseReader = std::function<void()>;
    void SetPurchaseReader(PurchaseReader reader) { m_purchaseReader = std::move(reader); }
    void SetMainRoleQuery(std::shared_ptr<const IMainRoleQuery> query) { m_mainRole = std::move(query); }
    bool HasMainRoleQuery() const { return m_mainRole != nullptr; }

    // ---- items, market, economy and rewards ----
    // The reward count of the wish band holding the roll; the first band's
    // count when none holds it or the band's count is below 1; 0 without bands.
    int32_t GetWishDiamondCount(int32_t nRoll) const;
    // The done-reward rate of a material, 0 when absent.
    int32_t GetDoneRewardRate(int32_t nItemID) const;
    // The multiplier record of the item, or null. Valid until the next reading.
    const CMutExpItem* GetMutExpItem(int32_t nItemID) const;
    const CMutExpItem* GetMutLiLianExpItem(int32_t nItemID) const;
    // The first item in file order with that hold time (or multiplier); 0 when none.
    int32_t GetMutExpItemID(int32_t nHoldTime) const;
    int32_t GetMutExpItemIDByMut(int32_t nMut) const;
    int32_t GetMutLiLianExpItemID(int32_t nHoldTime) const;
    int32_t GetMutLiLianExpItemIDByMut(int32_t nMut) const;
    // True when the id is at least 1 and is the treasure-box item.
    bool IsTreasureBoxItem(int32_t nItemID) const;

    // ---- hero characters, skills and fights ----
    // The first or second base value of a character attribute; 0 with an
    // error logged when "BaseAttr" does not give it.
    float GetCharAttrValue1(int32_t eAttr) const;
    float GetCharAttrValue2(int32_t eAttr) const;
    // The transfer option of the index, or null (an error is logged when
    // options exist but not this one).
    const CTransferInfo* GetTransferInfo(int32_t nIndex) const;
    // The value of the last entry, walked in list order, whose level is at
    // most the given one; 1 before the first entry.
    int32_t GetMaxFightHero(int32_t nLevel) const;
    // False without a main role or main hero, or below the opening level;
    // otherwise the role's adventure switch.
    bool IsCanOpenAdventure() const;
    // The item that unlocks the fight speed, 0 when it is not configured.
    int32_t GetItemByFightSpeed(int32_t nSpeed) const;
    // Writes the n-th custom-skill material (from 0, in file order); leaves
    // both untouched when there is no such material.
    void GetCustomItemID(int32_t n, int32_t& nItemID, int32_t& nCount) const;
    // A new list of the breakthrough item ids in file order; none when there are none.
    std::optional<std::vector<int32_t>> GetTuPoItemIDs() const;
    // The value of a breakthrough item, 0 when absent.
    int32_t GetTuPoTime(int32_t nItemID) const;
    // True when the id is at least 1 and is the secret-draw currency.
    bool IsSecretMoneyID(int32_t nItemID) const;

    // ---- world, quests, life skills and town features ----
    // The configured reset time of a refresh-time kind; 24 for a kind above
    // 46 or one that is not configured.
    int32_t GetResetTime(int32_t eType) const;
    // A copy of the item-to-time-scale map of a collect type; an empty map
    // (not stored) when the type is not configured.
    stage::OrderedMap<int32_t, float> GetCollectDecItemInfo(int32_t nType) const;
    bool IsLiveQuest(int32_t nQuestID) const;
    bool IsSectPoint(int32_t nPointID) const;
    // The model facing at a wine-house position; zero outside the list.
    stage::Vector3 GetModelDir(int32_t nIndex) const;
    // True for maps from the first ManWang map up to but not including the end map.
    bool IsManWang(int32_t nMapID) const;
    int32_t GetRankReward(int32_t nRank) const;
    bool IsNpcVisit(int32_t nNpcID) const;
    // The tool of a growing-plot event (1 weeds, 2 fertiliser, 3 worms,
    // 4 drought, 5 animals); 0 for any other type.
    int32_t GetGrowNeedItem(int32_t eType) const;
    // A new list: the clearing, de-worming, watering and fertiliser tools.
    std::vector<int32_t> GetGrowNeedList() const;
    bool IsGrowOpeItem(int32_t nItemID) const;
    // The event type of a tool, 0 when the item is none of them.
    int32_t GetGrowEventType(int32_t nItemID) const;
    const STreasureHouseCfg& GetTHouseCfg() const { return m_sTHouseCfg; }
    int32_t GetTHouseMapID() const { return m_sTHouseCfg.nMapID; }
    int32_t GetTreasureResID() const { return m_sTHouseCfg.m_nTreasureResID; }
    float GetTreasureBoxShowTime() const { return m_sTHouseCfg.m_fShowModelTime; }
    // The model of the first box with that id, 0 when none.
    int32_t GetTreasureDigBoxModelID(int32_t nBoxID) const;
    // A new list of the boxes that can be bought with score, in list order.
    std::vector<STHouseBoxCfg> GetThouseExchangeList() const;
    // Sets the tournament's four clock times from "hour:minute" texts; a
    // null or empty text, or one of other than two parts, leaves its pair.
    // False when a part is not an integer: that pair's hour may be set, the
    // later pairs are left.
    bool InitTournTime(const stage::NullableString& strStart, const stage::NullableString& strEnd,
                       const stage::NullableString& strJoinStart, const stage::NullableString& strJoinEnd);

    // ---- containers and records (the scalar fields are in CommonXMLFields) ----
    SQualityRate m_sItemQualityRate;
    SEquipIntensify m_sEquipIntensify;
    SFirstChReward m_sFirstCh;
    std::vector<SWishDiamondRate> m_lstWishDiamondRate;
    stage::OrderedMap<int32_t, int32_t> m_mapDoneRewardRate;
    stage::OrderedMap<int32_t, CMutExpItem> m_dicMutExpItem;
    stage::OrderedMap<int32_t, CMutExpItem> m_dicMutLiLianExpItem;
    stage::OrderedMap<int32_t, int32_t> m_dicCreateGiftItem;
    stage::OrderedMap<int32_t, int32_t> m_dicSideBarRewardItem;
    // Character attribute (enumCharAttr) to its two base values.
    stage::OrderedMap<int32_t, std::vector<float>> m_dicAttr;
    stage::OrderedMap<int32_t, int32_t> m_dicFirstGameItem;
    stage::OrderedMap<int32_t, CTransferInfo> m_dicTransfer;
    // Silver cost of locking skills, by lock slot.
    std::array<int32_t, 5> m_nLockSliver{};
    // Slot k - 1: lock items that re-rolling geniuses costs with k slots locked.
    std::array<int32_t, 8> m_nLockGenius{};
    // A list in spite of its name, in file order.
    std::vector<SMaxFightHero> m_dicMaxFightHero;
    stage::OrderedMap<int32_t, CFightSpeedCfg> m_dicFightSpeedCfg;
    stage::OrderedMap<int32_t, int32_t> m_dicTuPoItemIDs;
    stage::OrderedMap<int32_t, int32_t> m_dicCustomNeedItem;
    // Refresh-time kind (0 to 46) to its reset time.
    stage::OrderedMap<int32_t, int32_t> m_dicResetTime;
    // Collect type to the items that shorten its gathering, with their time scale.
    DictionaryView<int32_t, stage::OrderedMap<int32_t, float>> m_dicCollectDecTime;
    DictionaryView<int32_t, float> m_dicVipCount;
    std::vector<int32_t> m_lstLiveTaskIds;
    std::vector<int32_t> m_lstMapDropItem;
    std::vector<int32_t> m_lstSectPointIDs;
    std::vector<stage::Vector3> m_lstModelDir;
    stage::OrderedMap<int32_t, int32_t> m_dicAddCartQuality;
    stage::OrderedMap<int32_t, int32_t> m_dicCartFirstRate;
    STreasureHouseCfg m_sTHouseCfg;
    STournCfg m_sTournCfg;
    SPetCfg m_sPetCfg;
    // Set by no section; unused by the game.
    int32_t m_nAdvancedEquipment = 2;

private:
    friend struct CommonXMLSectionReaders;

    // Hooks of the readers generated from common.desc: each stores what its
    // element gave, or records its failure on the reader and returns false.
    bool AddItemQualityRate(CommonXMLReader& r, int32_t nQuality, int32_t nRate);
    bool BeginWishBands(CommonXMLReader& r);
    bool AddWishBand(CommonXMLReader& r, int32_t nCount, int32_t nWeight);
    bool AddDoneRewardRate(CommonXMLReader& r, int32_t nItemID, int32_t nRate);
    bool AddFirstChargeItem(CommonXMLReader& r, int32_t nItemID, int32_t nCount);
    bool AddMutExpItem(CommonXMLReader& r, int32_t nItemID, int32_t nMut, int32_t nHoldTime);
    bool AddMutLiLianExpItem(CommonXMLReader& r, int32_t nItemID, int32_t nMut, int32_t nHoldTime);
    bool AddCharAttr(CommonXMLReader& r, int32_t eAttr, float fValue1, float fValue2);
    bool AddFirstGameItem(CommonXMLReader& r, int32_t nItemID, int32_t nCount);
    bool AddTransfer(CommonXMLReader& r, int32_t nIndex, int32_t nNeedItemID, int32_t nNeedCount);
    bool SetLockSliver(CommonXMLReader& r, int32_t nIndex, int32_t nSilver);
    bool AddMaxFightHero(CommonXMLReader& r, int32_t nLevel, int32_t nValue);
    bool AddFightSpeed(CommonXMLReader& r, int32_t nSpeed, int32_t nItemID);
    bool SetLockGenius(CommonXMLReader& r, int32_t nIndex, int32_t nCount);
    bool SetResetTime(CommonXMLReader& r, int32_t eType, int32_t nValue);
    bool ReadCollectElement(CommonXMLReader& r, const XML::Element& e);
    bool AddVipCount(CommonXMLReader& r, int32_t nIndex, float fValue);
    bool ClearTHouseBoxes(CommonXMLReader& r);
    bool AddTHouseBox(CommonXMLReader& r, int32_t nBoxID, const stage::NullableString& strIcon,
                      int32_t nExChangeNeedScore, int32_t nRate, int32_t nQuality,
                      const stage::NullableString& strName, int32_t nModelID, int32_t nGood);
    bool InitTournTimes(CommonXMLReader& r, const stage::NullableString& strStart,
                        const stage::NullableString& strEnd, const stage::NullableString& strJoinStart,
                        const stage::NullableString& strJoinEnd);

    static int32_t FindItemID(const stage::OrderedMap<int32_t, CMutExpItem>& items, int32_t CMutExpItem::*field,
                              int32_t value);

    // The start of the next wish band of the "WineTreeInfo" being read.
    int32_t m_nWishBandStart = 0;
    PurchaseReader m_purchaseReader;
    std::shared_ptr<const IMainRoleQuery> m_mainRole;
};
