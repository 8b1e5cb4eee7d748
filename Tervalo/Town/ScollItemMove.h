#pragma once
// The reel of one box column of the box opening screen: the column's cells
// run down a track of N + 1 points (top first, point N - 2 on the rest line
// y = 0) at AniMoveSpeed cells per second of game time, leave at the bottom
// and come back at the top. A spin (DrawFun) runs the eight speed stages,
// lets the screen repaint the column with the result while it slows down,
// then arms the stop; the reel comes to rest when the stop cell next wraps
// and tells the screen (EndTreasureBoxOpen).
//
// The stop cell is cell (1 + 2) mod N: at its wrap cell 1, the result cell
// of the screen's repaint, lies on the rest line between cells 0 and 2, for
// every column of two cells or more. A column without cells is at rest as
// soon as its stop is armed.
//
// Hiding the screen does not stop a reel: its speed stages run on a host of
// the reel's own, not the component's (which a hidden screen stops), and
// while the column cannot take frames the box screen turns it (Turn).

#include <cstdint>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/routine/Routine.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class ScollItemMove : public stage::CopyableComponent<ScollItemMove> {
public:
    static constexpr std::int32_t kColumns = 8;
    static constexpr float kSpinTime = 2.0f;

    ScollItemMove() = default;
    ScollItemMove(const ScollItemMove& o)
        : CopyableComponent(o), AniMoveSpeed(o.AniMoveSpeed), m_nIndex(o.m_nIndex), m_nRandIndex(o.m_nRandIndex) {}

    void OnStart() override {
        isAutoStop = false;
        isStopUpdatePos = false;
    }
    void OnFrame() override { Move(); }
    void OnLateFrame() override { m_series.ResumeDue(); }
    // One frame of a reel whose column takes no frames: the cells move, then
    // the speed stages go on.
    void Turn() {
        Move();
        m_series.ResumeDue();
    }
    // A spin's speed stages are running.
    bool IsSpinning() const { return m_series.Count() > 0; }

    // Builds the track for the cells; a null list does nothing.
    void InitScollData(const std::vector<stage::NodeRef>* lstObj, float fCellHeight);
    void InitIndex(std::int32_t nIndex);
    // Starts the spin of a column 0..7; any other value only unfreezes.
    void DrawFun(std::int32_t nIndex);
    // The stage series of one column; returned unstarted.
    stage::Routine SetMoveSpeed(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed1(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed2(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed3(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed4(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed5(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed6(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    stage::Routine SetMoveSpeed7(float time, std::int32_t nIndex) { return Stages(time, nIndex); }
    // Below 0 the reel draws its own result cell 0..N - 1.
    void SetResultIndex(std::int32_t nIndex);
    void RefreshResultInfo();
    // Reports the rest without freezing.
    void ShowResult();
    // Freezes without reporting.
    void StopFun() { isStopUpdatePos = true; }
    // The local position of cell i in this frame, with the wrap and the stop.
    stage::Vector3 MovePosition(std::size_t i);

    // The stop cell of a column of nCells cells.
    static std::size_t StopCell(std::size_t nCells) { return nCells == 0 ? 0 : (1 + 2) % nCells; }
    // One cell on a track: a progress at or past the last interval wraps to
    // the top point keeping its fraction (true returned), else the position
    // between its two points.
    static bool TrackPosition(float& progress, const std::vector<stage::Vector3>& points, stage::Vector3& out);

    std::vector<stage::NodeRef> ArardImgArr;
    float AniMoveSpeed = 3.0f;
    std::vector<float> progress;
    std::vector<stage::Vector3> AniPosV3;
    bool isAutoStop = false;
    bool isStopUpdatePos = false;
    bool m_bHaveResult = false;
    std::int32_t m_nIndex = -1;
    std::int32_t m_nRandIndex = -1;

private:
    stage::Routine Stages(float time, std::int32_t nIndex);
    void Move();
    void ArmStop();
    void Rest();

    stage::RoutineHost m_series;
    stage::RoutineHost::Id m_stages = 0;
};
