/*
 * Loads the common game rules from XML and answers queries about them. LoadXML walks the top-level
 * sections in document order and hands each to CommonXMLSections::Read with one shared reader; the
 * Add, Set and Init hooks here store the values. A hook that returns false marks a failure, which
 * ends the load with a logged error while the values stored so far remain. The lookups read the
 * filled tables and mostly answer 0, null or a default for an unknown key, so they also work
 * before a load.
 */
#include "HaldenEngine/CommonXML/CommonXML.h"

#include <algorithm>
#include <exception>

#include "HaldenEngine/CommonXML/CommonXMLReader.h"
#include "HaldenEngine/CommonXML/CommonXMLSections.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Holds the single instance for both Instance and ResetInstance. The pointer is null before the
// first use and again after a reset.
std::unique_ptr<CommonXML>& Holder() {
    static std::unique_ptr<CommonXML> instance;
    return instance;
}

// The refresh-time kinds run from 0 to 46; later kinds have no reset time.
constexpr int32_t kLastRefreshTimeKind = 46;
constexpr int32_t kDefaultResetTime = 24;
constexpr int32_t kHighestItemQuality = 7;

// One "hour:minute" clock into its pair; see InitTournTime.
enum class ClockResult { Set, Left, NotAnInteger };

// "8:30" gives hour 8 and minute 30. Empty text, or text without exactly two parts such as "8" or
// "8:30:00", leaves both values as they were and is no error. The hour is parsed first, so it may
// already be written when the minute turns out not to be an integer.
ClockResult ReadClock(const stage::NullableString& text, int32_t& hour, int32_t& minute) {
    if (text.IsNullOrEmpty()) return ClockResult::Left;
    const auto parts = stage::SplitView(text.Value(), ':');
    if (parts.size() != 2) return ClockResult::Left;
    if (!CommonXMLReader::ParseInt(parts[0], hour)) return ClockResult::NotAnInteger;
    if (!CommonXMLReader::ParseInt(parts[1], minute)) return ClockResult::NotAnInteger;
    return ClockResult::Set;
}

}  // namespace

// After a reset the next call builds a new object with default rules, so a reference must not be
// kept across ResetInstance.
CommonXML& CommonXML::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<CommonXML>();
        ResetRegistry::Register(&CommonXML::ResetInstance);
    }
    return *Holder();
}

void CommonXML::ResetInstance() { Holder().reset(); }

void CommonXML::LoadXML(const stage::NullableString& strContent) {
    if (strContent.IsNull()) {
        DebugCustom::LogError("Common.xml: no text to read; every rule keeps its default");
    } else {
        const XML::Result parsed = XML::Read(strContent.Value());
        if (!parsed) {
            DebugCustom::LogError("Common.xml: " + parsed.error);
        } else {
            // One reader serves all sections, so the failure noted in any of them is still there
            // to log after the loop.
            CommonXMLReader reader;
            for (const XML::Element& section : parsed.root->children) {
                // The first section that fails ends the walk; later sections keep their defaults.
                if (!CommonXMLSections::Read(*this, reader, section)) break;
            }
            if (reader.Failed()) DebugCustom::LogError(reader.Error());
        }
    }
    // Runs after missing text, a parse error or a failed section too, so purchase data does not
    // depend on this document being good.
    if (m_purchaseReader) m_purchaseReader();
}

// ---- hooks of the readers ----

bool CommonXML::AddItemQualityRate(CommonXMLReader& r, int32_t nQuality, int32_t nRate) {
    // AddData reports a bad quality by throwing; catching it here turns it into a reader failure,
    // so it ends the load like other bad values.
    try {
        m_sItemQualityRate.AddData(kHighestItemQuality, nQuality, nRate);
    } catch (const std::exception&) {
        return r.Fail("quality " + stage::IntegerToString(nQuality) + " lies outside 0 to 7");
    }
    return true;
}

bool CommonXML::BeginWishBands(CommonXMLReader&) {
    // The bands are laid end to end, so the running start must go back to 0 before the first
    // AddWishBand of a section.
    m_nWishBandStart = 0;
    return true;
}

bool CommonXML::AddWishBand(CommonXMLReader&, int32_t nCount, int32_t nWeight) {
    SWishDiamondRate band;
    band.AddData(m_nWishBandStart, nWeight, nCount);
    m_lstWishDiamondRate.push_back(band);
    // The next band starts where this one ends, which makes the order of the entries in the
    // document significant.
    m_nWishBandStart = band.nMaxPer;
    return true;
}

bool CommonXML::AddDoneRewardRate(CommonXMLReader& r, int32_t nItemID, int32_t nRate) {
    // A repeated material is treated as an error and ends the load, unlike the multiplier items
    // below, where a repeat is ignored.
    if (!m_mapDoneRewardRate.TryAdd(nItemID, nRate)) {
        return r.Fail("material " + stage::IntegerToString(nItemID) + " is listed twice");
    }
    return true;
}

bool CommonXML::AddFirstChargeItem(CommonXMLReader& r, int32_t nItemID, int32_t nCount) {
    if (!m_sFirstCh.dicItem.TryAdd(nItemID, nCount)) {
        return r.Fail("item " + stage::IntegerToString(nItemID) + " is listed twice");
    }
    return true;
}

bool CommonXML::AddMutExpItem(CommonXMLReader&, int32_t nItemID, int32_t nMut, int32_t nHoldTime) {
    // The first entry of an item wins; a repeat changes nothing and the load goes on.
    m_dicMutExpItem.TryAdd(nItemID, CMutExpItem{nItemID, nMut, nHoldTime});
    return true;
}

bool CommonXML::AddMutLiLianExpItem(CommonXMLReader&, int32_t nItemID, int32_t nMut, int32_t nHoldTime) {
    m_dicMutLiLianExpItem.TryAdd(nItemID, CMutExpItem{nItemID, nMut, nHoldTime});
    return true;
}

bool CommonXML::AddCharAttr(CommonXMLReader& r, int32_t eAttr, float fValue1, float fValue2) {
    // The two values are stored in this order because GetCharAttrValue1 reads position 0 and
    // GetCharAttrValue2 position 1.
    if (!m_dicAttr.TryAdd(eAttr, std::vector<float>{fValue1, fValue2})) {
        return r.Fail("attribute " + enumCharAttrToString(eAttr) + " is listed twice");
    }
    return true;
}

bool CommonXML::AddFirstGameItem(CommonXMLReader& r, int32_t nItemID, int32_t nCount) {
    if (!m_dicFirstGameItem.TryAdd(nItemID, nCount)) {
        return r.Fail("item " + stage::IntegerToString(nItemID) + " is listed twice");
    }
    return true;
}

bool CommonXML::AddTransfer(CommonXMLReader&, int32_t nIndex, int32_t nNeedItemID, int32_t nNeedCount) {
    // As with the multiplier items, the first option of an index is kept.
    m_dicTransfer.TryAdd(nIndex, CTransferInfo{nIndex, nNeedItemID, nNeedCount});
    return true;
}

bool CommonXML::SetLockSliver(CommonXMLReader&, int32_t nIndex, int32_t nSilver) {
    // The document counts from 1, so index 1 goes to slot 0. An index of 0 or past the array is
    // skipped without failing the load.
    if (nIndex >= 1 && nIndex <= static_cast<int32_t>(m_nLockSliver.size())) {
        m_nLockSliver[static_cast<std::size_t>(nIndex - 1)] = nSilver;
    }
    return true;
}

bool CommonXML::AddMaxFightHero(CommonXMLReader&, int32_t nLevel, int32_t nValue) {
    // Entries keep the document's order, on which GetMaxFightHero relies.
    m_dicMaxFightHero.push_back(SMaxFightHero{nLevel, nValue});
    return true;
}

bool CommonXML::AddFightSpeed(CommonXMLReader& r, int32_t nSpeed, int32_t nItemID) {
    if (!m_dicFightSpeedCfg.TryAdd(nSpeed, CFightSpeedCfg{nSpeed, nItemID})) {
        return r.Fail("speed " + stage::IntegerToString(nSpeed) + " is listed twice");
    }
    return true;
}

bool CommonXML::SetLockGenius(CommonXMLReader&, int32_t nIndex, int32_t nCount) {
    // Same 1-based index rule as SetLockSliver.
    if (nIndex >= 1 && nIndex <= static_cast<int32_t>(m_nLockGenius.size())) {
        m_nLockGenius[static_cast<std::size_t>(nIndex - 1)] = nCount;
    }
    return true;
}

bool CommonXML::SetResetTime(CommonXMLReader&, int32_t eType, int32_t nValue) {
    // A kind listed twice takes its last value, as a second section occurrence does.
    m_dicResetTime.Set(eType, nValue);
    return true;
}

bool CommonXML::ReadCollectElement(CommonXMLReader& r, const XML::Element& e) {
    int32_t nType = 0;
    if (!r.Int(e, "type", nType)) return false;
    std::optional<stage::OrderedMap<int32_t, float>> items;
    for (const XML::Element& child : e.children) {
        // Children with other tags are passed over.
        if (child.tag != "Item") continue;
        CommonXMLReader::Scope scope(r, child.tag);
        if (!items) items.emplace();
        int32_t nItemID = 0;
        float fScale = 0.0f;
        if (!r.Int(child, "id", nItemID) || !r.Float(child, "Scale", fScale)) return false;
        // A repeated item keeps its first scale and is only logged, while a missing or malformed
        // attribute above ends the load.
        if (!items->TryAdd(nItemID, fScale)) {
            DebugCustom::LogError("Common.xml Collect type = " + stage::IntegerToString(nType) +
                                  " Have Same Key, ItemID = " + stage::IntegerToString(nItemID));
        }
    }
    if (items) {
        m_dicCollectDecTime.Add(nType, std::move(*items));
    } else {
        DebugCustom::LogError("Common.xml Collect Have Same Key: type = " + stage::IntegerToString(nType));
    }
    return true;
}

bool CommonXML::AddVipCount(CommonXMLReader&, int32_t nIndex, float fValue) {
    m_dicVipCount.Add(nIndex, fValue);
    return true;
}

bool CommonXML::ClearTHouseBoxes(CommonXMLReader&) {
    // Must run before the boxes of a section are added; a second section then replaces the boxes
    // of the first.
    m_sTHouseCfg.sBox.clear();
    return true;
}

bool CommonXML::AddTHouseBox(CommonXMLReader&, int32_t nBoxID, const stage::NullableString& strIcon,
                             int32_t nExChangeNeedScore, int32_t nRate, int32_t nQuality,
                             const stage::NullableString& strName, int32_t nModelID, int32_t nGood) {
    STHouseBoxCfg box;
    box.nBoxID = nBoxID;
    box.strIcon = strIcon.Value();
    box.nExChangeNeedScore = nExChangeNeedScore;
    box.nRate = nRate;
    box.nQuality = nQuality;
    box.strName = strName.Value();
    box.nModelID = nModelID;
    // Any positive number counts as good; 0 and negative numbers do not.
    box.bGood = nGood > 0;
    m_sTHouseCfg.sBox.push_back(std::move(box));
    return true;
}

bool CommonXML::InitTournTimes(CommonXMLReader& r, const stage::NullableString& strStart,
                               const stage::NullableString& strEnd, const stage::NullableString& strJoinStart,
                               const stage::NullableString& strJoinEnd) {
    struct Clock {
        const char* attribute;
        const stage::NullableString& text;
        int32_t& hour;
        int32_t& minute;
    };
    STournCfg& t = m_sTournCfg;
    // Each row ties an attribute name to its text and to references into m_sTournCfg, so ReadClock
    // writes straight into the configuration.
    const Clock clocks[] = {
        {"starttime", strStart, t.nStartHour, t.nStartMinute},
        {"endtime", strEnd, t.nEndHour, t.nEndMinute},
        {"joinstarttime", strJoinStart, t.nJoinStartHour, t.nJoinStartMinute},
        {"joinendtime", strJoinEnd, t.nJoinEndHour, t.nJoinEndMinute},
    };
    for (const Clock& c : clocks) {
        // Only a part that is not an integer fails. A clock that is empty or has the wrong number
        // of parts keeps its earlier values, and the loop goes on.
        if (ReadClock(c.text, c.hour, c.minute) == ClockResult::NotAnInteger) {
            // Points the reader at the attribute before Fail builds the message, so the error
            // names the right clock.
            r.At(c.attribute);
            return r.Fail(CommonXMLReader::Quote(c.text.Value()) + " is not a clock of two integers");
        }
    }
    return true;
}

// ---- lookups ----

int32_t CommonXML::GetWishDiamondCount(int32_t nRoll) const {
    for (const SWishDiamondRate& band : m_lstWishDiamondRate) {
        // Bands include their start but not their end. With bands 0 to 30 giving 1 and 30 to 100
        // giving 5, a roll of 30 gives 5, while a roll of 100 fits no band and falls back to the
        // first band's 1. A matching band with a count below 1 takes the same fallback.
        if (band.nMinPer <= nRoll && nRoll < band.nMaxPer) {
            if (band.nRewardCount >= 1) return band.nRewardCount;
            break;
        }
    }
    return m_lstWishDiamondRate.empty() ? 0 : m_lstWishDiamondRate.front().nRewardCount;
}

int32_t CommonXML::GetDoneRewardRate(int32_t nItemID) const {
    // A material without a rate gives 0, the same answer as one listed with rate 0.
    const int32_t* rate = m_mapDoneRewardRate.Find(nItemID);
    return rate != nullptr ? *rate : 0;
}

// The result points into the table and is null for an item that is not listed; callers must not
// hold it past a reset.
const CMutExpItem* CommonXML::GetMutExpItem(int32_t nItemID) const { return m_dicMutExpItem.Find(nItemID); }

const CMutExpItem* CommonXML::GetMutLiLianExpItem(int32_t nItemID) const {
    return m_dicMutLiLianExpItem.Find(nItemID);
}

// Searches by value where the tables are keyed by item id. The member pointer selects the field to
// compare, so one loop serves both hold time and multiplier. When several items share the value,
// the first in the map's order is returned; 0 means none matched.
int32_t CommonXML::FindItemID(const stage::OrderedMap<int32_t, CMutExpItem>& items, int32_t CMutExpItem::*field,
                              int32_t value) {
    for (const auto& [id, item] : items) {
        if (item.*field == value) return id;
    }
    return 0;
}

int32_t CommonXML::GetMutExpItemID(int32_t nHoldTime) const {
    return FindItemID(m_dicMutExpItem, &CMutExpItem::m_nHoldTime, nHoldTime);
}

int32_t CommonXML::GetMutExpItemIDByMut(int32_t nMut) const {
    return FindItemID(m_dicMutExpItem, &CMutExpItem::m_nMutExp, nMut);
}

int32_t CommonXML::GetMutLiLianExpItemID(int32_t nHoldTime) const {
    return FindItemID(m_dicMutLiLianExpItem, &CMutExpItem::m_nHoldTime, nHoldTime);
}

int32_t CommonXML::GetMutLiLianExpItemIDByMut(int32_t nMut) const {
    return FindItemID(m_dicMutLiLianExpItem, &CMutExpItem::m_nMutExp, nMut);
}

bool CommonXML::IsTreasureBoxItem(int32_t nItemID) const {
    // The lower bound keeps an item id of 0 from matching a configured id that is 0.
    return nItemID >= 1 && nItemID == m_nTreasureBoxItemID;
}

float CommonXML::GetCharAttrValue1(int32_t eAttr) const {
    const std::vector<float>* values = m_dicAttr.Find(eAttr);
    // The size is checked before indexing; a missing attribute is logged and reads as 0.
    if (values != nullptr && !values->empty()) return (*values)[0];
    DebugCustom::LogError("CharAttr 基础配置数据1，读取失败! Type =" + enumCharAttrToString(eAttr));
    return 0.0f;
}

float CommonXML::GetCharAttrValue2(int32_t eAttr) const {
    const std::vector<float>* values = m_dicAttr.Find(eAttr);
    if (values != nullptr && values->size() >= 2) return (*values)[1];
    DebugCustom::LogError("CharAttr 基础配置数据2，读取失败! Type = " + enumCharAttrToString(eAttr));
    return 0.0f;
}

const CTransferInfo* CommonXML::GetTransferInfo(int32_t nIndex) const {
    // An empty table gives null without a log, as no options are configured; only an index missing
    // from a filled table is logged.
    if (m_dicTransfer.Empty()) return nullptr;
    const CTransferInfo* info = m_dicTransfer.Find(nIndex);
    if (info == nullptr) DebugCustom::LogError(stage::Format("No Find The TransferInfo nIndex={0}", nIndex));
    return info;
}

int32_t CommonXML::GetMaxFightHero(int32_t nLevel) const {
    int32_t value = 1;
    for (const SMaxFightHero& entry : m_dicMaxFightHero) {
        // Needs entries in ascending level order, since the walk stops at the first level above
        // the hero's. With level 1 giving 2, level 10 giving 3 and level 20 giving 4, a level of
        // 15 gives 3. Below the first entry the result is 1.
        if (entry.nLevel > nLevel) break;
        value = entry.nValue;
    }
    return value;
}

bool CommonXML::IsCanOpenAdventure() const {
    // Without a role source or a main role the answer is no, so this may be asked before a hero
    // exists. An unknown level also counts as too low, and the role itself has the last word.
    if (!m_mainRole || !m_mainRole->HasMainRole()) return false;
    const std::optional<int32_t> level = m_mainRole->GetMainHeroLevel();
    if (!level || *level < m_nAdventureOpenLevel) return false;
    return m_mainRole->IsOpenAdventure();
}

int32_t CommonXML::GetItemByFightSpeed(int32_t nSpeed) const {
    const CFightSpeedCfg* cfg = m_dicFightSpeedCfg.Find(nSpeed);
    // The result 0 stands for an unknown speed as well as for a step stored with item 0.
    return cfg != nullptr ? cfg->nItemID : 0;
}

void CommonXML::GetCustomItemID(int32_t n, int32_t& nItemID, int32_t& nCount) const {
    // Here n is a position counted from 0, not an item id. Outside the range both outputs stay
    // untouched, so callers should set them beforehand.
    if (n < 0 || n >= m_dicCustomNeedItem.Count()) return;
    int32_t i = 0;
    for (const auto& [id, count] : m_dicCustomNeedItem) {
        // The map is walked because it is keyed by id; i is compared before it is incremented, so
        // n = 0 picks the first entry.
        if (i++ == n) {
            nItemID = id;
            nCount = count;
            return;
        }
    }
}

std::optional<std::vector<int32_t>> CommonXML::GetTuPoItemIDs() const {
    // No configured items gives an empty optional, not an empty list, so callers must test it
    // before reading.
    if (m_dicTuPoItemIDs.Empty()) return std::nullopt;
    std::vector<int32_t> ids;
    ids.reserve(static_cast<std::size_t>(m_dicTuPoItemIDs.Count()));
    for (const auto& entry : m_dicTuPoItemIDs) ids.push_back(entry.first);
    return ids;
}

int32_t CommonXML::GetTuPoTime(int32_t nItemID) const {
    const int32_t* value = m_dicTuPoItemIDs.Find(nItemID);
    return value != nullptr ? *value : 0;
}

bool CommonXML::IsSecretMoneyID(int32_t nItemID) const { return nItemID >= 1 && nItemID == m_nSecretMoneyID; }

int32_t CommonXML::GetResetTime(int32_t eType) const {
    // Checked before the table, so a value that SetResetTime stored for kind 47 is not returned;
    // the answer is 24.
    if (eType > kLastRefreshTimeKind) return kDefaultResetTime;
    const int32_t* value = m_dicResetTime.Find(eType);
    return value != nullptr ? *value : kDefaultResetTime;
}

stage::OrderedMap<int32_t, float> CommonXML::GetCollectDecItemInfo(int32_t nType) const {
    // Returns a copy that callers may change freely; an unknown type gives an empty map.
    stage::OrderedMap<int32_t, float> items;
    m_dicCollectDecTime.TryGetValue(nType, items);
    return items;
}

bool CommonXML::IsLiveQuest(int32_t nQuestID) const {
    return std::find(m_lstLiveTaskIds.begin(), m_lstLiveTaskIds.end(), nQuestID) != m_lstLiveTaskIds.end();
}

bool CommonXML::IsSectPoint(int32_t nPointID) const {
    return std::find(m_lstSectPointIDs.begin(), m_lstSectPointIDs.end(), nPointID) != m_lstSectPointIDs.end();
}

stage::Vector3 CommonXML::GetModelDir(int32_t nIndex) const {
    // Negative and too large indices both give the zero vector, so a caller that needs a real
    // direction has to check for it.
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstModelDir.size()) return stage::vec::Zero;
    return m_lstModelDir[static_cast<std::size_t>(nIndex)];
}

bool CommonXML::IsManWang(int32_t nMapID) const {
    // The end map is excluded: with start 100 and end 200, maps 100 to 199 match. A start of 0, or
    // an end not above the start, matches nothing.
    return m_nStartMapID > 0 && m_nEndMapID > m_nStartMapID && nMapID >= m_nStartMapID && nMapID < m_nEndMapID;
}

int32_t CommonXML::GetRankReward(int32_t nRank) const {
    switch (nRank) {
        case 1: return m_nFirstRankSilver;
        case 2: return m_nSecondRankSilver;
        case 3: return m_nThirdRankSilver;
        default: break;
    }
    // The top three ranks were answered above, and ranks below 1 or above 100 get nothing whatever
    // the configured limits say.
    if (nRank < 4 || nRank > 100) return 0;
    // With limits 4 and 50, ranks 4 to 49 get m_nRankSilver and ranks 50 to 100 get
    // m_nRankSilverEx. A rank below the lower limit gets 0.
    if (nRank >= m_nMinRankLevel && nRank < m_nMaxRankLevel) return m_nRankSilver;
    if (nRank >= m_nMaxRankLevel) return m_nRankSilverEx;
    return 0;
}

bool CommonXML::IsNpcVisit(int32_t nNpcID) const {
    return nNpcID == m_nVistNpcJiuID || nNpcID == m_nVistNpcDanID || nNpcID == m_nVistItemID;
}

int32_t CommonXML::GetGrowNeedItem(int32_t eType) const {
    // The numbers 1 to 5 are also the range GetGrowEventType searches, so a new case needs its
    // loop bound raised too.
    switch (eType) {
        case 1: return m_nChuCaoItem;
        case 2: return m_nShiFeiItem;
        case 3: return m_nChuChongItem;
        case 4: return m_nJiaoShuiItem;
        case 5: return m_nQuGanDongWuItem;
        default: return 0;
    }
}

std::vector<int32_t> CommonXML::GetGrowNeedList() const {
    return {m_nRemoveItem, m_nChuChongItem, m_nJiaoShuiItem, m_nShiFeiItem};
}

bool CommonXML::IsGrowOpeItem(int32_t nItemID) const {
    // Covers the five event items and m_nRemoveItem, which GetGrowNeedItem does not return for any
    // type.
    return nItemID == m_nRemoveItem || nItemID == m_nJiaoShuiItem || nItemID == m_nChuCaoItem ||
           nItemID == m_nChuChongItem || nItemID == m_nShiFeiItem || nItemID == m_nQuGanDongWuItem;
}

int32_t CommonXML::GetGrowEventType(int32_t nItemID) const {
    // The reverse of GetGrowNeedItem. If two types share an item, the lower type is returned; an
    // item of no type gives 0.
    for (int32_t type = 1; type <= 5; ++type) {
        if (nItemID == GetGrowNeedItem(type)) return type;
    }
    return 0;
}

int32_t CommonXML::GetTreasureDigBoxModelID(int32_t nBoxID) const {
    for (const STHouseBoxCfg& box : m_sTHouseCfg.sBox) {
        // The first box with the id decides; an unknown id gives model 0.
        if (box.nBoxID == nBoxID) return box.nModelID;
    }
    return 0;
}

std::vector<STHouseBoxCfg> CommonXML::GetThouseExchangeList() const {
    std::vector<STHouseBoxCfg> boxes;
    for (const STHouseBoxCfg& box : m_sTHouseCfg.sBox) {
        // A score of 0 or less marks a box that cannot be exchanged. The others are copied in
        // document order, so changing the result leaves the configuration alone.
        if (box.nExChangeNeedScore > 0) boxes.push_back(box);
    }
    return boxes;
}

bool CommonXML::InitTournTime(const stage::NullableString& strStart, const stage::NullableString& strEnd,
                              const stage::NullableString& strJoinStart, const stage::NullableString& strJoinEnd) {
    STournCfg& t = m_sTournCfg;
    // The clocks are read in order and the chain stops at the first one that is not made of
    // integers: later clocks are then not read, while earlier ones keep their new values. Unlike
    // InitTournTimes, only the false result tells the caller.
    return ReadClock(strStart, t.nStartHour, t.nStartMinute) != ClockResult::NotAnInteger &&
           ReadClock(strEnd, t.nEndHour, t.nEndMinute) != ClockResult::NotAnInteger &&
           ReadClock(strJoinStart, t.nJoinStartHour, t.nJoinStartMinute) != ClockResult::NotAnInteger &&
           ReadClock(strJoinEnd, t.nJoinEndHour, t.nJoinEndMinute) != ClockResult::NotAnInteger;
}
