#pragma once
// The sun of the atmosphere dome: from an hour of day it computes the sun's
// place on the dome and its colour (the Preetham sun-position and sun-colour
// formulas, with the latitude and the day of the year folded into three
// constants), moves its object there and colours its light. With
// useSystemTime the hour is the device clock's.
//
// Settings: rayleighLevel, TIME, useSystemTime, speedOfTime.

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

class DirectionalSun : public stage::CopyableComponent<DirectionalSun> {
public:
    static constexpr float kDomeRadius = 46125.0f;

    stage::Vector3 m_vDirection{0.0f, 1.0f, 0.0f};
    stage::Colour m_vColor{1.0f, 1.0f, 1.0f, 1.0f};
    stage::Vector3 sunDirection{0.0f, 0.0f, 0.0f};
    stage::Vector3 sunDirection2{0.0f, 1.0f, 0.0f};
    float SolarAzimuth = 0.0f;
    float solarAltitude = 0.0f;
    stage::Vector3 sunPosition{0.0f, 0.0f, 0.0f};
    float domeRadius = kDomeRadius;
    float m_fTheta = 0.0f;
    float m_fPhi = 0.0f;
    float rayleighLevel = 0.0f;
    float TIME = 12.0f;
    bool useSystemTime = false;
    float speedOfTime = 0.0f;  // editor data; the component does not use it

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnFrame() override;

    // The position, direction and colour for the hour t.
    void ComputePosition(float t);
    // The hour of the device clock from its "HH", "mm" and "ss" texts.
    static float SystemHour();

private:
    void ComputeColour();
};
