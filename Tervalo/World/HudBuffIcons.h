#pragma once
// The buff icons that the town and exploration HUDs keep by status id: the
// status record an icon shows, the remaining times refreshed, and every icon
// destroyed.

#include <cstdint>
#include <map>
#include <memory>

#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/Records/CMRStatusInfo.h"
#include "Tervalo/UI/Btn_buffCtrl.h"

namespace hudbuffs {

using Icons = std::map<std::int32_t, stage::NodeRef>;

inline CMainRoleStatusInfo StatusInfo(const CMRStatusInfo& record) {
    CMainRoleStatusInfo info;
    info.SetStatusID(record.nStatusID);
    info.SetActualTime(record.nActualTime);
    info.SetTime(record.dwRealStartTime);
    return info;
}

// Btn_buffCtrl.UpdateTime on the icon of every buff of the main role.
inline void UpdateTimes(const Icons& icons) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    for (const auto& [cls, record] : role->GetAllBuffer()) {
        auto it = icons.find(record.nStatusID);
        stage::SceneNode* icon = it == icons.end() ? nullptr : it->second.Get();
        Btn_buffCtrl* ctrl = icon ? icon->GetComponent<Btn_buffCtrl>() : nullptr;
        if (!ctrl) continue;
        const CMainRoleStatusInfo info = StatusInfo(record);
        ctrl->UpdateTime(&info);
    }
}

inline void DestroyAll(Icons& icons) {
    for (auto& [id, icon] : icons) {
        if (stage::SceneNode* node = icon.Get()) stage::World::GetInstance().Destroy(node);
    }
    icons.clear();
}

}  // namespace hudbuffs
