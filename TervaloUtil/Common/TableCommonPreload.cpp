// The start-up preloading of TableCommon: the preload index by resource type,
// the pools under the persistent parents, the preload entities and the
// loading bar they advance.

#include "TervaloUtil/Common/TableCommon.h"

#include <algorithm>

#include "HaldenEngine/Launcher/LauncherLog.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "TervaloUtil/Tables/CPreloadResourceTable.h"

namespace {

constexpr std::int32_t kEffectLayer = 9;

// Types other than bone and model, effects among them, go under the effect parent.
TableCommonPreloader::Parent ParentOf(ResType type) {
    switch (type) {
        case eRT_Bone: return TableCommonPreloader::Parent::Bone;
        case eRT_Model: return TableCommonPreloader::Parent::Static;
        default: return TableCommonPreloader::Parent::Effect;
    }
}

// A stage without info counts as 0, which keeps the loading bar arithmetic defined.
float StagePercent(eResLoadStage stage) {
    const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
    return info ? info->m_fPercent : 0.0f;
}

}  // namespace

void TableCommon::ParseData() {
    const auto& table = CPreloadResourceTable::Instance();
    if (!table) return;
    const bool log = m_preloader->IsInstantiateLog();
    for (const auto& row : table->m_lst) {
        if (!row) continue;
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(row->m_strResName, false);
        if (!info) continue;
        // The index holds one record for each resource type. Two effects and one bone give two
        // records, the effect record with two ids.
        if (PreloadRecord* record = table->m_preloadTable.Find(info->iType)) {
            record->m_resIDList.push_back(info->nResID);
        } else {
            table->m_preloadTable.Add(info->iType, PreloadRecord{{info->nResID}});
        }
        // The pool of each row is set up in this loop, before PreLoadResource below asks for the
        // first entity.
        m_preloader->BuildCacheInfo(*info, ParentOf(info->iType), log);
    }
    // The rows live on only as ids in m_preloadTable. Clearing them keeps a later call from
    // appending the same ids again.
    table->m_lst.clear();
    PreLoadResource();
}

void TableCommon::PreLoadResource() {
    const auto& table = CPreloadResourceTable::Instance();
    if (!table) return;
    for (const auto& [type, record] : table->m_preloadTable) {
        for (std::uint32_t id : record.m_resIDList) {
            // The callback holds a bare this, so this object must outlive the loads still under
            // way.
            auto ready = [this] { OnPreloadObjectLoaded(); };
            switch (type) {
                case eRT_Model: m_preloader->CreatePreloadEntity(TableCommonPreloader::Kind::Static, id, eRT_Bone, 0, ready); break;
                case eRT_Bone: m_preloader->CreatePreloadEntity(TableCommonPreloader::Kind::Bone, id, eRT_Bone, 0, ready); break;
                case eRT_Effect:
                    m_preloader->CreatePreloadEntity(TableCommonPreloader::Kind::Effect, id, eRT_Effect, kEffectLayer, ready);
                    break;
                // Other types have had a pool built but get no entity, so they report no progress,
                // although their record still counts in the divisor of CalcLoadPercent.
                default: break;
            }
        }
    }
}

// The preloader hides the entity before it reports it.
void TableCommon::OnPreloadObjectLoaded() { CalcLoadPercent(); }

// A divisor of 0 or less (one type and no necessary file) answers the end of
// the stage rather than dividing by it.
void TableCommon::CalcLoadPercent() {
    const auto& table = CPreloadResourceTable::Instance();
    if (!table) return;
    const float start = StagePercent(eResLoadStage_Start_Other);
    const float end = StagePercent(eResLoadStage_Other_Objects);
    ++iCount;
    // The sum counts resource types, not single resources. Three types and eight necessary files
    // give 3 + 8 - 1 = 10.
    const std::int32_t divisor = table->m_preloadTable.Count() + m_preloader->GetTotalNecessaryFileCount() - 1;
    float percent = end;
    if (divisor > 0) {
        // With a start of 50, an end of 70 and a divisor of 10, the fourth report draws 50 + 20 *
        // 4 / 10 = 58. Since iCount rises with each loaded entity and can pass the divisor, the
        // minimum holds the bar at the end of the stage.
        percent = std::min(end, start + (end - start) * static_cast<float>(iCount) / static_cast<float>(divisor));
    }
    m_preloader->DrawResLoadeInfo(percent);
}
