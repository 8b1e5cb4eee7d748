#pragma once
// The client's state of the daily tournament: the player's record and the
// champion of the last data reply, the red and blue teams of the last team
// reply ranked by prestige, the challenge list, the phase of the server's
// day, the opponent of a tournament fight being played and the champion's
// portrait. The game flow and the battle code ask IsTournFight and
// FightLimitTime during every fight; the hero screens ask HasThisHero.
//
// The three team lists share the reply's member objects. One object
// (Instance); main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/Records/STournDataServer.h"
#include "Tervalo/Records/STournMemberInfo.h"

struct STournCfg;
class CPhotoPlayer;

namespace stage {
class SceneNode;
}  // namespace stage

enum eTournTimeType : std::int32_t {
    eTournT_normal = 0,
    eTournT_Join = 1,
    eTournT_Ready = 2,
    eTournT_Start = 3,
    eTournT_End = 4,
    eTournT_max = 5,
};

class TournData {
public:
    using Member = std::shared_ptr<STournMemberInfo>;
    using MemberList = std::vector<Member>;

    static TournData& Instance();
    static void ResetInstance();  // tests only

    // The configuration the phase is computed from: the global one unless a
    // test gave another; null means there is none.
    const STournCfg* TournCfg() const;
    void UseTournCfg(const STournCfg* cfg) {
        m_pCfg = cfg;
        m_bOwnCfg = true;
    }

    // --- the phase of the server's day
    bool IsInTournJoinTime() const;
    bool IsInRedayTime() const;
    bool IsInTournTime() const;
    eTournTimeType GetTournTimeType() const;
    // True only when the phase changed; a change into Join empties the teams.
    bool CheckTimeType();
    eTournTimeType CurTournTimeType() const { return m_eCurTournTimeType; }

    // --- records of the replies
    // Replaced whole; null keeps the previous record.
    void SetMyData(std::shared_ptr<STournDataServer> data);
    const std::shared_ptr<STournDataServer>& MyData() const { return m_sMyData; }
    void SetTopOneData(std::shared_ptr<STournMemberInfo> topOne) { m_sTopOneData = std::move(topOne); }
    const std::shared_ptr<STournMemberInfo>& TopOneData() const { return m_sTopOneData; }
    // Null changes nothing.
    void SetTeamList(const std::vector<STournMemberInfo>* members);
    void ClearTeam();
    // Null empties the list.
    void SetChallList(const std::vector<STournMemberInfo>* members);
    static void SortTournMemberRank(MemberList& members);

    const MemberList& MemberLst() const { return m_lstMember; }
    const MemberList& RedLst() const { return m_lstRed; }
    const MemberList& BlueLst() const { return m_lstBlue; }
    const MemberList& ChallLst() const { return m_lstChall; }
    std::int32_t TopOneIndex() const { return m_nTopOneIndex; }
    // In the Join phase the data reply's champion; otherwise the team
    // member with the most prestige, none below 1.
    Member GetTopOneInfo() const;

    // --- the formation (the five slots of the player's record)
    bool HasThisHero(std::int64_t lOnlyID) const;
    // None without a player record; the filled slots in slot order.
    std::optional<std::vector<SArenaHeroInfo*>> GetFightHeroLst() const;
    bool IsFight(std::int64_t lOnlyID) const;
    SArenaHeroInfo* GetArenaHeroInfoByOnlyID(std::int64_t lOnlyID) const;
    void SetAllHeroPos(const std::vector<std::optional<SArenaHeroInfo>>* heroes);

    // --- fights
    bool IsTournFight() const;
    void SetTournTargetDBID(std::int64_t lDBID) { m_lTargetTournDBID = lDBID; }
    std::int64_t TournTargetDBID() const { return m_lTargetTournDBID; }
    void ClearTournFightData() { m_lTargetTournDBID = 0; }
    // The tournament fight's time limit in seconds: the configuration's, or
    // the default for none or one under a second.
    std::int32_t FightLimitTime() const;
    bool IsNeedShow() const { return m_bNeedShowTourn; }
    void IsNeedShow(bool bValue) { m_bNeedShowTourn = bValue; }

    // --- challenges (Start phase only)
    bool CanReqChallLst() const;
    Member GetChallTargetData(std::int64_t lDBID) const;

    // --- the champion's portrait
    void ShowHeroPhotoModel(stage::SceneNode* parent, stage::SceneNode* effectParent);
    void ResetPhotoModelAngle();
    const std::shared_ptr<CPhotoPlayer>& HeroPhoto() const { return m_pHeroPhoto; }

private:
    // The configured hour and minute on the server clock's date; none
    // without a configuration or for a time of day that does not exist.
    std::optional<stage::DateTime> OnToday(std::int32_t nHour, std::int32_t nMinute) const;
    std::vector<std::optional<SArenaHeroInfo>>* Slots() const;
    bool Joined() const;

    std::shared_ptr<STournDataServer> m_sMyData;
    std::shared_ptr<STournMemberInfo> m_sTopOneData;
    eTournTimeType m_eCurTournTimeType = eTournT_normal;
    MemberList m_lstMember;
    MemberList m_lstRed;
    MemberList m_lstBlue;
    std::int32_t m_nTopOneIndex = 0;
    std::int64_t m_lTargetTournDBID = 0;
    bool m_bNeedShowTourn = false;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
    MemberList m_lstChall;
    const STournCfg* m_pCfg = nullptr;
    bool m_bOwnCfg = false;
};
