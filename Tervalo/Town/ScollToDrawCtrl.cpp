/*
 * Spins a reel by moving each cell down from where it stands, not by computing its place from a
 * progress value. AddArardImgArr supplies the cells and builds the track, DrawFun lines them up
 * and starts the speed routine, and OnFrame moves them at the speed that routine has set. Once the
 * routine sets isAutoStop, the result cell ends the spin as it passes just below the rest line.
 * The progress values advance alongside, but only MovePosition takes a place from them.
 */
#include "Tervalo/Town/ScollToDrawCtrl.h"

#include <cstdio>
#include <string>

#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// A position as the engine prints a vector: "(x, y, z)" with one decimal.
std::string PositionText(const stage::Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

}  // namespace

void ScollToDrawCtrl::AddArardImgArr(std::int32_t nIndex, const std::vector<stage::NodeRef>& lstObj, float fPosGrid) {
    m_nIndex = nIndex;
    m_fGridHeight = fPosGrid;
    // The first call takes the cells and builds the track; later ones change just the index and
    // the grid height.
    if (m_bHaveCells) return;
    m_bHaveCells = true;
    ArardImgArr = lstObj;
    ResetProgress();
    ResetAniPos(ArardImgArr.size(), fPosGrid);
}

void ScollToDrawCtrl::ResetProgress() {
    progress.clear();
    for (std::size_t i = 0; i <= ArardImgArr.size(); ++i) progress.push_back(static_cast<float>(i));
}

void ScollToDrawCtrl::ResetAniPos(std::size_t nCount, float fPosGrid) {
    AniPosV3.clear();
    for (std::size_t i = 0; i < ArardImgArr.size(); ++i) {
        // With 6 cells and a grid of 100 the points lie at 200, 100, 0, -100, -200 and -300, which
        // puts the fourth from the end on the rest line, y = 0.
        const float rows = static_cast<float>(static_cast<std::int64_t>(nCount) - 4 - static_cast<std::int64_t>(i));
        AniPosV3.emplace_back(0.0f, fPosGrid * rows, 0.0f);
    }
}

void ScollToDrawCtrl::DrawFun(std::int32_t nIndex, std::int32_t nResulltIndex) {
    if (ArardImgArr.size() < kMinCells || AniPosV3.size() < kMinCells) {
        DebugCustom::LogError("ScollToDrawCtrl: a spin needs at least four cells, the reel has " +
                              stage::IntegerToString(static_cast<std::int64_t>(ArardImgArr.size())));
        return;
    }
    m_nResultIndex = nResulltIndex;
    isAutoStop = false;
    isStopUpdatePos = false;
    InitArardImgArrPos();
    if (m_stages != 0) StopRoutine(m_stages);
    m_stages = StartRoutine(SetMoveSpeed(kSpinTime, nIndex));
}

void ScollToDrawCtrl::InitArardImgArrPos() {
    const std::size_t n = ArardImgArr.size();
    if (n < kMinCells || AniPosV3.size() < n) return;
    for (std::size_t i = 0; i < n; ++i) {
        // The first four cells take the last four points and the others fill in from the top: of 6
        // cells, 0 to 3 go to points 2 to 5, and 4 and 5 to points 0 and 1.
        const std::size_t point = i < kMinCells ? n - kMinCells + i : i - kMinCells;
        const stage::Vector3& at = AniPosV3[point];
        if (stage::SceneNode* cell = ArardImgArr[i].Get()) cell->GetPlacement().SetLocalPosition(at);
        DebugCustom::LogError("Init pGrid_" + stage::IntegerToString(static_cast<std::int64_t>(i)) + " Pos:" + PositionText(at));
    }
}

stage::Routine ScollToDrawCtrl::SetMoveSpeed(std::int32_t time, std::int32_t nIndex) {
    isStopUpdatePos = true;
    // The reel stands still for half a second per index, so index 3 waits 1.5 seconds before it
    // turns.
    co_await stage::WaitSeconds{static_cast<float>(nIndex) * 0.5f};
    isStopUpdatePos = false;
    AniMoveSpeed = 10.0f;
    co_await stage::WaitSeconds{static_cast<float>(time)};
    AniMoveSpeed = 3.0f;
    co_await stage::WaitSeconds{static_cast<float>(time) * 0.25f};
    isAutoStop = true;
}

void ScollToDrawCtrl::OnFrame() {
    if (ArardImgArr.empty() || progress.empty() || AniPosV3.empty() || isStopUpdatePos) return;
    const float t = stage::FrameClock::GetInstance().DeltaTime() * AniMoveSpeed;
    m_fProgress += t;
    for (std::size_t i = 0; i < ArardImgArr.size(); ++i) {
        if (i < progress.size()) progress[i] += t;
        MoveNextPosition(i, t);
    }
}

void ScollToDrawCtrl::MoveNextPosition(std::size_t i, float t) {
    if (i >= ArardImgArr.size() || AniPosV3.size() < kMinCells) return;
    stage::SceneNode* cell = ArardImgArr[i].Get();
    if (cell == nullptr) return;
    stage::Vector3 at = cell->GetPlacement().LocalPosition();
    float y = at.y - 50.0f * t;
    const float bottom = AniPosV3.back().y - m_fGridHeight;
    if (y < bottom) {
        // The loop is one grid longer than the track, so a wrap keeps the spacing. With 6 cells of
        // 100, bottom is -400 and a cell at -410 comes back at 190, ten units below the top point.
        y = y - bottom + AniPosV3.front().y;
        at.x = AniPosV3.front().x;
        at.z = AniPosV3.front().z;
    }
    at.y = y;
    cell->GetPlacement().SetLocalPosition(at);
    if (static_cast<std::int64_t>(i) != m_nResultIndex || !isAutoStop) return;
    const float e = AniPosV3[AniPosV3.size() - kMinCells].y;
    // With a grid of 100 and e at 0 the cell must land between -50 and -30. A step that jumps over
    // this window costs another lap; the drop to speed 3 before arming keeps the steps short.
    if (e - 0.5f * m_fGridHeight <= y && y <= e - 0.3f * m_fGridHeight) Rest();
}

stage::Vector3 ScollToDrawCtrl::MovePosition(std::size_t i) {
    stage::Vector3 at(0.0f);
    if (i >= progress.size()) return at;
    const bool wrapped = ScollItemMove::TrackPosition(progress[i], AniPosV3, at);
    if (wrapped && isAutoStop && i == ScollItemMove::StopCell(ArardImgArr.size())) Rest();
    return at;
}

void ScollToDrawCtrl::Rest() {
    isStopUpdatePos = true;
    DebugCustom::Log("展示奖励界面...");
    // The index reported is the one given to AddArardImgArr; the one given to DrawFun sets only
    // the start delay.
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->EndTreasureBoxOpen(m_nIndex);
}
