#pragma once
// The floating numbers and sprites over creatures: a scene component that
// owns one following display per creature (m_dicAllHUD), the fixed-position
// displays of numbers shown at the same time (m_dicAllHUDEx) and a pool of
// floating-text objects. It turns a fight result into a number style (lead
// sprite, digit prefix, enlargement) and hands the sprite names to the
// creature's display. It registers itself as the singleton when created;
// callers that may run without one test getSingleton for null.
//
// Displays under the manager are kept, switched off, when their creature
// goes, and made ahead at start (m_nHUDEffectCount, each with its number
// panel and a few digit widgets), so that a creature's first number takes
// a kept display instead of new objects; a kept display shows exactly what
// a new one would. The kept ones go with the manager.
//
// Nothing is reported: a missing manager, configuration, atlas, sprite,
// creature or display shows nothing.
//
// Settings: m_defaultConfig, m_LevelupTextConfig, m_FightAttackConfig (paths
// of nodes with a UIHUDConfig), m_HUDTextPrefab, m_HUDParent (node paths),
// m_nHUDTextCount, m_nTextCount, m_nHUDEffectCount, m_fUIScale.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/ui/FloatingText.h"
#include "Tervalo/Creatures/HUD/HUDEnums.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/Creatures/HUD/UIHUDEffect.h"

struct CAttTargetResult;

class GameHUDMgr : public stage::CopyableComponent<GameHUDMgr> {
public:
    // The layer of the displays of AddSpriteNumber.
    static constexpr int eLayer_UITIPS = 26;

    struct HUDTextData {
        std::uint64_t m_uCreatureID = 0;  // 0: free
        stage::ComponentRef<stage::FloatingText> m_HUDText;
        stage::ComponentRef<UIHUDEffect> m_Effect;
        // Frees the object: uid 0, object name "0", its display's target 0.
        void clear();
    };

    // The registered manager; null when no scene holds one.
    static GameHUDMgr* getSingleton();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnAppQuit() override;
    // Wakes the displays waiting for a creature once a creature table moved
    // from what they last saw (CreatureWorld::TablesEpoch); out of the late
    // frame while none waits.
    void OnLateFrame() override;
    void AwaitCreature(UIHUDEffect& hud, std::uint64_t tablesEpoch);

    // ---- fight numbers
    // A number over the creature on its following display. The attacker and
    // the colour are not used.
    virtual void ShowFightNumber(std::uint64_t uId, std::uint64_t uAttackerId, FightNumberType eType,
                                 std::int32_t nNumber, const stage::Colour& colour);
    // A number on a fixed-position display, placed by the nine positions
    // when the height is not 0 (AddSpriteNumberEx with the style's sprites).
    virtual void ShowFightNumberEx(std::uint64_t uId, std::uint64_t uAttackerId, const std::string& strTitle,
                                   FightNumberType eType, std::int32_t nNumber, const stage::Vector3& pos,
                                   float fHeight);
    static FightNumberType GetFightNumberType(const CAttTargetResult& result);
    // From the skill-state bits: crit (16), else miss (2), else a normal attack.
    static FightNumberType GetFightNumberType(std::int32_t nSkillState);

    // ---- other entries
    void DeleteHUDEffect(std::uint64_t uId);
    void ShowFightEffectSprite(std::uint64_t uId, eFightEffectType eType);
    void ShowLevelupSprite(std::uint64_t uId);
    void AddSpriteHUDEffect(std::uint64_t uId, const std::string& strSprite, float fStay, const UIHUDConfig* config);
    void AddTextHUD(std::uint64_t uId, std::uint64_t uAttackId, const std::string& strText, const stage::Colour& colour);
    // The number on the creature's display in m_dicAllHUD, which stays at the
    // world position with the height added to its local y.
    void AddSpriteNumber(std::uint64_t uId, const std::string& strLead, const std::string& strPrefix,
                         std::int32_t nNumber, float fStay, bool bEnlarge, const stage::Vector3& pos, float fHeight);
    // The title (when given), the lead (when given), the sign sprite and the
    // digits of a number of 1 or more, on the creature's first fixed-position
    // display that shows nothing (a new one when all are busy), moved to the
    // world position and placed by the nine positions when the height is not 0.
    void AddSpriteNumberEx(std::uint64_t uId, const std::string& strTitle, const std::string& strLead,
                           const std::string& strPrefix, std::int32_t nNumber, float fStay, bool bEnlarge,
                           const stage::Vector3& pos, float fHeight);

    // ---- the lookups of the number styles
    static const std::string& _GetFightOperationStr(FightNumberType eType);
    static const std::string& _GetFightNumberPrefix(FightNumberType eType);
    static bool _GetIsCritAttack(FightNumberType eType);
    static std::string GetNumberSymbol(const std::string& strPrefix) { return strPrefix + "_symbol"; }
    // Column and row of the count's place among the nine positions.
    static void GetNinePos(std::int32_t& nColumn, std::int32_t& nRow, std::int32_t nCount);
    // The offset of that place: (column × 80 − 80, row × 40 − 40).
    static stage::Vector3 RandHUDPos(std::int32_t nCount);
    // The lead sprite (when given), then a digit sprite per decimal digit of
    // a number of 1 or more, written over the list's first entries, reusing
    // their texts; the count of names.
    static std::size_t FillNumberSprites(std::vector<std::string>& names, const std::string& strLead,
                                         const std::string& strPrefix, std::int32_t nNumber);
    // The same led by the title (when given), and with the sign sprite
    // before the digits when asked: the names of a fixed-position number.
    static std::size_t FillNumberSprites(std::vector<std::string>& names, const std::string& strTitle,
                                         const std::string& strLead, const std::string& strPrefix,
                                         std::int32_t nNumber, bool bSymbol);

    // ---- displays
    UIHUDEffect* FindHUD(std::uint64_t uId) const;
    const std::vector<stage::ComponentRef<UIHUDEffect>>* FindHUDEx(std::uint64_t uId) const;
    const std::vector<HUDTextData>& HUDTexts() const { return m_dicAllHUDText; }

    float m_Fomat = 0.0f;
    float newFomat = 0.0f;
    stage::ComponentRef<UIHUDConfig> m_defaultConfig;
    stage::ComponentRef<UIHUDConfig> m_LevelupTextConfig;
    stage::ComponentRef<UIHUDConfig> m_FightAttackConfig;
    stage::NodeRef m_HUDTextPrefab;
    stage::NodeRef m_HUDParent;
    std::int32_t m_nHUDTextCount = 8;
    std::int32_t m_nTextCount = 2;
    // Displays made ahead at start.
    std::int32_t m_nHUDEffectCount = 12;
    float m_fUIScale = 0.05f;

    // The kept displays waiting for a creature.
    std::size_t SpareHUDCount() const { return m_spareHUD.size(); }

private:
    struct Awaiting {
        stage::ComponentRef<UIHUDEffect> hud;
        std::uint64_t epoch = 0;
    };
    // A copy of the manager starts with no display of its own waiting.
    struct AwaitingList {
        std::vector<Awaiting> list;
        // The epoch every one of them saw; 0 (never an epoch) when they differ.
        std::uint64_t seen = 0;
        AwaitingList() = default;
        AwaitingList(const AwaitingList&) {}
        AwaitingList& operator=(const AwaitingList&) {
            list.clear();
            seen = 0;
            return *this;
        }
    };
    AwaitingList m_awaiting;
    void WakeAwaiting(std::uint64_t epoch);
    // The creature's following display, made when missing.
    UIHUDEffect* FollowingHUD(std::uint64_t uId);
    // A display object named after the uid at the position (step 6 of the
    // placement rules); following displays keep following the creature.
    UIHUDEffect* CreateHUDEffect(std::uint64_t uId, const stage::Vector3& pos, bool bFollow, int layer);
    void UpdateHUDEffectPosEx(UIHUDEffect& hud, std::uint64_t uId, float fHeight, std::int32_t nCount);
    HUDTextData* MakeHUDText();
    void DestroyHUD(UIHUDEffect* hud);
    // A display switched off and kept for the next creature, or destroyed
    // when it is not under the manager or enough are kept.
    void ReleaseHUD(UIHUDEffect* hud);
    UIHUDEffect* TakeSpareHUD();
    void SetFollowing(std::uint64_t uId, UIHUDEffect* hud);
    // The creature's fixed-position displays, an empty list when it has none.
    std::vector<stage::ComponentRef<UIHUDEffect>>& FixedHUDs(std::uint64_t uId);

    using Following = std::pair<std::uint64_t, stage::ComponentRef<UIHUDEffect>>;
    // By uid, in order.
    std::vector<Following> m_dicAllHUD;
    std::vector<stage::ComponentRef<UIHUDEffect>> m_spareHUD;
    // By uid, in order; the lists of creatures gone keep their room.
    std::vector<std::pair<std::uint64_t, std::vector<stage::ComponentRef<UIHUDEffect>>>> m_dicAllHUDEx;
    std::vector<std::vector<stage::ComponentRef<UIHUDEffect>>> m_spareLists;
    std::vector<HUDTextData> m_dicAllHUDText;
    // The sprite names of the last number: a blow writes over them.
    std::vector<std::string> m_numberNames;

    static inline GameHUDMgr* s_instance = nullptr;
};
