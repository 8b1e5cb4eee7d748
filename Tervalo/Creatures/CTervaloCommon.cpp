/*
 * Turns kind numbers and ids into the client's own and does small ground-plane arithmetic for
 * creatures. The functions keep no state themselves, but making an id can change shared state: for
 * monsters and trucks it raises a counter in GlobleConfig, so two calls with equal arguments give
 * different ids. Angles are degrees at the interface and radians inside.
 */
#include "Tervalo/Creatures/CTervaloCommon.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Tervalo/GameState/GameState.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/CheckedNumber.h"
#include "Tervalo/PlayerData/CTrapInfo.h"
#include "Utilites/Config/GlobleConfig.h"

tEntity_Class CTervaloCommon::GetEntityType(std::int32_t value) {
    static constexpr std::array<tEntity_Class, 12> kTable{
        tEntity_Class_Player,  tEntity_Class_Npc,     tEntity_Class_Item,    tEntity_Class_Monster,
        tEntity_Class_None,    tEntity_Class_None,    tEntity_Class_Monster, tEntity_Class_Monster,
        tEntity_Class_Pet,     tEntity_Class_Monster, tEntity_Class_ItemEx,  tEntity_Class_PlayerRobot,
    };
    if (value < 1 || value > 12) return tEntity_Class_None;
    // Values count from 1 and the table from 0, so 9 reads index 8, a pet. The values 5 and 6 pass
    // the range test yet still answer None.
    return kTable[static_cast<std::size_t>(value - 1)];
}

tEntity_Class CTervaloCommon::GetChildType(std::int32_t /*id*/) { return tEntity_Class_Monster; }

std::uint64_t CTervaloCommon::NextMonsterOnlyID(std::int32_t nMapID) {
    ++GlobleConfig::m_nMonsterOnlyIDStart;
    // The sum wraps on overflow (the build's -fwrapv): an int32 id past the limit goes negative.
    const std::int32_t nID = GlobleConfig::m_nMonsterOnlyIDStart + nMapID * 100;
    // The sign is carried into the wide id, so a wrapped, negative sum lands near the top of the
    // 64-bit range. In the plain case map 3 with the counter raised to 8 gives 308.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(nID));
}

std::uint64_t CTervaloCommon::CreateOnlyID(tEntity_Class eClass, bool bIsEntity, std::uint64_t id) {
    switch (eClass) {
        // One player id yields two world ids: 5 becomes 2005 for the entity and 1005 otherwise.
        case tEntity_Class_Player: return id + (bIsEntity ? 2000u : 1000u);
        case tEntity_Class_Monster: return NextMonsterOnlyID(GameState::GetInstance().CurMapID());
        case tEntity_Class_Trap: return CTrapInfo::NextOnlyID();
        case tEntity_Class_Truck: return 110000u + static_cast<std::uint64_t>(++GlobleConfig::m_nTrapOnlyIDStart);
        case tEntity_Class_Collect: return id + 150000u;
        case tEntity_Class_Hunt: return id + 170000u;
        case tEntity_Class_TaskMonster: return id + 180000u;
        case tEntity_Class_Grow: return id + 100000u;
        default: return 0;
    }
}

std::uint16_t CTervaloCommon::GetChangeClientMove(float fSpeed) {
    // Truncated; a negative or NaN speed is 0, one past the field's range
    // is held at its largest value.
    return stage::ClampFloatTo<std::uint16_t>(fSpeed * 200.0f * 300.0f / 500.0f);
}

void CTervaloCommon::GetAngleTo2D(float fAngle, float& x, float& y) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kDeg2Rad = kPi / 180.0f;
    // fmod keeps the sign of the angle, so r lies within one turn either way and each quadrant
    // below needs a positive and a negative range: 315 and -45 degrees give the same direction.
    const float r = std::fmod(fAngle * kDeg2Rad, 2.0f * kPi);
    const float t = std::tan(fAngle * kDeg2Rad);
    float a = 1.0f;
    float b = 0.0f;
    if (t != 0.0f) {
        // As 1 + tan² is 1/cos², a is the size of the cosine and b that of the sine; the quadrant
        // then supplies the signs. At 135 degrees t is about -1, a and b are both about 0.707, and
        // x becomes -0.707. A NaN angle matches no range and leaves x and y as the caller had
        // them.
        a = std::sqrt(1.0f / (t * t + 1.0f));
        b = std::fabs(t * a);
    }
    const auto in = [r](float lo, float hi) { return r >= lo && r <= hi; };
    // Tested in this order; at a shared bound the later range wins.
    if (in(0.0f, kPi / 2) || in(-2 * kPi, -3 * kPi / 2)) { x = a; y = b; }
    if (in(kPi / 2, kPi) || in(-3 * kPi / 2, -kPi)) { x = -a; y = b; }
    if (in(kPi, 3 * kPi / 2) || in(-kPi, -kPi / 2)) { x = -a; y = -b; }
    if (in(3 * kPi / 2, 2 * kPi) || in(-kPi / 2, 0.0f)) { x = a; y = -b; }
}

std::vector<stage::Vector2> CTervaloCommon::GenRandomPointInCircle(float fRadius, std::int32_t nCount) {
    std::vector<stage::Vector2> points;
    if (nCount <= 0) return points;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    const float fSector = 360.0f / static_cast<float>(nCount);
    for (std::int32_t i = 0; i < nCount; ++i) {
        // With radius 10 and 4 points, the point of i = 1 gets a distance from 1 to 10 and an
        // angle from 90 to 180 degrees. Distance is drawn evenly, not by area, so points lie
        // denser near the centre.
        const float fDist = random.Range(0.1f * fRadius, fRadius);
        const float fAngle = random.Range(static_cast<float>(i) * fSector, static_cast<float>(i + 1) * fSector);
        const float fRad = fAngle * std::numbers::pi_v<float> / 180.0f;
        points.emplace_back(fDist * std::sin(fRad), fDist * std::cos(fRad));
    }
    return points;
}

