#pragma once
// A self-contained reel: its cells run down by distance (50 units per
// speed-second of game time), wrap below the last track point, and the reel
// comes to rest when the chosen result cell lies in a window just below the
// rest line, telling the box opening screen (EndTreasureBoxOpen). The track
// has one point per cell, point N - 4 on the rest line; the reel needs at
// least four cells and refuses a spin (logged) with fewer.

#include <cstdint>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class ScollToDrawCtrl : public stage::CopyableComponent<ScollToDrawCtrl> {
public:
    static constexpr std::int32_t kSpinTime = 3;
    static constexpr std::size_t kMinCells = 4;

    ScollToDrawCtrl() = default;
    ScollToDrawCtrl(const ScollToDrawCtrl& o)
        : CopyableComponent(o), AniMoveSpeed(o.AniMoveSpeed), m_nIndex(o.m_nIndex), m_fGridHeight(o.m_fGridHeight),
          m_nResultIndex(o.m_nResultIndex) {}

    void OnStart() override {
        isAutoStop = false;
        isStopUpdatePos = false;
    }
    void OnFrame() override;

    // Only the first call takes the cells; later calls change the column
    // index and the cell height.
    void AddArardImgArr(std::int32_t nIndex, const std::vector<stage::NodeRef>& lstObj, float fPosGrid);
    void DrawFun(std::int32_t nIndex, std::int32_t nResulltIndex);
    void SetResultIndex(std::int32_t nResultIndex) { m_nResultIndex = nResultIndex < 0 ? 0 : nResultIndex; }
    void EndFun() { isAutoStop = true; }
    void InitArardImgArrPos();
    void ResetProgress();
    void ResetAniPos(std::size_t nCount, float fPosGrid);
    void MoveNextPosition(std::size_t i, float t);
    // The track position of ScollItemMove, with its stop rule; the frame
    // step does not use it.
    stage::Vector3 MovePosition(std::size_t i);
    stage::Routine SetMoveSpeed(std::int32_t time, std::int32_t nIndex);

    std::vector<stage::NodeRef> ArardImgArr;
    bool m_bHaveCells = false;
    float AniMoveSpeed = 3.0f;
    std::vector<float> progress;
    std::vector<stage::Vector3> AniPosV3;
    bool isAutoStop = false;
    bool isStopUpdatePos = false;
    std::int32_t m_nIndex = -1;
    float m_fProgress = 0.0f;
    float m_fGridHeight = 0.0f;
    std::int32_t m_nResultIndex = 0;

private:
    void Rest();

    stage::RoutineHost::Id m_stages = 0;
};
