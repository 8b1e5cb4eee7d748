#include "Stage/runtime/TextCollate.h"

#include <unicode/ucol.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace stage {

namespace {

struct CollatorClose {
    void operator()(UCollator* c) const noexcept { ucol_close(c); }
};

// The one root collator, opened on first use; comparing through a shared
// collator is safe from any thread (its settings never change after set-up).
UCollator* RootCollator() noexcept {
    static const std::unique_ptr<UCollator, CollatorClose> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status)) {
            if (c != nullptr) ucol_close(c);
            return std::unique_ptr<UCollator, CollatorClose>();
        }
        ucol_setStrength(c, UCOL_TERTIARY);
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        if (U_FAILURE(status)) {
            ucol_close(c);
            return std::unique_ptr<UCollator, CollatorClose>();
        }
        return std::unique_ptr<UCollator, CollatorClose>(c);
    }();
    return collator.get();
}

}  // namespace

bool CultureEquals(std::string_view a, std::string_view b) noexcept {
    constexpr std::size_t kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    if (a.size() > kMax || b.size() > kMax) return false;
    UCollator* collator = RootCollator();
    if (collator == nullptr) return false;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(collator, a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                         static_cast<std::int32_t>(b.size()), &status);
    return U_SUCCESS(status) && result == UCOL_EQUAL;
}

}  // namespace stage
