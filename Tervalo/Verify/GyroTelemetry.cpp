/*
 * Watches the gyroscope in two separate ways. The step that takes a game state adds up frame time
 * and sends attitude reports, while the one without arguments takes samples against the real-time
 * clock and sends their counts as a log. They share the input and GyroSettings but keep their own
 * baselines, m_vecGyroAttitude and m_LastGyroAtt, so neither disturbs the other.
 */
#include "Tervalo/Verify/GyroTelemetry.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/GyroSettings.h"
#include "Tervalo/Messages/Msg_C_S_ReqSendGyroData.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// In float, as the device reports it: 0.005f × 1000 is exactly 5 there.
std::int32_t Milli(float component) { return stage::FloatToInt32(component * 1000.0f); }

bool GyroInWorld(std::int32_t nState) {
    return nState == GameState::eGame || nState == GameState::eProbe || nState == GameState::eFight ||
           nState == GameState::eTreasureHouse || nState == GameState::ePetProbe;
}

float GyroNow() { return stage::FrameClock::GetInstance().RealtimeSinceStartup(); }

// For unit rotations the dot product is the cosine of half the angle between them, so this limit
// lets through a turn of about 0.16 degrees.
bool SameAttitude(const stage::Rotation& a, const stage::Rotation& b) { return stage::Rotation::Dot(a, b) > 0.999999f; }

}  // namespace

void GyroTelemetry::UpdateGyroInfo(std::int32_t nState, float fDTime) {
    // Out of the world (the login, the roles' screens) the settings are not read.
    if (!GyroInWorld(nState)) return;
    const GyroSettings& settings = GyroSettings::Instance();
    if (!settings.HaveSendInitGyro()) return;
    stage::InputState& input = stage::InputState::GetInstance();
    if (!m_bInitGyro) {
        m_bSupportGyro = input.Gyro().supported;
        // Read before the gyroscope is switched on below, so the first report tells the state the
        // device was found in.
        m_bIsOpenGyro = input.Gyro().enabled;
        if (m_bSupportGyro && !m_bIsOpenGyro) input.SetGyroEnabled(true);
        m_bInitGyro = true;
        m_vecGyroAttitude = input.Gyro().attitude;
        m_bIsChange = false;
        ReqSendGyroData(m_bSupportGyro, m_bIsOpenGyro, false, m_vecChangeGyroAttitude, m_vecGyroAttitude);
        return;
    }
    // While the gyroscope is missing or off the period's clock stands still.
    if (!m_bSupportGyro || !input.Gyro().enabled) return;
    const stage::Rotation attitude = input.Gyro().attitude;
    // Only the first large enough move of a period is kept; later ones do not replace it.
    if (!m_bIsChange) NoteChange(attitude);
    m_fGyroCurTime += fDTime;
    if (m_fGyroCurTime < settings.GyroTotalUpdateTime()) return;
    m_fGyroCurTime = 0.0f;
    m_bIsOpenGyro = input.Gyro().enabled;
    // The baseline moves on at each period's end, report or not, so a drift below the threshold
    // within every period is never reported.
    m_vecGyroAttitude = attitude;
    if (m_bIsChange) ReqSendGyroData(m_bSupportGyro, m_bIsOpenGyro, true, m_vecChangeGyroAttitude, attitude);
    m_bIsChange = false;
}

void GyroTelemetry::NoteChange(const stage::Rotation& attitude) {
    const std::array<std::pair<float, float>, 3> axes{{{attitude.x(), m_vecGyroAttitude.x()},
                                                       {attitude.y(), m_vecGyroAttitude.y()},
                                                       {attitude.z(), m_vecGyroAttitude.z()}}};
    for (const auto& [now, stored] : axes) {
        // Both sides are cut to thousandths before they are compared: 0.1105 against 0.1 is 110 -
        // 100 = 10, which meets a threshold of 10. The 64-bit difference cannot overflow.
        if (std::abs(std::int64_t{Milli(now)} - Milli(stored)) >= GyroSettings::Instance().GyroErrorCount()) {
            m_vecChangeGyroAttitude = attitude;
            m_bIsChange = true;
            return;
        }
    }
}

void GyroTelemetry::UpdateGyroInfo() {
    GyroUpdate();
    const GyroSettings& settings = GyroSettings::Instance();
    const float fMin = settings.GyroTotalUpdateTimeExMin();
    const float fMax = settings.GyroTotalUpdateTimeExMax();
    // A bound of zero or less holds the log back, but the sample above is already counted and goes
    // into the first log sent later.
    if (fMin <= 0.0f || fMax <= 0.0f) return;
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const float now = GyroNow();
    // The negative start value marks that no interval was drawn yet; the first log waits out a
    // full one from here.
    if (m_fLastSendGyroTime < 0.0f) {
        m_fGyroSendIntervalTime = chance.Range(fMin, fMax);
        m_fLastSendGyroTime = now;
    }
    if (now - m_fLastSendGyroTime <= m_fGyroSendIntervalTime) return;
    const bool supported = stage::InputState::GetInstance().Gyro().supported;
    VerifyBoxNet::Instance().SendActiveLog(3, supported ? 1 : 0, m_nGyroTotalCount, m_nGyroChangedCount, 0, 0, 0);
    m_fGyroSendIntervalTime = chance.Range(fMin, fMax);
    m_fLastSendGyroTime = now;
    m_nGyroTotalCount = 0;
    m_nGyroChangedCount = 0;
}

void GyroTelemetry::GyroUpdate() {
    const float now = GyroNow();
    if (now - m_fGyroUpdateTime <= m_fGryoUpdateInterval) return;
    // Set to now rather than moved on by one interval, so a long frame yields one sample and no
    // catching up.
    m_fGyroUpdateTime = now;
    const stage::Rotation attitude = stage::InputState::GetInstance().Gyro().attitude;
    const stage::Vector3 euler = attitude.EulerAngles();
    if (InRange(euler.x, euler.y, euler.z)) {
        // The first sample in range becomes its own baseline; otherwise it would be compared with
        // an attitude that was never read in range.
        if (!m_bSettedGyro) {
            m_LastGyroAtt = attitude;
            m_bSettedGyro = true;
        }
        if (!SameAttitude(m_LastGyroAtt, attitude)) ++m_nGyroChangedCount;
    }
    // Samples out of range count in the total alone, yet still become the baseline for the next
    // one.
    ++m_nGyroTotalCount;
    m_LastGyroAtt = attitude;
}

bool GyroTelemetry::InRange(float x, float y, float z) {
    for (float a : {x, y, z}) {
        // Written as a negation so that NaN, which fails every comparison, is out of range too.
        if (!(a >= 0.0f && a <= 360.0f)) return false;
    }
    return true;
}

void GyroTelemetry::ReqSendGyroData(bool bSupport, bool bOpen, bool bChange, const stage::Rotation& change,
                                    const stage::Rotation& attitude) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqSendGyroData>(Msg_C_S_ReqSendGyroData::kMsgType);
    if (!msg) return;
    msg->bIsSupport = bSupport;
    msg->bIsOpen = bOpen;
    msg->bChange = bChange;
    msg->nChangeX = Milli(change.x());
    msg->nChangeY = Milli(change.y());
    msg->nChangeZ = Milli(change.z());
    msg->nAttitudeX = Milli(attitude.x());
    msg->nAttitudeY = Milli(attitude.y());
    msg->nAttitudeZ = Milli(attitude.z());
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}
