/*
 * Turns one reel of cells and brings it to rest on cue. Each frame Move advances the progress of
 * the cells, and TrackPosition turns a progress into a place between two track points. Meanwhile
 * the Stages routine sets the speed that Move reads, asks the box screen for repaints and finally
 * sets isAutoStop. The two meet in MovePosition, where the next wrap of the stop cell calls Rest.
 * InitScollData has to come first, since Move does nothing without a track.
 */
#include "Tervalo/Town/ScollItemMove.h"

#include <cmath>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The speeds of the stage steps 0..7, cells per second; steps 3 to 6 repaint.
constexpr float kStageSpeed[] = {1.0f, 5.0f, 10.0f, 8.0f, 6.0f, 4.0f, 2.0f, 1.0f};
constexpr int kFirstRepaint = 3;
constexpr int kLastRepaint = 6;

}  // namespace

void ScollItemMove::InitScollData(const std::vector<stage::NodeRef>* lstObj, float fCellHeight) {
    if (lstObj == nullptr) return;
    ArardImgArr = *lstObj;
    const std::size_t n = ArardImgArr.size();
    progress.clear();
    AniPosV3.clear();
    for (std::size_t i = 0; i <= n; ++i) {
        progress.push_back(static_cast<float>(i));
        // With 5 cells of height 100 the six points lie at y 300, 200, 100, 0, -100 and -200. The
        // sum is signed because it goes below zero.
        const float rows = static_cast<float>(static_cast<std::int64_t>(n) - 2 - static_cast<std::int64_t>(i));
        AniPosV3.emplace_back(0.0f, fCellHeight * rows, 0.0f);
    }
}

void ScollItemMove::InitIndex(std::int32_t nIndex) {
    m_nIndex = nIndex;
    isAutoStop = false;
    isStopUpdatePos = false;
}

void ScollItemMove::Move() {
    if (ArardImgArr.empty() || progress.empty() || AniPosV3.empty() || isStopUpdatePos) return;
    const float step = stage::FrameClock::GetInstance().DeltaTime() * AniMoveSpeed;
    // Rest may freeze the reel in the middle of this loop; the cells after the stop cell still
    // take this frame's step, so they are not left behind.
    for (std::size_t i = 0; i < ArardImgArr.size() && i < progress.size(); ++i) {
        progress[i] += step;
        const stage::Vector3 at = MovePosition(i);
        if (stage::SceneNode* cell = ArardImgArr[i].Get()) cell->GetPlacement().SetLocalPosition(at);
    }
}

bool ScollItemMove::TrackPosition(float& p, const std::vector<stage::Vector3>& points, stage::Vector3& out) {
    if (points.empty()) return false;
    const float k = std::floor(p);
    // With six points, 4.7 still lies between the last two, while 5.2 wraps to 0.2 and is drawn on
    // the top point for this frame. Past this test k is at most size - 2, so points[at + 1]
    // exists.
    if (points.size() < 2 || k > static_cast<float>(points.size()) - 2.0f) {
        p -= k;
        out = points.front();
        return true;
    }
    // A progress below 0 never occurs on this track (it only grows); it is
    // drawn at the top point rather than read outside the track.
    if (k < 0.0f) {
        out = points.front();
        return false;
    }
    const std::size_t at = static_cast<std::size_t>(k);
    out = stage::vec::Lerp(points[at], points[at + 1], p - k);
    return false;
}

stage::Vector3 ScollItemMove::MovePosition(std::size_t i) {
    stage::Vector3 at(0.0f);
    if (i >= progress.size()) return at;
    // Not a plain query: a wrap rewrites progress[i], and for the armed stop cell it also ends the
    // spin.
    const bool wrapped = TrackPosition(progress[i], AniPosV3, at);
    if (wrapped && isAutoStop && i == StopCell(ArardImgArr.size())) Rest();
    return at;
}

void ScollItemMove::Rest() {
    // Set before the screen is told, so that a spin started from within that call is not frozen
    // afterwards.
    isStopUpdatePos = true;
    DebugCustom::Log("展示奖励界面...");
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->EndTreasureBoxOpen(m_nIndex);
}

void ScollItemMove::DrawFun(std::int32_t nIndex) {
    m_nIndex = nIndex;
    isAutoStop = false;
    isStopUpdatePos = false;
    if (nIndex < 0 || nIndex >= kColumns) return;
    // A new spin replaces a series still running, so that two series never
    // set the speed and arm the stop in turn.
    if (m_stages != 0) m_series.Stop(m_stages);
    m_stages = 0;
    stage::Routine stages;
    switch (nIndex) {
        case 0: stages = SetMoveSpeed(kSpinTime, nIndex); break;
        case 1: stages = SetMoveSpeed1(kSpinTime, nIndex); break;
        case 2: stages = SetMoveSpeed2(kSpinTime, nIndex); break;
        case 3: stages = SetMoveSpeed3(kSpinTime, nIndex); break;
        case 4: stages = SetMoveSpeed4(kSpinTime, nIndex); break;
        case 5: stages = SetMoveSpeed5(kSpinTime, nIndex); break;
        case 6: stages = SetMoveSpeed6(kSpinTime, nIndex); break;
        default: stages = SetMoveSpeed7(kSpinTime, nIndex); break;
    }
    m_stages = m_series.Start(std::move(stages));
}

stage::Routine ScollItemMove::Stages(float time, std::int32_t nIndex) {
    for (int step = 0; step < 8; ++step) {
        AniMoveSpeed = kStageSpeed[step];
        // Tested anew at each slowing step, so a result that comes after step 3 can still be
        // painted at a later one.
        if (step >= kFirstRepaint && step <= kLastRepaint && m_bHaveResult) {
            if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->RefreshResultByIndex(nIndex, m_nRandIndex);
        }
        // A spin time of 2 makes each step one second, so the stop is armed after eight; the last
        // speed, 1, then holds until the stop cell wraps.
        co_await stage::WaitSeconds{time * 0.5f};
    }
    ArmStop();
}

void ScollItemMove::ArmStop() {
    isAutoStop = true;
    // Move returns early on an empty column, so no wrap would come to end the spin.
    if (ArardImgArr.empty()) Rest();
}

void ScollItemMove::SetResultIndex(std::int32_t nIndex) {
    m_bHaveResult = true;
    if (nIndex < 0) {
        const int cells = static_cast<int>(ArardImgArr.size());
        m_nRandIndex = cells > 0 ? stage::ChanceSource::GetInstance().Range(0, cells) : 0;
    } else {
        m_nRandIndex = -1;
    }
}

void ScollItemMove::RefreshResultInfo() {
    if (!m_bHaveResult) return;
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->RefreshResultByIndex(m_nIndex, m_nRandIndex);
}

void ScollItemMove::ShowResult() {
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->EndTreasureBoxOpen(m_nIndex);
}
