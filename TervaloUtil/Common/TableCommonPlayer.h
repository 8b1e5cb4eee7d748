#pragma once
// The player's state as the shared table rules read it. The data model binds
// it at start-up; until then this base answers as for a player without a main
// hero, quests, items or maps.

#include <cstdint>
#include <optional>
#include <string>

class CQuestPair;

class TableCommonPlayer {
public:
    struct HeroLevelExp {
        std::int32_t m_nLevel = 0;
        std::int64_t m_nExp = 0;
    };

    virtual ~TableCommonPlayer() = default;

    // ---- the main hero ----
    virtual bool HasMainHero() const { return false; }
    virtual std::int32_t MainHeroLevel() const { return 0; }
    virtual std::int32_t MainHeroSects() const { return 0; }
    virtual std::int32_t MainHeroSectOffer() const { return 0; }
    virtual std::int32_t MainHeroSkillLevel(std::int32_t /*nSkillID*/) const { return 0; }
    virtual std::int32_t MainHeroFightLv1(std::int32_t /*nType*/) const { return 0; }
    virtual std::int32_t MainHeroAttribute(std::int32_t /*nType*/) const { return 0; }
    // A hero of the roster by only id; empty when there is none.
    virtual std::optional<HeroLevelExp> FindHero(std::int64_t /*nOnlyID*/) const { return std::nullopt; }

    // ---- the role ----
    virtual std::int32_t Prestige() const { return 0; }
    virtual std::string Name() const { return {}; }
    virtual std::int32_t Sex() const { return 0; }
    virtual std::int32_t EventID() const { return 0; }

    // ---- quests ----
    // The quest count: -1 done, 0 not taken, else the active quest's state.
    virtual std::int32_t QuestCount(std::int32_t /*nQuestID*/) const { return 0; }
    virtual std::int32_t QuestsInProgress() const { return 0; }
    virtual bool HaveQuestSects() const { return false; }
    // The quest row of the player's current sect quest, 0 for none.
    virtual std::int32_t SectsQuestID() const { return 0; }
    virtual bool CheckFinishReq(const CQuestPair& /*quest*/) const { return true; }

    // ---- bag, maps, openings ----
    virtual std::int32_t BagCount(std::int32_t /*nItemID*/) const { return 0; }
    virtual bool HasMapRecord(std::int32_t /*nMapID*/) const { return false; }
    virtual bool IsMapUnLock(std::int32_t /*nMapID*/) const { return false; }
    virtual bool IsMapFirstFullExplored(std::int32_t /*nMapID*/) const { return false; }
    // The highest-numbered unlocked exploration map that is not random; 0 for none.
    virtual std::int32_t TopExploreMapID() const { return 0; }
    virtual bool IsOpenRank() const { return false; }
    virtual bool IsOpenSpeWeapon() const { return false; }
    virtual bool IsTaskNpcShowByID(std::int32_t /*nNpcID*/) const { return false; }
    // The feature version the server's switches set.
    virtual std::int32_t VersionByServerContorl() const { return 0; }

    // ---- map points and colliders ----
    // A main role with its character data.
    virtual bool HasRoleData() const { return false; }
    // Whether the point is done in the map's fog-of-war record; empty
    // without a record of the map.
    virtual std::optional<bool> IsMapPointDone(std::int32_t /*nMapID*/, std::int32_t /*nPointID*/) const {
        return std::nullopt;
    }
    // The current map is an extended exploration map whose record has the
    // point done.
    virtual bool IsExploreExPointDone(std::int32_t /*nPointID*/) const { return false; }
    // The day clock (GameTime.GetGameTime).
    virtual std::int64_t GameClock() const { return 0; }
};
