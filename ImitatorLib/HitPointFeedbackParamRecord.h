#pragma once
// The feedback of the last hit a creature took: the reaction applied and the
// forces and knock-back worked out from it.

#include "ImitatorLib/HitPointFeedbackParam.h"
#include "ImitatorLib/eHitType.h"
#include "Stage/math/Vectors.h"

struct HitPointFeedbackParamRecord {
    HitPointFeedbackParam m_hitPointParam;
    stage::Vector3 m_vHitForce{0.0f};
    stage::Vector3 m_vTranslate{0.0f};
    float m_fTransLength = 0.0f;
    float m_fFallDownForce = 0.0f;
    eHitType m_eHitType = eHitType_Normal;
    float m_fPushForce = 0.0f;
    bool m_bApplied = true;
};
