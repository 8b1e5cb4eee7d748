#pragma once
// What the logic hub and the shared logic helper ask of subsystems that come
// later: the battle core's factory, the formula and sound tables, the sound
// and entity managers, the main role's placement and its position request,
// and the map show type's calls. The game installs its answers
// (GameLogicManager::SetHost with GameLogicGameHost); tests install a
// recording double. This base already makes the battle core, reads the
// formula table, plays through the sound manager, asks the entity manager
// for a sound's state and switches the fog of war; it has no sound row and
// no main role, and the battle team and avatar calls do nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "Stage/math/Vectors.h"

class FightCore;

class GameLogicHost {
public:
    // A row of the sound table: the resource and its eSound_Type.
    struct SoundRow {
        std::int32_t nResID = 0;
        std::int32_t nType = 0;
    };
    // What the entity manager knows of a playing sound.
    enum class SoundState { None, Loading, Playing, Finished };
    static constexpr std::uint32_t kNoSound = 0xFFFFFFFFu;

    GameLogicHost() = default;
    virtual ~GameLogicHost();
    GameLogicHost(const GameLogicHost&) = delete;
    GameLogicHost& operator=(const GameLogicHost&) = delete;

    // ---- the battle core and the tables
    virtual std::unique_ptr<FightCore> MakeFight();
    // CFormularTable (table 22): formula text by id; none without the table.
    virtual std::map<std::int32_t, std::string> Formulas();
    // CSoundTable (table 84).
    virtual std::optional<SoundRow> GetSoundRow(std::int32_t nSoundID);

    // ---- the sound and entity managers
    // SoundManager.PlaySound; its handle, kNoSound when nothing plays.
    virtual std::uint32_t PlaySoundResource(std::int32_t nResID, std::int32_t nKind,
                                            const ResourceLoadedCallBack& notify, float fVolume, bool bLoop);
    virtual void StopSound(std::uint32_t handle);
    // EntityManager.GetEntity of a sound handle.
    virtual SoundState GetSoundState(std::uint32_t handle);

    // ---- the main role
    // The saved position of the base data (m_vecPos_x, m_vecPos_z).
    virtual stage::Vector2 SavedMainRolePos();
    // CMainRole.ChangeMapIDAndPos.
    virtual void ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos);
    // LogicCommonNet.ReqChangeMainRolePos.
    virtual void ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z);

    // ---- what a new map show type calls
    virtual void LoadBattleTeam();
    virtual void ChangeMainRoleAndAvatar(std::int32_t showType);
    virtual void ChangeFogOfWar(bool bShow, bool bReset);
};
