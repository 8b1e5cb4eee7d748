#pragma once
// The quest and area zones of the world scenes. Entering a quest zone
// reports an area event to the quest manager (offline: the no-connection tip
// and nothing else); leaving either zone closes a shown NPC dialogue. Only
// the main role's body (tag "Player") counts. Main thread only.
//
// Settings of the area zone: AreaEventID.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class QuestColliderCtrl : public stage::CopyableComponent<QuestColliderCtrl> {
public:
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
};

class AreaColliderCtrl : public stage::CopyableComponent<AreaColliderCtrl> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    void CheckTirgger() {}

    // Placed by the scene designers; no rule reads it.
    std::int32_t AreaEventID = 0;
};

// The zones' log texts.
namespace QuestZoneText {
inline constexpr const char* kEnterQuest = "进入任务碰撞";
inline constexpr const char* kLeaveQuest = "离开任务碰撞";
inline constexpr const char* kEnter = "进入碰撞";
inline constexpr const char* kLeave = "离开碰撞";
}  // namespace QuestZoneText

// The main role's body: tagged "Player" and the main role's own.
bool IsMainRoleBody(const stage::SceneNode& other);
// Logs the body's name, the text and the zone's name.
void LogZonePass(const stage::SceneNode& other, const char* text, const stage::NodeComponent& zone);
