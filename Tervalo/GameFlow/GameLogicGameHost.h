#pragma once
// The game's answers to the logic hub: the sound rows are the sound table's
// (84) and each sound that starts logs its voice; the main role's saved
// position and its map change are the main role's, and the position log
// goes out through the land change's world request (205). The battle core,
// the formulas, the sound and entity managers and the fog of war keep the
// base's answers, which are already the game's own. The battle team of a fight
// map and the main role's avatar of an exploration map belong to the battle
// set-up and the roster: here they keep the base's.

#include "Tervalo/GameFlow/GameLogicHost.h"

class GameLogicGameHost : public GameLogicHost {
public:
    // The row's resource and its eSound_Type; none for a missing table or row.
    std::optional<SoundRow> GetSoundRow(std::int32_t nSoundID) override;
    // The base's play, and once the sound's model is there a log line of
    // its voice.
    std::uint32_t PlaySoundResource(std::int32_t nResID, std::int32_t nKind, const ResourceLoadedCallBack& notify,
                                    float fVolume, bool bLoop) override;

    // The base block's m_vecPos (x, z); zero without a main role.
    stage::Vector2 SavedMainRolePos() override;
    void ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos) override;
    void ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z) override;
};
