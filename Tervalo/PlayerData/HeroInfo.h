#pragma once
// The data record of one hero character: attributes in layers, quality and
// stars, level and experience, skills, equipment, meridians, genius slots,
// the training, injury, breakthrough and trip timers, the experience trips,
// the experience bag, tricks, elixirs and the carried pet. Filled from the
// server's S_Hero, copied, cleared, and with a block form of its own
// (WriteBlockData / ReadData) that the save's hero block does not use.
//
// Every plain value, each slot of the six value arrays and each key and
// count of the elixir maps is held as a 64-bit integer; the accessors take
// and give 32-bit integers (the low 32 bits), experience 64-bit ones.

#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "Stage/runtime/Narrowing.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCharJingMai.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CGeniusInfo.h"
#include "Tervalo/PlayerData/CHeroExperience.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Utilites/Data/DataBlock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataBlockFile;
class S_Hero;

// Skill lists of a hero by kind (the skill types; 0 names the list of every
// learnt skill).
enum eHeroSkillType : std::int32_t {
    eType_All = 0,
    eType_WaiGong = 1,
    eType_ShenFa = 2,
    eType_XinFa = 3,
    eType_JueJi = 4,
};

enum eHeroState : std::int32_t {
    eHS_Normal = 0,
    eHS_Fight = 1,
    eHS_WineHouse = 2,
    eHS_Dead = 3,
    eHS_Experience = 4,
    eHS_ExperienceDead = 5,
    eHS_WaitPickUp = 6,
    eHS_max = 7,
};

enum eCampType : std::int32_t {
    eCamp_none = 0,
    eCamp_zhongli = 1,
    eCamp_zheng = 2,
    eCamp_xie = 3,
    eCamp_max = 4,
};

class HeroInfo : public DataBlock {
public:
    using SkillPtr = std::shared_ptr<CCharSkill>;
    using SkillList = std::vector<SkillPtr>;
    using SStoreIntData = DataWeight::SStoreIntData;

    static constexpr std::int32_t kMaxHungry = 100;
    static constexpr std::size_t kEquipSlots = eMaxPart;
    static constexpr std::size_t kSelSkills = 6;

    HeroInfo(std::string strType, int iType, DataBlockFactoryManager* creater);
    HeroInfo(const HeroInfo&) = delete;
    HeroInfo& operator=(const HeroInfo&) = delete;

    // A fresh owned item in each equipment slot.
    void Init();

    // Value accessors.
    std::int32_t GetQuality() const { return Low(m_nQuality); }
    void SetQuality(std::int32_t v) { m_nQuality = v; }
    std::int32_t GetStarLevel() const { return Low(m_nStarLevel); }
    void SetStarLevel(std::int32_t v) { m_nStarLevel = v; }
    std::int32_t GetStarExp() const { return Low(m_nStarExp); }
    void SetStarExp(std::int32_t v) { m_nStarExp = v; }
    std::int32_t GetLevel() const { return Low(m_ustLevel); }
    void SetLevel(std::int32_t v) { m_ustLevel = v; }
    std::int64_t GetExp() const { return m_nExp; }
    void SetExp(std::int64_t v) { m_nExp = v; }
    std::int32_t GetAge() const { return Low(m_ustAge); }
    void SetAge(std::int32_t v) { m_ustAge = v; }
    std::int32_t GetSects() const { return Low(m_ustSects); }
    void SetSects(std::int32_t v) { m_ustSects = v; }
    std::int32_t GetSectOffer() const { return Low(m_ustSectOffer); }
    void SetSectOffer(std::int32_t v) { m_ustSectOffer = v; }
    std::int32_t GetInjury() const { return Low(m_ustInjury); }
    void SetInjury(std::int32_t v) { m_ustInjury = v; }
    std::int32_t GetHungry() const { return Low(m_ustHungry); }
    // Stored as at most 100.
    void SetHungry(std::int32_t v) { m_ustHungry = v < kMaxHungry ? v : kMaxHungry; }
    std::int32_t GetGeniusLv() const { return Low(m_nGeniusLv); }
    void SetGeniusLv(std::int32_t v) { m_nGeniusLv = v; }
    std::int32_t GetGeniusExp() const { return Low(m_nGeniusExp); }
    void SetGeniusExp(std::int32_t v) { m_nGeniusExp = v; }
    std::int32_t GetAddPoint() const { return Low(m_nAddPoint); }
    void SetAddPoint(std::int32_t v) { m_nAddPoint = v; }
    std::int32_t GetAddPointSum() const { return Low(m_nAddPointSum); }
    void SetAddPointSum(std::int32_t v) { m_nAddPointSum = v; }

    // Array accessors: a slot outside the array gives 0, and setting one is
    // ignored.
    std::int32_t GetvBaseAttr(int i) const { return SlotOf(m_vBaseAttr, i); }
    void SetvBaseAttr(int i, std::int32_t v) { SetSlot(m_vBaseAttr, i, v); }
    std::int32_t GetvAttr(int i) const { return SlotOf(m_vAttr, i); }
    void SetvAttr(int i, std::int32_t v) { SetSlot(m_vAttr, i, v); }
    std::int32_t GetXiuWei(int i) const { return SlotOf(m_vSkillXiuWei, i); }
    void SetXiuWei(int i, std::int32_t v) { SetSlot(m_vSkillXiuWei, i, v); }
    std::int32_t GetWuXing(int i) const { return SlotOf(m_vSkillWuXing, i); }
    void SetWuXing(int i, std::int32_t v) { SetSlot(m_vSkillWuXing, i, v); }
    std::int32_t GetGrowUpAttr(int i) const { return SlotOf(m_vGrowUpAttr, i); }
    void SetGrowUpAttr(int i, std::int32_t v) { SetSlot(m_vGrowUpAttr, i, v); }
    std::int32_t GetInitBaseAttr(int i) const { return SlotOf(m_vInitBaseAttr, i); }
    void SetInitBaseAttr(int i, std::int32_t v) { SetSlot(m_vInitBaseAttr, i, v); }
    void ClearBaseAttr() { m_vBaseAttr.fill(0); }
    void ClearAttr() { m_vAttr.fill(0); }
    void ClearSkillXiuWei() { m_vSkillXiuWei.fill(0); }
    void ClearSkillWuXing() { m_vSkillWuXing.fill(0); }
    void ClearGrowUpAttr() { m_vGrowUpAttr.fill(0); }
    void ClearInitBaseAttr() { m_vInitBaseAttr.fill(0); }

    // The hand-used skill after the current one (after its last place, back
    // to the first after the end); -1 when the current one is not hand-used.
    std::int64_t GetNextManulSkillID(std::int64_t nCurSkill) const;
    // Slots whose item is not empty.
    std::int32_t GetEquipPartCount() const;
    // A copy of the level-2 entry of that attribute; an all-zero entry for
    // MPMax, MP, CritMut, HPPer and any number outside 1..34.
    SStoreIntData GetAttr(std::int32_t nType) const;
    bool HasDamageSkill() const { return m_dicSkillList.Find(eType_WaiGong) != nullptr; }
    // Type 0 is the list of every learnt skill; another type's list, or null
    // when the hero has none of that type.
    const SkillList* GetSkillLstByType(eHeroSkillType eType) const;
    // A null skill is ignored.
    void InsertTypeSkill(eHeroSkillType eType, const SkillPtr& skill);
    void DeleteTypeSkill(eHeroSkillType eType, const SkillPtr& skill);

    CCharJingMai* GetJingMaiByID(std::int32_t nJingMaiID);
    std::int32_t GetJingMaiCount() const { return static_cast<std::int32_t>(m_lstJingMai.size()); }
    // False when the hero has the meridian already.
    bool AddJingMaiByID(std::int32_t nJingMaiID);
    // Adds a missing meridian first.
    bool AddXueWei(std::int32_t nJingMaiID, std::int32_t nXueWeiID);

    // The current server time in seconds into the named time.
    void SaveXueWeiTime();
    void SaveTuPoTime();
    void SaveInjuryTime();
    void SaveExperienceStartTime();
    void SaveEndExperienceTime();
    void ClearEndExperienceTime() { m_lEndExperienceTime = 0; }
    void ClearExperienceStartTime() { m_lStartExperienceTime = 0; }
    // Both ask the screens to refresh their alerts.
    void SetLevelUpXueWeiID(std::int32_t nXueWeiID);
    void SetLevelUpXueWei(std::int32_t nXueWeiID, std::int64_t lTime);
    void SetTuPoSkillID(std::int32_t nSkillID);

    // Every slot's id in order, empty ones (and 0 for a missing entry)
    // included.
    std::vector<std::int32_t> GetGeniusIDList() const;
    // The ids above 0 in order.
    std::vector<std::int32_t> GetGeniusList() const;
    // Into the first slot whose id is below 1; nothing when every slot holds
    // a genius.
    void AddGeniusID(std::int32_t nGeniusID);
    // Ignored for a negative slot or one past the end.
    void SetGeniusID(std::int32_t nIndex, std::int32_t nGeniusID);
    std::int32_t GetGeniusID(std::int32_t nIndex) const;
    void ClearGenius() { m_lstGeniusID.clear(); }

    // A blank hero: quality 1, level 1, age 16, normal state, no camp. The
    // unspent and total points, the initial base attributes, the experience
    // bag and the pet stay.
    void Clear();
    // A deep copy of another record. The target is emptied first (Clear and
    // its experience bag; what Clear keeps is copied over), so that a copy
    // into a used record neither doubles its lists nor sums its fight
    // attributes.
    void InitData(const HeroInfo& info);
    void SetServerData(const S_Hero& info);

    // The block form: always true.
    bool WriteBlockData(StreamWrapper& kStream) override;
    // Version 1 reads the block form; any other reads nothing and gives
    // false. False too when a count passes the bytes that remain or the
    // stream ends early (logged); what was read by then stays. A false
    // answer marks the body unread (DeclineBody).
    bool ReadData(StreamWrapper& kStream, int nVersion);
    bool Read1(StreamWrapper& kStream);
    void WritePackData(StreamWrapper& kStream, const CPack& pack) const;
    bool ReadPackData(StreamWrapper& kStream, CPack& pack);

    // The player's data file whose registered blocks give an item read from
    // the block form its current version and header; none by default, and
    // then a read item takes its own current version.
    void SetPlayerFile(DataBlockFile* file) { m_pPlayerFile = file; }

    stage::OrderedMap<std::int32_t, SkillList> m_dicSkillList;
    std::vector<std::int64_t> m_lstManulSkillID;
    std::vector<std::int64_t> m_lstPassiveSkillID;
    std::unique_ptr<CFightingLV1> m_cFightLV1;
    std::unique_ptr<CFightingLV2> m_cFightLV2;
    std::int32_t m_nLvPoint = 1;
    SkillList m_lstSkillID;
    std::array<std::shared_ptr<CCharItem>, kEquipSlots> m_vecEquip;
    std::array<std::int64_t, 9> m_vBaseAttr{};
    std::array<std::int64_t, 14> m_vAttr{};
    std::array<std::int64_t, 12> m_vSkillXiuWei{};
    std::array<std::int64_t, 12> m_vSkillWuXing{};
    std::array<std::int64_t, 9> m_vGrowUpAttr{};
    std::array<std::int64_t, 9> m_vInitBaseAttr{};
    // A null entry is a missing one; an id below 1 an empty slot.
    std::vector<std::shared_ptr<CGeniusInfo>> m_lstGeniusID;
    std::int64_t m_dwOnlyID = 0;
    std::int32_t m_nID = 0;
    std::int64_t m_nQuality = 0;
    std::int64_t m_nStarLevel = 0;
    std::int64_t m_nStarExp = 0;
    std::int64_t m_ustLevel = 0;
    std::int64_t m_nExp = 0;
    std::int64_t m_ustAge = 0;
    std::int64_t m_ustSects = 0;
    std::int64_t m_ustSectOffer = 0;
    std::int64_t m_ustInjury = 0;
    std::int64_t m_nGeniusLv = 0;
    std::int64_t m_nGeniusExp = 0;
    std::int64_t m_nAddPoint = 0;
    std::int64_t m_nAddPointSum = 0;
    std::int64_t m_ustHungry = 0;
    std::int32_t m_bState = eHS_Normal;
    bool m_bLock = false;
    bool m_bMainRole = false;
    std::int32_t m_eCamp = eCamp_none;
    std::int32_t m_nExtraMoney = 0;
    std::int32_t m_nExtraExp = 0;
    std::int32_t m_nFightEndRestoreHP = 0;
    std::int32_t m_nFightEndRestoreMP = 0;
    bool m_bDie = false;
    std::int32_t m_nHP = 0;
    std::int32_t m_nMP = 0;
    std::int32_t m_nPosIndex = 0;
    std::array<std::int64_t, kSelSkills> m_vSelSkill{};
    std::vector<CCharJingMai> m_lstJingMai;
    std::int32_t m_nCurLevelUpXueWeiID = 0;
    std::int64_t m_lLevelUpXueWeiTime = 0;
    std::int64_t m_lStartExperienceTime = 0;
    std::int64_t m_lEndExperienceTime = 0;
    std::int64_t m_nTuPoSkillID = 0;
    std::int64_t m_lTuPoTime = 0;
    std::int64_t m_lInjuryTime = 0;
    std::int32_t m_nHungryTime = 0;
    std::vector<CHeroExperience> m_lstHeroExperience;
    CPack m_pExpBag{eType_SpoilExp};
    stage::OrderedMap<std::int64_t, std::int32_t> m_dicTrick;
    stage::OrderedMap<std::int64_t, std::int64_t> m_dicDanYaoProLv1;
    stage::OrderedMap<std::int64_t, std::int64_t> m_dicDanYaoProLv2;
    CPetInfo m_sPet;

private:
    static std::int32_t Low(std::int64_t v) { return stage::LowI32(v); }
    template <std::size_t N>
    static std::int32_t SlotOf(const std::array<std::int64_t, N>& a, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < N ? Low(a[static_cast<std::size_t>(i)]) : 0;
    }
    template <std::size_t N>
    static void SetSlot(std::array<std::int64_t, N>& a, int i, std::int32_t v) {
        if (i >= 0 && static_cast<std::size_t>(i) < N) a[static_cast<std::size_t>(i)] = v;
    }
    // One item of the block form under its stored version (see ReadItem).
    bool ReadItem(StreamWrapper& kStream, CCharItem& item);

    DataBlockFile* m_pPlayerFile = nullptr;
};
