// The shared world request that hands the server the points of a map.

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

// Turns the points of a map into message records and queues them as one request; an empty list, a
// refused check or a message that could not be made ends it with nothing queued.
void LogicCommonNet::ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) {
    if (points.empty()) return;
    if (bCheck && !GameLogicManager::GetInstance().CheckScenePoint(&points)) return;
    std::unique_ptr<Msg_C_S_ReqSaveMapElement> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReqSaveMapElement>(Msg_C_S_ReqSaveMapElement::kMsgType);
    if (!msg) return;
    std::vector<std::optional<S_SceneItemPoint>> records;
    records.reserve(points.size());
    for (const SceneItemPoint& point : points) {
        // std::in_place makes the new optional hold a record at once, so value() cannot throw; a
        // plain emplace_back() would add an empty one.
        S_SceneItemPoint& record = records.emplace_back(std::in_place).value();
        record.InitLocalData(&point);
    }
    msg->vecElement = std::move(records);
    msg->nElementMaxCount = nCount;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}
