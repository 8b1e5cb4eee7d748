// The border decoration of a cave: records of models along the simplified
// wall lines (a chosen group's largest model in the middle of a few long
// lines, general models elsewhere) and a few models on the floor. The scene
// manager plants them; the list is stored with the map since the choices
// are random.

#include "MapGenerator/MeshGenerator.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <cmath>

namespace {

// UpdateBoaderObjects finds the previous folder by this name and creates the new one under it, so
// both uses must keep the same string or old folders would pile up.
constexpr const char* kFolderName = "BorderObjectsFolder";
constexpr int kPicksPerAttempt = 10;
constexpr std::size_t kMinWalkableForGround = 20;

// The list must not be empty, and Range has to leave out its upper bound, or the index could equal
// the size. Callers check for emptiness first or build lists that hold at least one entry. The
// result refers into the list, so it lasts only as long as the list is unchanged.
template <typename List>
const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(stage::ChanceSource::GetInstance().Range(0, static_cast<int>(list.size())))];
}

stage::Vector4 Stored(const stage::Rotation& r) { return {r.x(), r.y(), r.z(), r.w()}; }

}  // namespace

// The direction is start minus end with y dropped, so a model turns about the vertical only. A
// line from (0, 0) to (4, 0) looks along (-4, 0, 0).
stage::Rotation MeshGenerator::CalDirection(float startX, float startZ, float endX, float endZ) {
    return stage::Rotation::LookRotation(stage::Vector3{startX - endX, 0.0f, startZ - endZ}, stage::vec::Up);
}

void MeshGenerator::addBorderObject(stage::NodeRef& parent, const stage::Vector3& pos, const stage::Rotation& rot,
                                    std::int32_t iResID, BorderObjType type) {
    auto record = std::make_shared<MapGameObjeInfo>();
    record->parent = parent;
    record->m_vPos = pos;
    record->m_Rot = Stored(rot);
    record->m_iResID = iResID;
    record->m_GameObjType = type;
    // Taken before the push, so the index equals the record's position in the list: the first
    // record gets 0.
    record->m_iIndex = static_cast<std::int32_t>(m_lstBorderObjects.size());
    m_lstBorderObjects.push_back(std::move(record));
}

void MeshGenerator::UpdateBoaderObjects(TileMeshData* data, const AutoSceneCfgInfo* cfg,
                                        const BorderObjects* lstBorderObjects) {
    // This must come before the folder is destroyed: the kept records still name that folder as
    // their parent.
    if (lstBorderObjects == nullptr && !m_lstBorderObjects.empty()) return;
    stage::World& world = stage::World::GetInstance();
    if (stage::SceneNode* old = world.Find(kFolderName)) world.DestroyImmediate(old);
    // A 2D dungeon loses its old folder and gets no new one; the list is left as it was.
    if (cfg != nullptr && cfg->Is2DDungeon) return;
    stage::NodeRef folder(world.CreateNode(kFolderName, stage::NodeComponent::Node()));
    if (lstBorderObjects != nullptr) {
        // Only the pointers are copied, so the new parent set below also shows in the caller's
        // records.
        m_lstBorderObjects = *lstBorderObjects;
        for (const auto& record : m_lstBorderObjects) record->parent = folder;
        return;
    }
    if (cfg == nullptr) return;
    // Has to run before the loop below, which reads the SelectedRes set here on the lines.
    ChooseBorderGroups(*cfg);
    for (const WallLine& line : m_lstSimpledWallLines) AddSimpleBorderLine(folder, line, cfg->m_lstResIDs);
    if (data != nullptr) ScatterGroundObjects(*data, *cfg, folder);
}

void MeshGenerator::ChooseBorderGroups(const AutoSceneCfgInfo& cfg) {
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const int c = chance.Range(1, 4);
    // Groups in the order of their first candidate line.
    std::vector<std::pair<const BorderRes*, std::vector<WallLine*>>> candidates;
    for (WallLine& line : m_lstSimpledWallLines) {
        const float length = stage::vec::Magnitude(line.vEnd - line.vStart);
        // Groups are told apart by address, and a chosen line keeps that address in SelectedRes,
        // so the configuration must outlive the use of the lines.
        for (const BorderRes& group : cfg.BorderGroupResIDs) {
            if (length < group.MaxSize) continue;
            auto it = std::find_if(candidates.begin(), candidates.end(),
                                   [&group](const auto& entry) { return entry.first == &group; });
            if (it == candidates.end()) it = candidates.insert(candidates.end(), {&group, {}});
            it->second.push_back(&line);
        }
    }
    auto attempt = [](const BorderRes* group, const std::vector<WallLine*>& lines) {
        for (int pick = 0; pick < kPicksPerAttempt; ++pick) {
            // A line long enough for several groups stands in each of their lists, so the drawn
            // one may already be taken. It then keeps its first group and another draw follows,
            // until the picks run out.
            WallLine* line = Pick(lines);
            if (line->SelectedRes == nullptr) {
                line->SelectedRes = group;
                return;
            }
            stage::LogSink::Write(stage::LogLevel::Warning, "SelectedRes!=null");
        }
    };
    int choices = 0;
    // Each group gets one attempt before any gets a second. An attempt that finds no free line
    // still counts as a choice. With c at 3 and a single group, the loop after this one makes two
    // more attempts for that group.
    for (const auto& entry : candidates) {
        if (choices >= c) break;
        attempt(entry.first, entry.second);
        ++choices;
    }
    // An empty candidate map has nothing to choose again.
    for (; choices < c && !candidates.empty(); ++choices) {
        const auto& entry = Pick(candidates);
        attempt(entry.first, entry.second);
    }
}

void MeshGenerator::AddSimpleBorderLine(stage::NodeRef& parent, const WallLine& line,
                                        const std::vector<std::int32_t>& generalBorderRes) {
    if (!parent) return;
    const stage::Vector3 s = line.vStart;
    const float length = stage::vec::Magnitude(line.vEnd - s);
    // A line of no length has no direction: its one model sits at its start.
    const stage::Vector3 d = length > 0.0f ? (line.vEnd - s) / length : stage::Vector3{0.0f};
    const float h = squareSize / 2.0f;
    const stage::Rotation r = CalDirection(s.x, s.z, line.vEnd.x, line.vEnd.z);
    const BorderRes* group = line.SelectedRes;
    // A line too short for its group, or a group without a valid largest model, falls through to
    // the general models below.
    if (group != nullptr && length > 2.0f * h && group->MaxBorderResIndx >= 0 &&
        static_cast<std::size_t>(group->MaxBorderResIndx) < group->ResBoundInfos.size()) {
        const auto largest = static_cast<std::size_t>(group->MaxBorderResIndx);
        const stage::Vector3 m = s + d * (length / 2.0f);
        addBorderObject(parent, m, r, group->ResBoundInfos[largest].iResID, BorderObjType_Wall);
        std::vector<std::int32_t> fillers;
        for (std::size_t k = 0; k < group->ResBoundInfos.size(); ++k) {
            // A group with one model uses it as its own filler; otherwise the list would be empty
            // and Pick would have nothing to draw.
            if (k != largest || group->ResBoundInfos.size() == 1) fillers.push_back(group->ResBoundInfos[k].iResID);
        }
        const auto b = static_cast<std::int32_t>((length - 2.0f * h) / h);
        // n is the number of fillers on each side of the middle. With length 5 and h 1, b is 3 and
        // n is 2: fillers stand at 0.5 and 1.5 from the start, the largest model at 2.5, and the
        // others at 4 and 5.
        const std::int32_t n = b / 2 + 1;
        for (const stage::Vector3& from : {s, m + d * h}) {
            for (std::int32_t i = 0; i < n; ++i) {
                addBorderObject(parent, from + d * (static_cast<float>(i) * h + h / 2.0f), r, Pick(fillers),
                                BorderObjType_Wall);
            }
        }
        return;
    }
    if (generalBorderRes.empty()) return;
    const auto k = static_cast<std::int32_t>(length / h);
    // Both ends are included: length 5 with h 1 gives six models, at 0 to 5. A line of no length
    // gives k = 0 and one model.
    for (std::int32_t i = 0; i <= k; ++i) {
        addBorderObject(parent, s + d * (static_cast<float>(i) * h), r, Pick(generalBorderRes), BorderObjType_Wall);
    }
}

void MeshGenerator::ScatterGroundObjects(TileMeshData& data, const AutoSceneCfgInfo& cfg, stage::NodeRef& parent) {
    const std::size_t w = data.m_allBigTileWalkable.size();
    if (w < kMinWalkableForGround || cfg.GroundResIDs.empty()) return;
    // The minimum of 20 tiles keeps w / 10 at 2 or more, so the range is never empty. With 57
    // tiles the bounds are 1 and 5.
    const int n = stage::ChanceSource::GetInstance().Range(1, static_cast<int>(w / 10));
    const stage::Rotation none(0.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        const std::int32_t resID = Pick(cfg.GroundResIDs);
        // A draw that yields no tile is skipped, not repeated, so fewer than n models may result.
        if (const auto tile = data.RandomGetWalkableTile(false)) {
            addBorderObject(parent, tile->m_layerTile.vCenter, none, resID, BorderObjType_Ground);
        }
    }
}
