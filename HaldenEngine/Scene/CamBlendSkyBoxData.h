#pragma once
// Block "cameradata" (2), 125 bytes: the camera's clipping range and glow
// settings, then the colours the character shaders take from the scene.
// m_bBlendMode is written after the blur iterations.

#include "Stage/math/Colour.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class DataBlockFactoryManager;

class CamBlendSkyBoxData : public DataBlock {
public:
    static constexpr std::int64_t kBytes = 125;

    explicit CamBlendSkyBoxData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    float m_fFov = 45.0f;
    float m_fFar = 60.0f;
    float m_fNear = 1.0f;
    std::int32_t m_nCullingMask = 0;
    bool m_bBlendMode = false;
    float m_fBlurSepred = 1.5f;
    float m_fUseAlphaMask = 0.5f;
    float m_fBloomIntensity = 1.0f;
    float m_fBloomThreshhold = 0.5f;
    std::int32_t m_nBlurInterations = 2;
    stage::Colour m_colBGColor = stage::Colour::Black();
    stage::Colour MainColor = stage::Colour::Black();
    stage::Colour RimColor = stage::Colour::Black();
    float fPower = 0.0f;
    stage::Colour ShadowColor = stage::Colour::Black();
    stage::Colour HighLightColor = stage::Colour::Black();
    float fCutOff = 0.0f;
};
