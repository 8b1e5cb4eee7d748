#pragma once
// The hero-development requests and replies. Every change the player makes
// to one hero on the hero screens goes out as one request; most share one
// pending operation (m_eCurOpeType) under the shared request lock, which
// disables that operation's button on the detail screen until the reply
// releases it (or the lock drops by itself after 2 s). The replies, and the
// server's pushes of heroes added, ageing, hunger, injury, meridians,
// geniuses and points, change the roster's heroes, mostly through HeroData.
//
// Lock rules of the requests: P takes the pending operation (nothing is
// sent while the lock is held); P/t the same, the lock taken only without
// the time-out flag; L sets the lock without an operation; the rest take
// none. One object, made by Instance() on first use; main thread only.

#include <array>
#include <cstdint>
#include <vector>

class MsgBase;
class MSG_S_C_AckAddHero;
class MSG_S_C_AckAddHeroPoint;
class MSG_S_C_AckChangeHeroState;
class MSG_S_C_AckDeleteHero;
class MSG_S_C_AckHeroTuPoSpeed;
class MSG_S_C_AckHeroUpgrade;
class MSG_S_C_AckLevelUpSkill;
class MSG_S_C_AckResetHeroPoint;
class MSG_S_C_AckSetHeroCurSkill;
class MSG_S_C_AckTryAddXueWei;
class MSG_S_C_AckTrySetCurXueWei;
class Msg_S_C_AckActiveGenius;
class Msg_S_C_AckAddGrowPoint;
class Msg_S_C_AckCover;
class Msg_S_C_AckCoverEnd;
class Msg_S_C_AckLearnJingMai;
class Msg_S_C_AckResetGenius;
class Msg_S_C_Ack_ActiveJingMai;
class Msg_S_C_Ack_EventSpeItemMake;
class Msg_S_C_Ack_HeroLock;
class Msg_S_C_Ack_SkillLvUpStar;
class Msg_S_C_Ack_SkillQualityLvUp;
class Msg_S_C_Ack_TuPoSkillOver;
class Msg_S_C_Ack_TuPoSkillStart;
class Msg_S_C_SendHeroAge;
class Msg_S_C_SendHeroHungry;
class Msg_S_C_SendHeroInjury;
class Msg_S_C_SendPoint;

enum eOpeHeroType : std::int32_t {
    eOpe_DeleteHero = 0,
    eOpe_UpgradeHero = 1,
    eOpe_AddHeroPoint = 2,
    eOpe_ResetHeroPoint = 3,
    eOpe_SetCurXueWei = 4,
    eOpe_TryAddXueWei = 5,
    eOpe_LevelUpSkill = 6,
    eOpe_SetHeroCurSkill = 7,
    eOpe_TuPo = 8,
    eOpe_AddGrowPoint = 9,
    eOpe_ResetGenius = 10,
    eOpe_Cover = 11,
    eOpe_CancelHeroCurSkill = 12,
    eOpe_LvUpSkillStar = 13,
    eOpe_Max = 14,
};

class HeroNet {
public:
    static constexpr std::size_t kStarMats = 4;
    static constexpr std::size_t kQualityMats = 10;
    static constexpr std::size_t kCustomMats = 3;

    static HeroNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its 28 replies into the router (start-up).
    static void Install();

    eOpeHeroType CurOpeType() const { return m_eCurOpeType; }
    void CurOpeType(eOpeHeroType e) { m_eCurOpeType = e; }
    // The shared lock, and the detail screen's button of the current kind.
    void SetOpeTypeLock(bool bLock);

    // ---- requests; the bool ones answer whether the message was queued
    void ReqHeroLock(std::int64_t lOnlyID);
    bool ReqDeleteHero(std::int64_t lOnlyID);
    bool ReqHeroUpgrade(std::int64_t lOnlyID, const std::vector<std::int64_t>& lstDelHero);
    bool ReqAddHeroPoint(std::int64_t lOnlyID, const std::array<std::int32_t, 9>& vBaseAttr);
    bool ReqResetHeroPoint(std::int64_t lOnlyID);
    bool ReqTrySetCurXueWei(std::int64_t lOnlyID, std::int32_t nXueWeiID, std::int32_t nJingMaiID);
    bool ReqTryAddCurXueWei(std::int64_t lOnlyID, bool bTimeOut);
    bool ReqLevelUpSkill(std::int64_t lOnlyID, std::int64_t nSkillID);
    bool ReqSetHeroCurSkill(std::int64_t lOnlyID, std::int64_t nSkillID, bool bCancel);
    bool ReqChangeHeroState(std::int64_t lOnlyID, std::int32_t eState);
    bool ReqTuPoSkill(std::int64_t lOnlyID, std::int64_t nSkill, const std::vector<std::int64_t>& lstMatID);
    void ReqTuPoSkillOver(std::int64_t lOnlyID, std::int64_t nSkill);
    bool ReqAddGrowUp(std::int64_t lHeroOnlyID, std::int32_t nType, std::int32_t nItemID, bool bGrow);
    bool ReqResetGenius(std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& lstLockID);
    bool ReqCover(std::int64_t lHeroOnlyID, std::int32_t nJingMaiID);
    bool ReqCoverEnd(std::int64_t lOnlyID, std::int32_t nJingMaiID, bool bTimeOut);
    void ReqRestoreInjury(std::int64_t lHeroOnlyID, std::int32_t nItemID);
    void ReqLearnJingMai(std::int64_t lHeroOnlyID, std::int32_t nItemID);
    void ReqHeroTuPoSpeed(std::int64_t lHeroOnlyID, std::int64_t nSkillID, std::int32_t nItemID);
    // HeroData's three custom-skill materials (each above 0) and selected hero.
    bool ReqStartCustomSkill();
    void ReqSkillLvUpStar(std::int64_t lHeroOnlyID, std::int64_t lSkillID, const std::vector<std::int64_t>& lstSkillMat);
    void ReqSkillQualityLvUp(const std::vector<std::int64_t>& lstSkillMat);
    bool ReqEventSpeItemMake(std::int32_t nMakeItemID, const std::vector<std::int64_t>& lstItemOnlyID);

    // A list cut or padded with zeros to `slots` entries.
    static std::vector<std::int64_t> FixedSlots(const std::vector<std::int64_t>& list, std::size_t slots);

    // ---- replies: true whatever the handler did. A dismissal's answer
    // deletes only the hero the waiting request named, never the main hero:
    // any other is refused and logged.
    bool ProcessMsg(MSG_S_C_AckDeleteHero& msg);
    bool ProcessMsg(MSG_S_C_AckHeroUpgrade& msg);
    bool ProcessMsg(MSG_S_C_AckAddHeroPoint& msg);
    bool ProcessMsg(MSG_S_C_AckResetHeroPoint& msg);
    bool ProcessMsg(MSG_S_C_AckTrySetCurXueWei& msg);
    bool ProcessMsg(MSG_S_C_AckTryAddXueWei& msg);
    bool ProcessMsg(MSG_S_C_AckLevelUpSkill& msg);
    bool ProcessMsg(MSG_S_C_AckSetHeroCurSkill& msg);
    bool ProcessMsg(MSG_S_C_AckChangeHeroState& msg);
    bool ProcessMsg(MSG_S_C_AckAddHero& msg);
    bool ProcessMsg(Msg_S_C_SendHeroAge& msg);
    bool ProcessMsg(Msg_S_C_SendHeroHungry& msg);
    bool ProcessMsg(Msg_S_C_SendHeroInjury& msg);
    bool ProcessMsg(Msg_S_C_Ack_ActiveJingMai& msg);
    bool ProcessMsg(Msg_S_C_Ack_TuPoSkillStart& msg);
    bool ProcessMsg(Msg_S_C_Ack_TuPoSkillOver& msg);
    bool ProcessMsg(Msg_S_C_AckAddGrowPoint& msg);
    bool ProcessMsg(Msg_S_C_AckActiveGenius& msg);
    bool ProcessMsg(Msg_S_C_AckResetGenius& msg);
    bool ProcessMsg(Msg_S_C_SendPoint& msg);
    bool ProcessMsg(Msg_S_C_AckCover& msg);
    bool ProcessMsg(Msg_S_C_AckCoverEnd& msg);
    bool ProcessMsg(Msg_S_C_AckLearnJingMai& msg);
    bool ProcessMsg(MSG_S_C_AckHeroTuPoSpeed& msg);
    bool ProcessMsg(Msg_S_C_Ack_SkillLvUpStar& msg);
    bool ProcessMsg(Msg_S_C_Ack_HeroLock& msg);
    bool ProcessMsg(Msg_S_C_Ack_SkillQualityLvUp& msg);
    bool ProcessMsg(Msg_S_C_Ack_EventSpeItemMake& msg);

private:
    // P: false (nothing to send) while the lock is held, else the kind is
    // stored and the lock taken. P/t: the kind stored, the lock taken only
    // when `bTake`.
    bool TakeOperation(eOpeHeroType eType);
    bool TakeOperation(eOpeHeroType eType, bool bTake);

    eOpeHeroType m_eCurOpeType = eOpe_Max;
    // The hero the dismissal that waits for its answer names; 0 for none.
    std::int64_t m_lDeleteHeroOnlyID = 0;
};
