#pragma once
// Everything that is fought: a map monster standing on a map point of an
// exploration map (it starts the fight when the main role comes close), a
// fighter on a battle field (the player's hero characters included) and an
// arena fighter built from an arena record. Each one is registered in
// GameMonsterMgr, which creates, updates and removes it.
//
// Set-up writes model, body scale and names into the creature's own copy of
// its monster row, never into the shared row.

#include <cstdint>
#include <vector>
#include <memory>
#include <string>

#include "Fight/CSeeDamgeCompare.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/CBiology.h"
#include "TervaloUtil/Tables/enumPartId.h"

class CFightingLV2;
class CHero;
class CMainRole;
class GameMonsterMgr;
class CMapPointPair;
class CMonsterPair;
class CQuestPair;
class CTaskPair;
class SArenaHeroInfo;

class CMonster : public CBiology {
public:
    // A damage result waiting to be shown, under its time and attacker.
    struct CSeeDameInfo {
        CSeeDamgeCompare sKey;
        DamageResultPtr sValue;
    };

private:
    // ---- what a standing monster's own frame reads of its fields
    // The approach check's kept position, the dead test's HP, the play speed,
    // the walk back and the damage results' bounds sit together on one cache
    // line, first, so that a visit after the frame's sleep brings back one
    // line of them, not four.
    struct KeptApproachPos {
        const DynamicEntity* model = nullptr;
        std::uint64_t node = 0;  // the model's node by creation index, unique to a node
        std::uint64_t at = 0;
    };
    alignas(64) KeptApproachPos m_keptApproach;
    stage::Vector3 m_keptApproachPos{0.0f, 0.0f, 0.0f};

public:
    std::int32_t m_nHP = 0;
    float m_fFastPlaySpeed = 0.0f;
    bool m_bStartEndAttack = false;
    std::vector<CSeeDameInfo> m_lstSeeDam;
    // ---- end of what a standing monster's own frame reads

    // The layer of a loaded monster model.
    static constexpr std::int32_t kModelLayer = 15;
    // Where a new plate waits until its first placement.
    static constexpr float kPlateParking = 3000.0f;
    // The navigation agent's radius in battle.
    static constexpr float kBattleAgentRadius = 0.2f;
    // The trigger radius when the configured one is below 1.
    static constexpr float kDefaultTriggerRadius = 2.0f;
    // How long a readied fight keeps other monsters from starting one (ms).
    static constexpr std::int64_t kReadyFightMs = 3000;
    // Level gaps beyond which the name takes the hard or the easy colour.
    static constexpr std::int32_t kLevelGap = 10;

    CMonster(tEntity_Class classId, tEntity_Class childId, std::uint64_t uId, bool bInBattle);

    // A cart or a tournament fight: both replay a record against the player.
    static bool IsArenaFight();
    // The roster's hero of this id; none for an id the roster does not hold.
    static std::shared_ptr<CHero> RosterHero(std::int64_t heroId);
    // The item id of the hero's worn weapon; 0 for none.
    static std::int32_t WeaponItemID(const CHero& hero);
    // The recorded fight's next attack is by the attacker's position on the
    // target's: the attacker stays where it is (an arena or a seeded fight).
    static bool AttacksAgain(std::int32_t nAttackerPos, std::int32_t nTargetPos);

    // ---- overrides, in slot order
    bool IsNative() override { return true; }
    float CalcTimePerTile() override { return 0.012f; }
    // Also counts the step from the last grid cell to its recorded end point.
    float SyncTotalTime(float fTimePerTile, const SearchNode*& last) override;
    bool InitConfigureAndChangeModel() override;
    // A boss gets no plate.
    void _InitNameModule() override;
    bool IsDied() override { return GetHp() < 1; }
    void SetMaxHp(std::int32_t nHp) override;
    std::int32_t GetHp() override { return m_nHP; }
    // At most the maximum; nothing before the fight values exist.
    void SetHp(std::int32_t nHp) override;
    std::int32_t GetMaxHp() override { return m_nMaxHP; }
    std::int32_t GetMp() override { return 0; }
    void SetName() override;
    void SetNameColor(const std::string& strColor) override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    float GetHeadNameHeight() override { return fInteractiveHeight; }
    void SetHide(bool bNeedHide, bool bNative) override;
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t nStage) override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    void ShowName(bool bShow) override;
    void ShowLive(bool bShow) override;
    void ShowHeadTopInfo(bool bShow) override;
    void Update(float fTime, float fDeltaTime) override;
    // Nothing while attacking.
    void DoStrike(const Ptr& striker, StrikeType type) override;
    void DoDodge() override;
    // Every frame asks; only a monster with results waiting has anything to
    // do, so the empty test comes before the work's set-up.
    void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) override {
        if (!m_lstSeeDam.empty()) ShowSeenDamage(fTime, bCheckTime, bDirectFast);
    }
    bool FastSecondAttack() override { return m_fFastPlaySpeed > 1.0f; }
    // The creature's own first lines and the monster's (PrefetchOwnLines).
    void PrefetchMonsterLines() const {
        PrefetchOwnLines();
        __builtin_prefetch(&m_keptApproach);
    }
    bool HasDoneSecondAttack() override { return m_bHasDoneSecondAttack; }
    void SetFastPlaySpeed(float fSpeed) override { m_fFastPlaySpeed = fSpeed; }
    void SetHasDoneSecondAttack(bool bDone) override { m_bHasDoneSecondAttack = bDone; }
    std::shared_ptr<CFormularData> GetFormularData() override { return m_formulardata; }
    CFormularData* FormularData() override { return m_formulardata.get(); }
    // In a fight: both creatures on the same side.
    bool IsInValidAttackTarget(const Ptr& target) override;
    void UpdateStatusIcon(const std::vector<std::int32_t>& statusIds, std::int32_t nStatusId) override;

    // ---- accessors
    const std::shared_ptr<CMonsterPair>& MonsterInfo() const { return m_MonsterInfo; }
    void MonsterInfo(std::shared_ptr<CMonsterPair> info) { m_MonsterInfo = std::move(info); }
    std::int32_t MonsterID() const { return m_nMonsterID; }
    void MonsterID(std::int32_t id) { m_nMonsterID = id; }
    std::int64_t HeroMonsterID() const { return m_lHeroMonsterID; }
    void HeroMonsterID(std::int64_t id) { m_lHeroMonsterID = id; }
    std::int32_t Position() const { return m_nPosition; }
    void Position(std::int32_t n) { m_nPosition = n; }
    const stage::Vector2& PhalanxPoint() const { return m_vecPhalanxPoint; }
    void PhalanxPoint(const stage::Vector2& v) { m_vecPhalanxPoint = v; }
    const stage::Vector2& BornPos() const { return m_VecBornPos; }
    void BornPos(const stage::Vector2& v) { m_VecBornPos = v; }
    const stage::Rotation& BornDir() const { return m_QuaBornRot; }
    void BornDir(const stage::Rotation& r) { m_QuaBornRot = r; }
    void SetBornPos(float x, float y) { m_VecBornPos = {x, y}; }
    void SetBornPos(const stage::Vector2& v) { m_VecBornPos = v; }
    std::int32_t PointIndex() const { return m_nPointIndex; }
    void PointIndex(std::int32_t n) { m_nPointIndex = n; }
    bool IsOldMapPoint() const { return m_bOldMapPoint; }
    void IsOldMapPoint(bool b) { m_bOldMapPoint = b; }
    std::uint32_t EffectOnlyID() const { return m_uEffectOnlyID; }
    void EffectOnlyID(std::uint32_t u) { m_uEffectOnlyID = u; }
    bool IsArenaStatus() const { return m_bArenaStatus; }
    void IsArenaStatus(bool b) { m_bArenaStatus = b; }
    std::int64_t PetOnlyID() const { return m_lPetOnlyID; }
    void PetOnlyID(std::int64_t id) { m_lPetOnlyID = id; }
    float FastPlaySpeed() const { return m_fFastPlaySpeed; }
    const std::shared_ptr<SArenaHeroInfo>& GetArenaHero() const { return m_pArenaHero; }
    bool IsArenaHero() const { return m_bArenaHero; }
    std::int32_t GetInitHP() const { return m_nInitHP; }
    void AddActCount() { ++m_nActIndex; }
    void ResetActCount() { m_nActIndex = 0; }
    std::int32_t GetActCount() const { return m_nActIndex; }
    std::int32_t TotalCount() const { return m_nTotalCount; }
    // A new count refreshes the plate and shows the name again.
    void TotalCount(std::int32_t n);

    // ---- sides and the hero behind a fighter
    bool IsRed();
    // The arena record's hero in tournaments and for the rival side of a
    // cart fight, else the player's hero of the fighter's hero identifier.
    std::shared_ptr<CHero> GetHero();
    std::int32_t GetWeaponType();
    std::string GetWeaponTypeAction(const std::string& strAction, bool bInBattle, bool bCombo);
    std::string GetSkillTypeAction(const std::string& strAction, bool bInBattle, bool bCombo);
    std::string GetArenaSkillTypeAction(const std::string& strAction, bool bInBattle, bool bCombo);
    // Before the model set-up: marks an arena hero unless bMonster and
    // builds its hero record from the arena record.
    void SetArenaHero(bool bMonster, const std::shared_ptr<SArenaHeroInfo>& record);
    // The combo suffix and transition value of the skill's row for the
    // weapon type; false without the row.
    static bool SkillCombo(std::int32_t nSkillId, std::int32_t nWeaponType, std::string& strSuffix,
                           std::int32_t& nTransValue);

    // ---- plate, colours and effects
    void ChangeHPSilder();
    void UpdateNameColor();
    void ChangeNameState();
    void ShowStatusEffect(std::int32_t nStatusId);
    void UpdateSpeWeaponEffect();

    // ---- the proximity trigger
    void CheckMainRoleDistance();
    // How near the main role comes before a map monster starts its fight:
    // the configured radius, or kDefaultTriggerRadius when that is below 1.
    static float TriggerRadius();
    // Whether a map monster's approach may start anything now (a game map,
    // no fight result awaited, a hero alive), and TriggerRadius when it may.
    static bool TriggerGate(float& fRadius);
    // The plot's completion: hands the fight to the game flow.
    void MapPointCallBack(const std::shared_ptr<const CTaskPair>& task, const std::shared_ptr<const CQuestPair>& quest);

    // ---- fighter actions
    // Starts the skill: the cast record, then the guide, or the battle
    // screen's show and the attack.
    void UseSkill(std::int64_t skillId, std::uint32_t uLevel, std::uint32_t uTrick, bool bStrike) override;
    void PushSkill(std::int64_t skillId, std::uint32_t uLevel);
    void ShowSpecialTrick(std::uint32_t uTrick) override;
    // The time line's next skill: a look-ahead, or (bAdvance) the skill of
    // the action the turn order accepted; 0 for none.
    std::int64_t GetNextSkillID(bool bAdvance);
    std::int64_t StartNextSkill() { return GetNextSkillID(true); }
    // The unique skill when the turn order accepts it against the target; 0 else.
    std::int64_t StartJueJiSkill(std::uint64_t uTargetId);
    void ClearAttIndex();
    // Clears the member's wait whatever the flag, and waits half a second.
    void SetWaitUseSkill(bool bWait);
    // Back to the born position: at once when there, else in the next frame.
    void MoveToBornPos(float fTime, float fDelay);
    void MoveToBornPosCallBack(CBiology* creature, bool bCalledBack);
    void MoveToPosCallBack(CBiology* /*creature*/, bool /*bCalledBack*/) {}
    // Back on the born position (unless it attacks the same target next),
    // the battle stance, and an armed fast second attack.
    void RestoreBattling(float fTime, float fDelay) override;
    // Queues a result to show; false for no result.
    bool AddDamageResult(const DamageResultPtr& result) override;
    DamageResultPtr GetFinalResult() override;
    // A fighter's lists and the hits' kept records are made when its model
    // is in the fight, so that its blows and their numbers allocate nothing.
    void PrepareFighter();
    // The HP a cart or tournament replay gives the fighter when it is hit next.
    void SetAttackHP(std::int32_t nHp) { m_nSetAttackHP = nHp; }
    void UpdateAttackHP();
    // When the game flow starts the fighter's attack command.
    void CheckPetFollowInBattle(float fTime, float fDeltaTime);
    void CheckPetStopMove();
    void CheckPetRestoreBattling();
    void SetPetDead();
    void OnDead() override;

    // ---- fighter set-up
    // The fight values from the arena record, the hero or the row copy
    // (the parts present are kept), then the only id, maximum and start HP.
    void SetUpFightValues();
    // The hero path: false, and the monster row serves, for a fighter that
    // is not red or whose hero, hero row or row copy is missing.
    bool CheckMonsterInfo();
    // The arena path, from the stored arena record; it stops at a missing row.
    void SetArenaHeroData();
    // The start HP: the maximum, or the level-2 HP for red and tournament
    // fighters.
    void CheckSetHP();
    // Adds level-2 values; with bUpdate the HP and its maximum follow.
    void AddFight(const CFightingLV2& lv2, bool bUpdate);
    // Once the model has loaded: the statuses the secrets grant at the start.
    void CheckFightStartSecretStatus();
    void CheckArenaFightStartSecretStatus();
    // The server fight's start statuses shown on the plate; false without any.
    bool CheckServerFightStartSecretStatus();

    // ---- fields
    static inline bool bChangedResIDForCOMCORE = false;
    float m_fTime = 0.0f;
    float m_fDelayTime = 0.0f;
    std::int32_t m_nTotalCount = 1;
    stage::Vector2 m_vecPhalanxPoint{0.0f, 0.0f};
    std::shared_ptr<CMonsterPair> m_MonsterInfo;
    std::shared_ptr<CFormularData> m_formulardata;
    std::vector<DamageResultPtr> m_lstKill;
    stage::Vector2 m_VecBornPos{0.0f, 0.0f};
    stage::Rotation m_QuaBornRot = stage::Rotation::Identity();
    std::int32_t m_nMonsterID = 0;
    bool m_bHasDoneSecondAttack = false;
    std::int64_t m_lHeroMonsterID = 0;
    std::int32_t m_nPointIndex = -1;
    bool m_bOldMapPoint = false;
    std::uint32_t m_uEffectOnlyID = 0;
    bool m_bArenaHero = false;
    std::shared_ptr<SArenaHeroInfo> m_pArenaHero;
    std::shared_ptr<CHero> m_pArenaHeroInfo;
    std::int32_t m_nPosition = 0;
    bool m_bArenaStatus = false;
    stage::OrderedMap<enumPartId, std::int32_t> m_dicEquip;
    std::int32_t m_nMaxHP = 0;
    float m_fSkillCDTime = 0.0f;
    float m_fMoveBornPos = 0.0f;
    float m_fMoveBornPosWaitTime = 0.0f;
    std::int32_t m_nActIndex = 0;
    std::int32_t m_nInitHP = 0;
    std::int64_t m_lPetOnlyID = 0;
    std::int32_t m_nSetAttackHP = 0;

private:
    // OnSeeDamage with results waiting.
    void ShowSeenDamage(float fTime, bool bCheckTime, bool bDirectFast);
    // The row id looked up: in the fight state an id above 10000 drops to
    // its remainder.
    std::int32_t RowIdToLookUp() const;
    // Step 5 of the model set-up: the fight values when there are none.
    void MakeFightValues();
    // The model of step 6, made when there is none.
    void CreateModel();

    // ---- the proximity trigger's own position
    // GetPos as the approach check reads it every frame, kept while the
    // model's node and every placement above it stand (Placement stamps):
    // a standing monster then reads one count instead of its tree.
    stage::Vector3 ApproachPos();
    // ApproachPos when the kept one does not hold: read afresh and kept.
    stage::Vector3 TakeApproachPos(const DynamicEntity* model);
    // The main role came within the radius: the battle animation and, for
    // the first monster while no fight is readied, the fight or its talk.
    // False when the check ends there, true when the ready-fight age follows.
    bool TakeApproach(GameMonsterMgr& mgr, CMainRole& main, const stage::Vector3& pos);

    // ---- fighter set-up
    // The monster-row path.
    void SetMonsterRowData();
    // A secret's fight-start status on the fighter itself; bHeroPro also
    // turns a hero-attribute status into secret bonuses.
    void ApplyStartSecretStatus(std::int32_t nSecretId, std::int32_t nSecretLv, bool bHeroPro);
};
