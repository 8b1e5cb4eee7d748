/*
 * Turns an hour of day into a sun position, orientation and light colour on every frame. The hour
 * comes from TIME, which the system clock overwrites when useSystemTime is set. ComputePosition
 * derives the angles first and stores them in members, then calls ComputeColour, which reads
 * m_fTheta and m_vDirection and so must run after them. Angles are in radians, with y as the
 * vertical axis.
 */
#include "SceneScripts/Environment/DirectionalSun.h"

#include <algorithm>
#include <string>

#include "Stage/render/LightSource.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/FloatMath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace {

namespace fm = stage::FloatMath;

constexpr float kPi = 3.14159274f;  // the runtime's single-precision pi
// The sun-position formula with the latitude and the day of the year folded in.
constexpr float kHourOffset = 0.12337258f;
constexpr float kCosTerm = 0.99997556f;
constexpr float kAzimuthTerm = 0.0069879405f;

// Goes through text: the clock part is formatted and parsed back as a decimal, so "07" gives 7.
// std::stoi throws if the text does not start with a number.
float ClockPart(const stage::DateTime& now, const char* format) {
    return static_cast<float>(std::stoi(now.ToString(format)));
}

}  // namespace

void DirectionalSun::ReadSettings(const stage::SettingsReader& s) {
    rayleighLevel = s.GetFloat("rayleighLevel", rayleighLevel);
    TIME = s.GetFloat("TIME", TIME);
    useSystemTime = s.GetBool("useSystemTime", useSystemTime);
    speedOfTime = s.GetFloat("speedOfTime", speedOfTime);
}

float DirectionalSun::SystemHour() {
    // One reading serves all three parts, so they cannot disagree when a minute or hour turns
    // between them. 14:30:36 gives 14 + 0.5 + 0.01 = 14.51.
    const stage::DateTime now = stage::DateTime::Now();
    return ClockPart(now, "HH") + ClockPart(now, "mm") / 60.0f + ClockPart(now, "ss") / 3600.0f;
}

void DirectionalSun::OnCreated() {
    if (useSystemTime) TIME = SystemHour();
    domeRadius = kDomeRadius;
}

void DirectionalSun::OnFrame() {
    if (useSystemTime) TIME = SystemHour();
    // Must precede the move, since it fills sunPosition from the hour.
    ComputePosition(TIME);
    Node()->GetPlacement().SetWorldPosition(sunPosition);
}

void DirectionalSun::ComputePosition(float t) {
    // A day of 24 hours spans a full turn. At t = 12.123 h is pi, the cosine is -1 and the
    // altitude peaks near 1.564 radians; six hours earlier h is pi / 2 and the altitude is about
    // 0. As kCosTerm is below 1, the arcsine argument stays in its domain.
    const float h = (t - kHourOffset) * kPi / 12.0f;
    solarAltitude = fm::Asin(-kCosTerm * fm::Cos(h));
    const float theta = kPi / 2.0f - solarAltitude;
    const float phi = fm::Atan(-kCosTerm * fm::Sin(h) / -kAzimuthTerm);
    // Comes out as the negative of phi, because kAzimuthTerm is positive. The azimuth below is
    // therefore phi plus a full turn, and sunDirection2 matches m_vDirection up to rounding.
    SolarAzimuth = fm::Atan2(-kCosTerm * fm::Sin(h), kAzimuthTerm);

    m_fTheta = theta;
    m_fPhi = phi;
    m_vDirection = stage::vec::Normalized(stage::Vector3(fm::Sin(theta) * fm::Cos(phi), fm::Cos(theta),
                                                         fm::Sin(theta) * fm::Sin(phi)));
    const float azimuth = 2.0f * kPi - SolarAzimuth;
    // Holds radius, azimuth and altitude, not a Cartesian vector; sunPosition is the same point in
    // x, y, z.
    sunDirection = stage::Vector3(domeRadius, azimuth, solarAltitude);
    const float r = domeRadius;
    const float a = solarAltitude;
    sunPosition = stage::Vector3(r * fm::Cos(a) * fm::Cos(azimuth), r * fm::Sin(a), r * fm::Cos(a) * fm::Sin(azimuth));
    const float elevation = kPi / 2.0f - theta;
    sunDirection2 = stage::vec::Normalized(stage::Vector3(fm::Cos(elevation) * fm::Cos(azimuth), fm::Sin(elevation),
                                                          fm::Cos(elevation) * fm::Sin(azimuth)));
    Node()->GetPlacement().LookAt(sunDirection2);
    ComputeColour();
}

void DirectionalSun::ComputeColour() {
    const float theta = m_fTheta;
    const float m = 1.0f / (fm::Cos(theta) + 0.15f * (93.885f - theta * 162.0f / kPi));
    // Wavelengths in micrometres for red, green and blue, in the order of the colour channels. The
    // power -4.08 gives about 5.8 for red and 20.8 for blue, so blue fades fastest.
    const float lambda[3] = {0.65f, 0.57f, 0.475f};
    float channel[3] = {0.0f, 0.0f, 0.0f};
    // A floor for the colour near the horizon: 0.1 when the direction's y is 0 or less, 0.05 at y
    // = 0.05, and nothing from y = 0.1 up.
    const float glow = 0.1f * (1.0f - std::clamp(10.0f * m_vDirection.y, 0.0f, 1.0f));
    for (int i = 0; i < 3; ++i) {
        float tau = 0.0f;
        // With the sun well below the horizon m turns negative: theta = 1.8 gives 1 / (-0.227 +
        // 0.160), about -15. The exponentials would then grow instead of fade, so tau stays 0 and
        // only the glow is left.
        if (m >= 0.0f) {
            const float rayleigh =
                fm::Exp(m * (1.0f - m_vDirection.y) * rayleighLevel * -0.008735f * fm::Pow(lambda[i], -4.08f));
            tau = rayleigh * fm::Exp(-0.6453946f * m * fm::Pow(lambda[i], -1.3f));
        }
        channel[i] = tau + glow;
    }
    m_vColor = stage::Colour{channel[0], channel[1], channel[2], 1.0f};
    if (auto* light = Node()->GetComponent<stage::LightSource>()) light->SetColour(m_vColor);
}
