#pragma once
// The shared helper of the game logic: its static switches, the callbacks
// through which the root script plugs the platform side in (open a page,
// close the pay page, the clipboard, the repeating timer, the launcher
// start), the reaction to the server's alternate-content decision that
// fires them, the step report of the alternate mode, the frame tick, the
// looping music of the login, selection, creation and game states, the
// once-only notice of a failed download, the device's identifier and
// network answers, and the adventure flag.
//
// Each callback setter only stores, replacing an earlier one; a callback is
// fired only when set. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Fight/FightSkillTypes.h"
#include "HaldenEngine/Scene/AreaSearch.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Logic/LogicCommonValues.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Logic/SAdsBuffData.h"
#include "Tervalo/Logic/ServerControlText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HubRow.h"
#include "Utilites/Core/InstanceHolder.h"

class CCharItem;
class CCharSkill;
class CCustomSkill;
class CHeroPair;
class CQuestInfo;
class CSecretActiveInfo;
class CSkillSecret;
class CSkillPair;
class CSkillSecretPair;
class CItemPair;
class CPetInfoEx;
namespace stage {
class ImageSprite;
class SceneNode;
}

// What the shared helper asks of the parts above the game's base, each
// filled by its owner at start-up in its own file; an empty member does
// nothing.
struct LogicCommonRows {
    // The server's control reply came first in the run: the launcher starts
    // (GameLaunch::InstallAnswers).
    HubRow<void()> checkMsg{"LogicCommonRows.checkMsg"};
    // The alternate mode's repeat, once a run (Game::InstallRows, the root
    // script).
    HubRow<void()> repeat{"LogicCommonRows.repeat"};
    // The pay page of an order (pay type 3) and its closing (Game::InstallRows).
    HubRow<void(const std::string& strOrder)> openURL{"LogicCommonRows.openURL"};
    HubRow<void()> closeWebView{"LogicCommonRows.closeWebView"};
    // The server's map key (GameMapKey::Install): a changed key is stored in
    // the main role's map record and, on a generated map with bReset, the
    // role goes to a random walkable tile and the map's points are placed
    // anew.
    HubRow<void(std::int32_t nMapID, std::int64_t lMapKey, bool bReset)> mapKey{"LogicCommonRows.mapKey"};

    static LogicCommonRows& Hub();
};

class LogicCommon : public InstanceHolder<LogicCommon> {
    static inline LogicCommonValues s_values;

public:
    // Clear role data, clear every downloaded file.

    // The step report's message number.
    static constexpr int kStepsMsgType = 1632;

    static LogicCommon& Instance() { return GetInstance(); }

    static inline bool& m_bNotGame = s_values.m_bNotGame;
    static inline bool& NotExploreMap = s_values.NotExploreMap;
    // The control messages' flags, kept with the messages that set them.
    static inline bool& m_bRecvedLoginInfo = ControlMsgHooks::s_flags.bRecvedLoginInfo;
    static inline bool& m_bVerifyResource = ControlMsgHooks::s_flags.bVerifyResource;
    static inline bool& bAlwaysSkin = ControlMsgHooks::s_flags.bAlwaysSkin;
    static inline bool& bCalledCheckMsg = s_values.bCalledCheckMsg;
    static inline bool& m_RepeatbaCalled = s_values.m_RepeatbaCalled;
    static inline int& m_skinBgMusic = s_values.m_skinBgMusic;
    static inline bool& m_bAlwaysSkinAtlas = s_values.m_bAlwaysSkinAtlas;
    static bool IsOpenRc() { return s_values.m_bOpenRc; }
    static void IsOpenRc(bool v) { s_values.m_bOpenRc = v; }
    static bool IsOpenCreateGift() { return s_values.m_bOpenCreateGift; }
    static void IsOpenCreateGift(bool v) { s_values.m_bOpenCreateGift = v; }
    static bool IsOpenSideBarReward() { return s_values.m_bOpenSideBarReward; }
    static void IsOpenSideBarReward(bool v) { s_values.m_bOpenSideBarReward = v; }
    static void SetEnterBySideBar(bool bEntered) { s_values.m_bCheckSideBarReward = bEntered; }
    static bool IsEnterBySideBarReward() { return s_values.m_bOpenSideBarReward && s_values.m_bCheckSideBarReward; }
    // Tests only: the switches back to their defaults.
    static void ResetStatics() {
        s_values = LogicCommonValues{};
        ControlMsgHooks::s_flags = ControlMsgHooks::Flags{};
    }

    // The skin switch moves sprites filled at run time to the current skin
    // (the started skin's; nothing before one started).
    static void UpdateSpriteAtlas(stage::ImageSprite* sprite);

    // The server's control reply decided the alternate-content switch: the
    // check-message row once per run, the repeat row once per run and only
    // in the alternate mode, then the started skin's switch.
    void ComCoreCallback();
    // Closes the pay page (the payment waiting overlay asks).
    void CloseWebView();
    // A null or empty text does not reach the clipboard.
    void SetTextToClipBoard(const std::string& text);
    // Deletes the downloaded files on the second flag; the first deletes
    // nothing (the role's data is the server's), it is only logged.
    void ClearCache(bool bClearCharData, bool bClearAllDownloadedFiles);

    // The step report of the alternate mode: nothing unless the server
    // switched it on and the always-skin switch is off; otherwise request
    // 1632 with "<last part of the package name, at most its last 10
    // characters>:<text>" and a random text of 64 to 127 letters, queued on
    // channel 1.
    void Info(std::string_view text);
    // The step text of a report.
    static std::string StepText(std::string_view identifier, std::string_view text);

    // The frame tick: the music, then the shared request lock's clock.
    void Update(float fTime, float fElsp);
    // Stops the held music; unless bStop, starts the sound looping (the
    // skin's music in the alternate mode).
    void PlayFrontBgSound(bool bStop, int eSound);
    // Replays the music after a silence of 5 to 10 s, counted only while
    // nothing plays, in the login, selection, creation and game states.
    void CheckUpdateSound(float fElsp);
    // The failed-download box, once until ReqEnter re-arms it.
    void CheckShowDownloadFailed();
    void ReqEnter(bool bPressedYes);

    // The device: the internet reachable at all, through a local area
    // network, and the last address of the host's address list.
    static bool NetIsOk();
    static bool InWifi();
    static std::string GetIP();
    // The device's unique identifier, which the save's base block keeps:
    // the publisher SDK's through the platform bridge, else what the device
    // reports of itself; "" when the platform gives none.
    static std::string GetDeviceID();
    // A row of the string table; "" without the table or the row.
    static std::string TableString(int nID);
    // The same row as a view into the table, valid while it is loaded.
    static std::string_view TableStringView(int nID);
    // That row with {0}-style items filled in; a damaged row is shown as it
    // stands and logged, never thrown out of the caller's operation.
    template <class... Args>
    static std::string TableFormat(int nID, const Args&... args) {
        const std::array<stage::FormatArg, sizeof...(Args)> a{stage::MakeFormatArg(args)...};
        return TableFormatArgs(nID, std::span<const stage::FormatArg>(a.data(), a.size()));
    }
    static std::string TableFormatArgs(int nID, std::span<const stage::FormatArg> args);
    // A floating tip, when the tips screen exists.
    static void ShowTips(const std::string& strText);

    // The role's off-line time kind (CMainRole.GetTime).
    static constexpr std::int32_t eRT_OutLine = 2;
    // Around the earnings refresh of the one-second tick. Neither changes
    // anything.
    static void CheckOutLineTimeBegin() {}
    static void CheckOutLineTimeEnd() {}

    // An adventure started from the main city (the map plots set it when an
    // adventure task ends; the NPC transport check reads it).
    void StartAdventure(bool bMainCity) { m_bIsMainCityAdventure = bMainCity; }
    bool IsMainCityAdventure() const { return m_bIsMainCityAdventure; }
    void IsMainCityAdventure(bool bValue) { m_bIsMainCityAdventure = bValue; }

    // ---- the server's control texts
    // Numbered model switches; a number keeps its first value for the run.
    // After every text the old names follow switch 0 and open screens refresh.
    void ParseVersionByServerContorl(std::string_view text);
    // 0 for a number never received.
    std::int32_t GetVersionInfo(std::int32_t nModel) const;
    // Eight pieces at "*": five integers, then icon, name and description;
    // fewer pieces, or a non-integer among the five, change nothing.
    void ParseAdsBuffData(std::string_view text);
    const SAdsBuffData& AdsBuffData() const { return m_sAdsBuffData; }
    // The buff's cool-down, which the advert strategy settings carry.
    void SetAdsBuffCDTime(std::int32_t nCDTime) { m_sAdsBuffData.nAdsBuff_CDTime = nCDTime; }

    // ---- display texts (LogicCommonTexts.cpp): "" where a table row is missing
    static constexpr float PRECISION = 0.000001f;
    static std::string GetQualityColor(std::int32_t nQuality);
    // Quality 1 to 7 only; the colour run stays open.
    static std::string GetHeroColorQuality(std::int32_t nQuality, std::int32_t nStar);
    static std::string GetItemColorName(std::int32_t nItemID, std::int32_t nQuality);
    // Without "[-]"; "" for an empty name.
    static std::string GetItemColorName(const std::string& strName, std::int32_t nQuality);
    static std::string GetItemColorNameEx(std::int32_t nItemID);
    // The same written over `out`, whose room it keeps.
    static void GetItemColorNameExInto(std::string& out, std::int32_t nItemID);
    static std::string GET_SHOW_INT(std::int32_t x);
    static std::string GET_SHOW_INT(std::int32_t, std::int32_t) { return {}; }
    static std::string GET_SHOW_INTPER(std::int32_t x);
    static std::string GET_SHOW_FLOATPER(float x);
    static std::string GetAbbrNumber(std::int32_t n);
    // The string table's numeral of a digit 0 to 9 (row eEnumType_Zero + n);
    // "" for a number without a row.
    static std::string GetNumberString(int nNumber);
    // Every ASCII digit of the text as its numeral, the other bytes kept.
    static std::string GetNumberString(const std::string& strNumber);
    // The bit of title i is i & 31, as the runtime masks a shift count.
    static bool IS_OPEN_INDEX_TITLE(std::int32_t nMask, std::int32_t i);
    static std::int32_t OPEN_INDEX_TITLE(std::int32_t nMask, std::int32_t i);
    static std::int32_t CLOSE_INDEX_TITLE(std::int32_t nMask, std::int32_t i);
    static std::string AnalyzeURLFromUILabel(std::string_view text);
    static std::string GetEventLikeInfo(std::int32_t nKind);
    // The special-event text of two items placed in a hero search
    // (LogicCommonItems.cpp).
    static std::string GetSpeEventInfo(const CCharItem* pItem1, const CCharItem* pItem2);
    static bool IsNumeric(std::string_view text);
    // 6 to 16 ASCII letters and digits, nothing else (no final line feed).
    static bool IsDigitOrNumber(std::string_view text);
    static bool CheckFloatZero(float x);
    // Both banned lists pass; the word list is read only when the character list passed.
    static bool CheckStringInLow(std::string_view text);

    // ---- items (LogicCommonItems.cpp): null for an item number the item
    // table lacks; the record operations do nothing for a null record
    static std::int32_t RandItemQuality(std::int32_t nItemID, std::int32_t nMax);
    // The maximum-quality argument takes no part: the roll is capped at 7.
    static std::shared_ptr<CCharItem> CreateItem(std::int32_t nItemID, std::int32_t nCount, std::int32_t nMaxQuality,
                                                 const std::vector<std::int32_t>* pSpeMaterials, bool bNpcShop);
    static std::shared_ptr<CCharItem> CreateItem_TuJian(std::int32_t nItemID, std::int32_t nCount,
                                                        std::int32_t nQuality);
    static std::shared_ptr<CCharItem> CreateItem(const CCharItem* pSource);
    // For a non-suit item nothing is cleared, whatever bReset says.
    static void SetBasePro(CCharItem* pItem, bool bReset);
    static void UpdateItemPrice(CCharItem* pItem);
    static void SetItemQuality(CCharItem* pItem, std::int32_t nQuality, bool bUpdatePrice);
    static void InitHole(CCharItem* pItem);

    // ---- sort orders (LogicCommonItemSorts.cpp, LogicCommonPetSorts.cpp,
    // LogicCommonCodexSorts.cpp): negative when the left comes first; 0 for
    // null elements or a missing row. The lists sort through
    // stage::ListSort, which such comparisons cannot walk out of bounds, and
    // are handed back as a sorted copy.
    using ItemList = std::vector<std::shared_ptr<CCharItem>>;
    using ItemPairList = std::vector<std::shared_ptr<const CItemPair>>;
    static int ComItem(const std::shared_ptr<CCharItem>& left, const std::shared_ptr<CCharItem>& right);
    static int ComItemPair(const std::shared_ptr<const CItemPair>& left, const std::shared_ptr<const CItemPair>& right);
    static int ComGemPair(const std::shared_ptr<const CItemPair>&, const std::shared_ptr<const CItemPair>&) { return 0; }
    static void SortItem(ItemList& list);
    // Keeps items of quality >= nMinQuality; always hands back the filtered copy.
    static void SortSkillItem(ItemList& list, std::int32_t nMinQuality);
    static void SortItemPair(ItemPairList& list);
    static void SortGem(ItemPairList& list);
    // Nothing when neither is equipment; then equipment and suit items first.
    static int ComXiangQianItem(const std::shared_ptr<CCharItem>& left, const std::shared_ptr<CCharItem>& right);
    static void SortXiangQianItem(ItemList& list);
    // Materials grouped by their material level of the life skill, levels 1
    // up to the skill's highest, each group in list order; without a
    // material row a material is of level 1.
    static void SortMatItem(ItemList& list, std::int32_t nLiveSkillType);

    // The skill-secret screens' comparisons.
    static int SortSecretPair(const CSkillSecretPair& left, const CSkillSecretPair& right);
    static int SortSecret(const CSecretActiveInfo& left, const CSecretActiveInfo& right);
    static int SortSkillSecret(const CSkillSecret& left, const CSkillSecret& right);
    // By the quest rows: quest type asc, then life-skill quests first.
    static int ComQuest(const std::shared_ptr<CQuestInfo>& left, const std::shared_ptr<CQuestInfo>& right);
    static void SortQuest(std::vector<std::shared_ptr<CQuestInfo>>& list);

    // Higher quality first, then higher level, then higher pet id.
    static int ComPet(const std::shared_ptr<CPetInfoEx>& left, const std::shared_ptr<CPetInfoEx>& right);
    static void SortPet(std::vector<std::shared_ptr<CPetInfoEx>>& list);

    // ---- generated maps, layout and tables (LogicCommonMap.cpp)
    // Finds the fog-of-war camera and plane under the generator object once;
    // the camera shows with bShow, the plane with bExploreMap.
    void ShowAutoGenMapFogOfWar(bool bShow, bool bExploreMap);
    // Frames the fog-of-war camera over the generated map; skipped without
    // a scene, the camera or the main light.
    void CreateAutoGenerateMapTex();
    // The camera's centre over the square around Layer0's bounds, which
    // the hub's scene-fitting record (CAdjustSceneInfo::Current) takes; the
    // sizes become that square's side. Null without Layer0 (the sizes then
    // stay).
    std::optional<stage::Vector3> GetCamAdjusPosition(stage::SceneNode& camera, float& fWidth, float& fHeight);
    static void CaptureBigMiniMap(stage::SceneNode& camera, float fWidth, float fHeight, const stage::Vector3& pos);
    // The server's map key, to its owner (LogicCommonRows.mapKey).
    static void CheckMapKey(std::int32_t nMapID, std::int64_t lMapKey, bool bReset);
    void SetBtnCheckPos(const stage::Vector3& centre, const stage::Vector2& size, stage::SceneNode* pRef);
    bool IsNeedCheckBtnPos() const { return m_bNeedCheckBtnPos; }
    // Moves the button beside the check area, on x or on y; nothing without
    // the button, the reference object, the button's box collider or the
    // main UI camera. bOnlyLeft has no effect.
    void UpdatePlatShowPosX(stage::SceneNode* pButton, bool bTopRight);
    void UpdatePlatShowPosY(stage::SceneNode* pButton, bool bTopRight, bool bOnlyLeft);
    // Clears the table of that name and refreshes the screens.
    static void ClearTableByName(std::string_view strName);
    // The terrain layer's (or marked area's) name under the position in the
    // current scene, with the area's object, bound building and control
    // type. The outputs start as none, 0 and UnSet and keep those where
    // nothing is found; "" without a current scene.
    static std::string GetAreaName(const stage::Vector3& pos, stage::SceneNode*& go, std::int32_t& nBuildID,
                                   AreaSearch::ColliderType& eControlType);

    // ---- skill values, skill texts and secret checks
    // (LogicCommonSkillValues.cpp). Pure arithmetic on the tables and the
    // records, in single precision as the fights the server checks compute
    // it; an integer part is taken toward zero (NaN and values out of range
    // give int.MinValue, as the runtime's cast does) and integer sums and
    // products wrap in 32 bits. nNext adds 1 to the level to show the next
    // one.
    // Level to strengthen factor, walked in its order.
    using StrengthenTable = stage::OrderedMap<std::int32_t, float>;
    // Property index to value (a skill's tricks, its special attributes).
    using ProValueTable = stage::OrderedMap<std::int32_t, std::int32_t>;
    // The skill attack at the level, times the factor of the last strengthen
    // entry whose level is not above it (none without a table).
    static std::int32_t GetExtraAtt(std::int32_t nLv, std::int32_t nExtraAtt, float fMod, std::int32_t nNext,
                                    const StrengthenTable* pStrengthen);
    // The skill damage with the skill-attack row (2) of the char-modulus
    // table; the extra damage itself without that row.
    static std::int32_t GetExtraDam(std::int32_t nLv, std::int32_t nExtraDam, float fMod, std::int32_t nNext);
    // The base damage at level 1 or below, or with a modifier of 0 or less.
    static std::int32_t GetExtraDam_New(std::int32_t nLv, std::int32_t nBaseDam, float fMod);
    // The base modifier plus one level-up step per ten levels past the
    // first, plus the secret's added power at its level when above 0.
    static float GetSkillDamPer(std::int32_t nLv, float fBaseMod, float fLvUpMod, std::int32_t nSecretID,
                                std::int32_t nSecretLv);
    static std::int32_t GetExtraValue(std::int32_t nLv, std::int32_t nValue, std::int32_t nNext);
    // A property a skill adds: the growth formula with the star row of
    // (skill, quality, star) of the level-up table, then the tricks' and the
    // special attributes' values of the property. 0 without the skill.
    static std::int32_t GetExtraAddPro(const CCharSkill* pSkill, std::int32_t nProIndex, std::int32_t nProValue,
                                       std::int32_t nNext, const ProValueTable* pTricks,
                                       const ProValueTable* pSpeAttrs, std::int32_t nQuality, float fMod,
                                       std::int32_t nStar);
    // The tricks' value of a property type, and that value per thousand; 0
    // without the table or the type.
    static std::int32_t GetTrickValueByType(std::int32_t nType, const ProValueTable* pTricks);
    static float GetTrickPerValueByType(std::int32_t nType, const ProValueTable* pTricks);
    // The movement speed of a hero: the base (less the movement secret's
    // decrease, not below its minimum) over 1 + the percent (not below 0) +
    // a / (a + 3000) with a = value^0.8. The base alone for a value below 1.
    static float GetHeroSpeed(float fBaseSpeed, std::int32_t nSpeedValue, float fSpeedPer, std::int32_t nSecretID,
                              std::int32_t nSecretLv);

    // The number mappings: a percent property to its flat property, a
    // table's unique-skill act and special-attribute types to the fight's
    // kinds, and a tool and a life-skill kind to their numbers (0 for any
    // other kind).
    static std::int32_t GetProIndexByPerIndex(std::int32_t nPerIndex);
    static eJueJiActType GetJueJiActType(std::int32_t nTableType);
    static eSkillSpeAttrType GetSpeAttrType(std::int32_t nTableType);
    static std::int32_t GetSkillToolType(std::int32_t nKind);
    static std::int32_t GetLiveSkillType(std::int32_t nKind);

    // The action-chain texts of an outer skill: its first and next actions'
    // number words; "" for another kind or a missing word.
    static std::string GetSkillActString(const CSkillPair* pSkill);
    static std::string GetSkillActStartString(const CSkillPair* pSkill);
    static std::string GetSkillActEndString(const CSkillPair* pSkill);

    // ---- fight starts (LogicCommonFights.cpp)
    // The end of a pending speedy fight: the operation index and the result.
    // Each is the starting screen's own function, named where it starts the
    // fight; it captures nothing and finds its screen itself, so it never
    // outlives what it answers.
    using CALLFightOver = void (*)(std::int32_t nOPIndex, bool bWin);
    // What the starter of a speedy fight undoes once it is cleared: after its
    // end, or when the player drops it.
    using CALLCleared = void (*)();
    // The arena, solo-arena and cart fights' map.
    static constexpr std::int32_t kArenaFightMapID = 2;
    // The record of a speedy fight (the formation screen starts it:
    // HeroBattleLogic::SpeedyFight): keeps an earlier callback or clearing
    // when none is given.
    void RecordSpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                           CALLFightOver call, CALLCleared cleared);
    // The pending speedy fight's map fight, a tower fight while the tower's
    // fight is pending (the transition GameTransitions.startSpeedFight).
    void StartSpeedFight();
    bool IsSpeedFight() const { return m_pCall != nullptr; }
    // The end of every fight: the pending callback fires with the stored
    // index, then the speedy fight is cleared.
    void FightCallBack(bool bWin);
    void ClearSpeedFight();
    std::int32_t LastOPIndex() const { return m_nLastOPIndex; }
    std::int32_t SpeedyMonster() const { return m_nSpeedyMonster; }
    std::int32_t SpeedyDifficulty() const { return m_nDifficulty; }
    void SoloArenaFight(std::int32_t nSoloID);
    // Enters a fight map from where the role stands now (the state
    // machine's transition GameTransitions.enterFight).
    static void EnterFight(std::int32_t nFightMapID);

    std::uint32_t CurBGSoundHandler() const { return m_curBGSoundHandler; }
    float TimeIntelVal() const { return m_fTimeIntelVal; }
    bool NeedPlay() const { return m_bNeedPlay; }

private:
    CALLFightOver m_pCall = nullptr;
    CALLCleared m_pCleared = nullptr;
    std::int32_t m_nDifficulty = 0;
    std::int32_t m_nLastOPIndex = -1;
    std::int32_t m_nSpeedyMonster = 0;
    std::uint32_t m_curBGSoundHandler = 0xFFFFFFFFu;
    float m_fTimeIntelVal = 0.0f;
    bool m_bNeedPlay = false;
    int m_eLastType = 0;
    bool m_bNeedShowDownloadFailed = false;
    bool m_bIsMainCityAdventure = false;
    ServerControlText::VersionMap m_dicVersionByServerContorl;
    stage::NodeRef m_FogOfWarCamera_AutoGenMap;
    stage::NodeRef m_FogOfWarPlane_AutoGenMap;
    stage::Vector3 m_vecCheckBtnPos{0.0f, 0.0f, 0.0f};
    stage::Vector2 m_vecCheckSize{0.0f, 0.0f};
    bool m_bNeedCheckBtnPos = false;
    stage::NodeRef m_checkObj;
    stage::NodeRef tempObjX;
    stage::NodeRef tempObjY;

    // One axis (0 x, 1 y) of UpdatePlatShowPosX and Y, with its helper object.
    bool UpdatePlatShowPos(stage::SceneNode* pButton, bool bTopRight, int nAxis, stage::NodeRef& helper);
    SAdsBuffData m_sAdsBuffData;
};
