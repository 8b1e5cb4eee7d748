#include "Stage/runtime/TextCollate.h"

#include <unicode/ucol.h>
#include <unicode/uvernum.h>

#include <cstdint>
#include <limits>

#include "Stage/runtime/LateLibrary.h"

namespace stage {

namespace {

// ICU's functions carry its major version in their names (ucol_open is
// ucol_open_72 for ICU 72): the name the headers give, spelled out.
#define STAGE_ICU_NAME2(fn) #fn
#define STAGE_ICU_NAME(fn) STAGE_ICU_NAME2(fn)

// ICU's collation, opened at the first comparison (it brings the 30 MB data
// library and the common library with it).
struct Collation {
    decltype(&::ucol_open) open = nullptr;
    decltype(&::ucol_close) close = nullptr;
    decltype(&::ucol_setStrength) setStrength = nullptr;
    decltype(&::ucol_setAttribute) setAttribute = nullptr;
    decltype(&::ucol_strcollUTF8) strcollUTF8 = nullptr;
    UCollator* root = nullptr;
};

Collation OpenCollation() noexcept {
    LateLibrary so("libicui18n.so." U_ICU_VERSION_SHORT);
    Collation c;
    so.Take(c.open, STAGE_ICU_NAME(ucol_open));
    so.Take(c.close, STAGE_ICU_NAME(ucol_close));
    so.Take(c.setStrength, STAGE_ICU_NAME(ucol_setStrength));
    so.Take(c.setAttribute, STAGE_ICU_NAME(ucol_setAttribute));
    so.Take(c.strcollUTF8, STAGE_ICU_NAME(ucol_strcollUTF8));
    if (!so.Complete()) return {};
    UErrorCode status = U_ZERO_ERROR;
    UCollator* root = c.open("", &status);
    if (U_FAILURE(status)) {
        if (root != nullptr) c.close(root);
        return {};
    }
    c.setStrength(root, UCOL_TERTIARY);
    c.setAttribute(root, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    if (U_FAILURE(status)) {
        c.close(root);
        return {};
    }
    c.root = root;
    return c;
}

#undef STAGE_ICU_NAME
#undef STAGE_ICU_NAME2

// The one root collator, opened on first use and kept for the process;
// comparing through a shared collator is safe from any thread (its settings
// never change after set-up).
const Collation& RootCollation() noexcept {
    static const Collation collation = OpenCollation();
    return collation;
}

}  // namespace

bool CultureEquals(std::string_view a, std::string_view b) noexcept {
    constexpr std::size_t kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    if (a.size() > kMax || b.size() > kMax) return false;
    const Collation& c = RootCollation();
    if (c.root == nullptr) return false;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = c.strcollUTF8(c.root, a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                                  static_cast<std::int32_t>(b.size()), &status);
    return U_SUCCESS(status) && result == UCOL_EQUAL;
}

}  // namespace stage
