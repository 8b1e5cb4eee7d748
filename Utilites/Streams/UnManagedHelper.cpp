#include "Utilites/Streams/UnManagedHelper.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/CryptoLibrary.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/DateTime.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/LittleEndian.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <random>
#include "Utilites/Core/ResetRegistry.h"

namespace {

UnManagedHelper::LocalTicksSource& TicksSource() {
    static UnManagedHelper::LocalTicksSource source;
    return source;
}

}  // namespace

bool UnManagedHelper::OnPtrToByte(const NativeCursor& pPtr, std::vector<std::uint8_t>& bytes,
                                  int nSize) {
    if (pPtr.IsNull() || nSize < 1) {
        return false;
    }
    const auto n = static_cast<std::size_t>(nSize);
    const std::uint8_t* at = pPtr.Peek(n);
    if (at == nullptr || n > bytes.size()) {
        DebugCustom::LogError(
            fmt::format("UnManagedHelper.OnPtrToByte: {} bytes refused: {} remain in the buffer, "
                        "the array holds {}",
                        n, pPtr.Remaining(), bytes.size()));
        return false;
    }
    std::memcpy(bytes.data(), at, n);
    return true;
}

bool UnManagedHelper::memset(const NativeCursor& pSrc, std::uint8_t bVal, int nLen) {
    if (pSrc.IsNull() || nLen < 1) {
        return false;
    }
    const auto n = static_cast<std::size_t>(nLen);
    std::uint8_t* at = pSrc.PeekWritable(n);
    if (at == nullptr) {
        DebugCustom::LogError(
            fmt::format("UnManagedHelper.memset: {} bytes refused: {} remain in the buffer{}", n,
                        pSrc.Remaining(), pSrc.IsWritable() ? "" : " (read-only)"));
        return false;
    }
    std::memset(at, bVal, n);
    return true;
}

std::int32_t UnManagedHelper::GetTickCount() {
    // The engine's clock, so that tests and the frame loop share one time base.
    return stage::FrameClock::GetInstance().TickCount();
}

std::int64_t UnManagedHelper::HQ_TimeGetTime() {
    const LocalTicksSource& source = TicksSource();
    const std::int64_t ticks = source ? source() : DeviceLocalTicks();
    return ticks / 10000;
}

void UnManagedHelper::SetLocalTicksSource(LocalTicksSource source) {
    TicksSource() = std::move(source);
}

void UnManagedHelper::ResetToDefaults() {
    TicksSource() = nullptr;
}

std::int64_t UnManagedHelper::DeviceLocalTicks() {
    return stage::DateTime::Now().Ticks();
}

int UnManagedHelper::rand(int nMax) {
    if (nMax == 0) {
        nMax = std::numeric_limits<std::int32_t>::max();
    }
    return stage::ChanceSource::GetInstance().Range(0, nMax);
}

int UnManagedHelper::rand(int nMin, int nMax) {
    return stage::ChanceSource::GetInstance().Range(nMin, nMax);
}

std::int64_t UnManagedHelper::CreateOnlyID() {
    std::uint8_t guid[16];
    if (!stage::RandomBytes(guid, sizeof guid)) {
        DebugCustom::LogError("UnManagedHelper.CreateOnlyID: no random bytes from OpenSSL");
        std::random_device device;
        for (std::uint8_t& b : guid) {
            b = static_cast<std::uint8_t>(device());
        }
    }
    // Version 4 in the high nibble of the third field (stored little-endian,
    // so byte 7), the variant in byte 8.
    guid[7] = static_cast<std::uint8_t>((guid[7] & 0x0F) | 0x40);
    guid[8] = static_cast<std::uint8_t>((guid[8] & 0x3F) | 0x80);
    return LittleEndian::Load<std::int64_t>(guid);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kUnManagedHelperStandingReset = ResetRegistry::Standing(&UnManagedHelper::ResetToDefaults);
