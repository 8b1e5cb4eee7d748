#pragma once
// The one working state that every hero screen shares: what the player has
// selected (hero, page, skill, trick, genius, meridian), what is prepared
// but not sent yet (attribute points, star-upgrade, custom-skill, star-raise
// and breakthrough materials, locked geniuses), the selected hero's photo
// model and voice, the screens' close flags, and the operations that apply
// the server's hero-development replies (the Ack… ones, called by HeroNet).
//
// Requests go out only through HeroNet. Hero records, bag items and table
// rows are shared with their owners. One instance, made on first use; main
// thread only. The forget-skill switch is the server-switch flag itself.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class CCharItem;
class CPhotoPlayer;
class CSkillLvUpPair;

class HeroData {
public:
    // eHeroShowType
    static constexpr std::int32_t eType_HeroHead = 0, eType_HeroDetail = 1;
    // eHeroDetailShowState
    static constexpr std::int32_t eShowType_BaseProperty = 0, eShowType_Skill = 1, eShowType_JingMai = 2,
                                  eShowType_AddPoint = 3, eShowType_HeroUpgrade = 4, eShowType_Genius = 5,
                                  eShowType_Custom = 6, eShowType_DanYao = 7, eShowType_Max = 8;
    // eSelSkillType
    static constexpr std::int32_t eSel_WaiGong = 0, eSel_JueJi = 3, eSel_XinFa = 4, eSel_ShenFa = 5;
    static constexpr std::int32_t kStarSound = 22;
    static constexpr std::uint32_t kNoVoice = 0xFFFFFFFFu;
    static constexpr std::size_t kCustomMatSlots = 3;
    static constexpr std::size_t kStarMatSlots = 4;
    static constexpr std::size_t kStarSelMax = 300;
    static constexpr std::size_t kGeniusSlots = 10;

    static HeroData& GetInstance();
    // Tests only: a fresh state.
    static void ResetInstance();

    // ---- selection
    std::int64_t SelOnlyID() const { return m_lSelOnlyID; }
    // Also points m_pHero at the hero and keeps the photo model in step.
    void SelOnlyID(std::int64_t value);
    void SetCurSelObj(stage::SceneNode* obj);
    std::int32_t GetSelType() const;
    void UpdateSelSkillID();
    std::int64_t CheckSelSkillID(std::int32_t eType) const;
    void ClearWineHouse();
    bool TryHeroExperience() const { return true; }

    // ---- skill slots and level
    void SetHeroCurSkill() { SetHeroCurSkill(m_nCurSelSkillID); }
    void SetHeroCurSkill(std::int64_t skillID);
    void CancelHeroCurSkill() { CancelHeroCurSkill(m_nCurSelSkillID); }
    void CancelHeroCurSkill(std::int64_t skillID);
    void ReqLevelUpSkill() { ReqLevelUpSkill(m_nCurSelSkillID); }
    void ReqLevelUpSkill(std::int64_t skillID);

    // ---- meridian page
    void UpdateCurJingMaiInfo();
    void ClearJingMaiInfo();
    void SetShowJingMaiInfo(std::int32_t nJingMaiID);
    void ShowNextPage();
    // The skills page on another skill type: the type and its selected skill
    // change, and the detail screen (when made) redraws.
    void ShowSkillType(std::int32_t eSkillType);
    bool CheckCover(std::int32_t nJingMaiID) const;
    bool IsCover(std::int32_t nJingMaiID) const;
    bool CheckChongJiXueWei();
    bool CheckCoverNeedItem();

    // ---- pending attribute points (base attributes 1 to 8)
    // True means stop (the attribute reached its maximum, or nothing to do).
    bool AddCurPoint(std::int32_t eAttr, std::int32_t nDelta);
    std::int32_t GetCurPoint(std::int32_t eAttr) const;
    std::int32_t GetCurSingleAddPointByType(std::int32_t eAttr) const { return GetCurPoint(eAttr); }
    void RemoveCurPoint(std::int32_t eAttr) { m_dicCurAddPoint.Remove(eAttr); }
    void ResetAddPoint() { m_dicCurAddPoint.Clear(); }
    bool IsShowCurAdd() const { return m_dicCurAddPoint.Count() > 0; }
    std::int32_t GetCurAddPoint() const;
    std::int32_t GetCurCanAddPoint() const;

    // ---- photo model and voice
    void ShowHeroPhotoModel(stage::SceneNode* parentObj, stage::SceneNode* effectObj);
    void ResetPhotoModelAngle();
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();
    void PlayHeroSound(std::int64_t lOnlyID);
    void ClearSound();

    // ---- experience and star upgrade
    void AddExp(std::int32_t nType, std::int32_t nExp);
    void ClearHeroUpgrade();
    void CheckUpgradeList();
    void StartHeroUpgrade();
    void SetSelQuality(std::int32_t nQuality, bool bSelected) { m_dicSelQuality[nQuality] = bSelected; }

    // ---- growth and comprehension
    void SetGrowUpWuxing(std::int32_t nAttrType, std::int32_t nItemID) { SetWuxing(nAttrType, nItemID, true); }
    void SetSkillWuxing(std::int32_t nChildType, std::int32_t nItemID) { SetWuxing(nChildType, nItemID, false); }

    // ---- genius
    void ResetGenius();
    bool IsLockGenius(std::int32_t nValue) const;
    void ClearLock() { m_lstLock.clear(); }

    // ---- custom-skill material slots
    void ResetCustomSkill();
    void SetCustomSkillByIndex(std::int32_t nIndex, std::int64_t lOnlyID);
    std::int32_t GetCustomSkillCount(std::int32_t nItemID) const;
    std::int64_t GetCustomSkillOnlyID(std::int32_t nIndex) const;
    std::int32_t GetCustomSkillMatIndex(std::int64_t lOnlyID) const;
    std::int64_t GetFirstCustomSkillID() const;
    std::int32_t GetCustomMatCount() const;
    std::int32_t GetSelCustomMatCnt(std::int64_t lOnlyID) const;
    std::int32_t GetEmptyCustomMatIndex() const;

    // ---- elixirs
    const stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CCharItem>>>& UpdateDanYaoProList();
    std::shared_ptr<CCharItem> GetDanYaoProItem(std::int32_t nAttr) const;
    bool IsHaveDanYaoItem() const;

    // ---- skill star-raise material slots
    void InitLvSkillPair();
    void InitLvUpSkillQuality();
    void ClearLvUpSkillStar() { m_lstLvUpSkillStar.fill(0); }
    void AddLvUpSkill(std::int64_t lOnlyID);
    void RemoveLvUpSkill(std::int32_t nIndex);
    std::int64_t GetLvUpSkill(std::int32_t nIndex) const;
    std::vector<std::int64_t> GetLvUpSkillList() const;
    stage::OrderedMap<std::int64_t, std::int32_t> GetLvUpSkillStar() const;
    std::vector<std::int32_t> GetSelLvUpSkillQualityList() const;
    std::int32_t GetNullIndexByQuality(std::int32_t nQuality) const;
    bool IsHaveQuality(std::int32_t nQuality) const;

    // ---- alerts
    bool IsHaveOpeHero() const;
    bool IsHaveOpeSkill() const;
    bool IsHaveFightHero() const;
    bool IsHaveTreasureCnt() const;

    // ---- replies (HeroNet, on success)
    void AckHeroUpgrade(std::int64_t lOnlyID, const std::vector<std::int64_t>& lstDelHero, std::int32_t nStar,
                        std::int32_t nStarExp);
    void AckResetHeroPoint(std::int64_t lOnlyID);
    void AckLevelUpSkill(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t nLevel, std::int32_t nTrickID);
    void AckSetHeroCurSkill(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t eSelType);
    void AckCancelHeroCurSkill(std::int64_t lOnlyID, std::int32_t eSelType);
    void AckAddGrowPoint(std::int64_t lOnlyID, std::int32_t nType, std::int32_t nTotal, bool bGrow,
                         std::int32_t nGeniusExp, std::int32_t nGeniusLv);
    void AckActiveGenius(std::int64_t lOnlyID, const std::vector<std::int32_t>& lstGenius);
    void AckResetGenius(std::int64_t lOnlyID, const std::vector<std::int32_t>& lstGenius);
    void AckSkillLvUpStar(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t nStar);

    // ---- the forget-skill switch: the server's switch 2 itself
    bool IsCanShowForget() const;
    void IsCanShowForget(bool bValue);

    stage::SceneNode* CurSelObj() const { return m_CurSelObj.Get(); }
    void CurSelObj(stage::SceneNode* obj) { m_CurSelObj = stage::NodeRef(obj); }
    const std::shared_ptr<CPhotoPlayer>& HeroPhoto() const { return m_pHeroPhoto; }
    std::uint32_t CurSpeakHandler() const { return m_curSpeakHandler; }
    const stage::OrderedMap<std::int32_t, std::int32_t>& CurAddPoint() const { return m_dicCurAddPoint; }
    const std::array<std::int32_t, kStarMatSlots>& LvUpSkillQuality() const { return m_lstLvUpSkillQuality; }

    // Plain fields that the screens read and write.
    bool m_bIsCloseHeroHead = false;
    bool m_bIsCloseHeroDetail = false;
    std::int32_t m_eCurShowHeroDetalType = eType_HeroHead;
    std::int32_t m_eCurShowHeroDetalState = eShowType_BaseProperty;
    // eSkill_Type (eHeroSkillType's numbers); 0 for none.
    std::int32_t m_eCurSelSkillType = 0;
    std::int64_t m_nCurSelSkillID = 0;
    std::int32_t m_nCurSelTrickID = 0;
    std::int32_t m_nCurSelGeniusID = 0;
    std::shared_ptr<CHero> m_pHero;
    bool m_bWineHouseHero = false;
    bool m_bFirstRewardHero = false;
    bool m_bIsShowCurJingMai = false;
    std::int32_t m_nShowJingMainID = 0;
    std::int32_t m_nShowIDXueWei = 0;
    bool m_bIsCloseEquipIntensify = false;
    bool m_bIsCloseHeroEquip = false;
    bool m_bIsCloseShop = false;
    bool m_bIsCloseTaskPool = false;
    bool m_bIsCloseAchievement = false;
    bool m_bIsCloseMarket = false;
    bool m_bIsCloseWineHouse = false;
    bool m_bIsCloseAdventure = false;
    std::vector<std::shared_ptr<CHero>> m_lstAllHeroList;
    std::vector<std::int64_t> m_lstSelectList;
    std::int64_t m_nWaitAddValue = 0;
    std::int64_t m_lSelMatHeroOnlyID = 0;
    std::vector<std::int32_t> m_lstLock;
    std::vector<std::int64_t> m_lstCustomSkillMat;
    bool m_bIsGrow = false;
    bool m_bIsSkill = false;
    bool m_bIsAddPoint = false;
    bool m_bIsDecPoint = false;
    std::int32_t m_nCurSelItemID = 0;
    bool m_bIsShowComDetail = false;
    std::vector<std::int64_t> lstTuPoMat;
    std::array<std::int64_t, kStarMatSlots> m_lstLvUpSkillStar{};
    std::shared_ptr<const CSkillLvUpPair> m_pSkillLvUpPair;
    std::int64_t m_lCustomSkillOnlyID = 0;
    std::int32_t m_nCurSelSecretID = 0;
    // Quality -> ticked; a walk goes by quality.
    std::map<std::int32_t, bool> m_dicSelQuality;

private:
    void SetWuxing(std::int32_t nType, std::int32_t nItemID, bool bGrow);
    void RemovePhoto();
    void MarkRefresh() const;

    std::int64_t m_lSelOnlyID = 0;
    stage::NodeRef m_CurSelObj;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicCurAddPoint;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
    std::uint32_t m_curSpeakHandler = kNoVoice;
    std::unique_ptr<stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CCharItem>>>> m_dicDanYaoProList;
    std::array<std::int32_t, kStarMatSlots> m_lstLvUpSkillQuality{};
    // The bag's equipment IsHaveOpeHero looks through, refilled in place.
    mutable std::vector<std::shared_ptr<CCharItem>> m_keptEquips;
};
