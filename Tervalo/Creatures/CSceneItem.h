#pragma once
// An actor of a scripted story scene: it takes its model and name from a
// row of the story table, walks at a speed level of its own, never dies,
// fights or shows a plate, and repeats the clip the script asked for while
// plays remain, showing the clip's effect when the clip's event names it.
// The scene-animation interface is its only user; GameSceneItemMgr owns it.

#include <cstdint>
#include <memory>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Creatures/CBiology.h"

class CStoryPair;
class GameObjectHelper;

enum eSceneItemType : std::int32_t {
    eSIT_Bone = 0,
    eSIT_Dyn = 1,
    eSIT_Eff = 2,
    eSIT_Break = 3,
};

class CSceneItem : public CBiology {
public:
    // The repeat check asks the animation at most this often (wall-clock ms).
    static constexpr std::int64_t kRepeatCheckMs = 1000;
    // The time per tile of an actor that does not move.
    static constexpr float kStillTimePerTile = 99.999f;

    CSceneItem(eSceneItemType type, std::uint64_t uId);

    eSceneItemType Type() const { return m_type; }
    std::int32_t StoryID() const { return m_nStoryID; }
    void StoryID(std::int32_t v) { m_nStoryID = v; }
    std::int32_t MoveSpeedLevel() const { return m_nMoveSpeedLevel; }
    void MoveSpeedLevel(std::int32_t v) { m_nMoveSpeedLevel = v; }
    const std::shared_ptr<const CStoryPair>& StoryPair() const { return m_pStoryPair; }

    // ---- overrides, in slot order
    bool IsNative() override { return true; }
    // 60000 / level (whole milliseconds) / 1000 seconds; 99.999 for a level of 0 or less.
    float CalcTimePerTile() override;
    std::int32_t GetMoveSpeed() override { return m_nMoveSpeedLevel; }
    // The story row's model; false, and no model, without the row.
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override {}
    bool IsDied() override { return false; }
    void SetName() override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    void SetHide(bool bNeedHide, bool bNative) override;
    std::uint32_t GetConfigureID() override;
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t /*nStage*/) override {}
    void DestoryPhotoObject(std::int32_t /*nStage*/) override {}
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    // Plays the repeat clip again when it has stopped, at most once a second.
    void CheckAnim() override;

    // Shows the clip's effect once the clip's event has named the repeat effect.
    void CheckEffect();

    // ---- fields
    eSceneItemType m_type;
    std::shared_ptr<const CStoryPair> m_pStoryPair;
    std::int32_t m_nStoryID = 0;
    std::int32_t m_nMoveSpeedLevel = 0;
    stage::ComponentRef<GameObjectHelper> m_pHelper;
    std::int64_t m_lLastCheckTime = 0;
};
