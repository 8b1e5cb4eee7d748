/*
 * Builds one marked-up text from a map of attribute bonuses, taking each caption from the string
 * table by adding the attribute number to a base.
 */
#include "TervaloUtil/Tables/BonusText.h"

#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/Tables/CStringTable.h"

#include <limits>

namespace {

constexpr std::string_view kGreenOpen = "[00FF41]";
constexpr std::string_view kColourClose = "[-]";
constexpr std::string_view kRunGap = "   ";

std::string Caption(int firstCaption, std::int32_t attribute) {
    // The sum is made in 64 bits so that a large attribute cannot overflow; a result beyond int,
    // or a table that is not loaded, gives an empty caption.
    const std::int64_t id = static_cast<std::int64_t>(firstCaption) + attribute;
    const auto& strings = CStringTable::Instance();
    if (!strings || id > std::numeric_limits<int>::max()) return std::string();
    return strings->GetString(static_cast<int>(id));
}

}  // namespace

std::string BonusText::Build(std::string_view head, const stage::OrderedMap<std::int32_t, std::int32_t>& bonuses,
                             int firstCaption, std::string_view after, bool bLine) {
    std::string out(head);
    for (const auto& [attribute, value] : bonuses) {
        // Skipping negative attributes here also spares Caption a check for a lower bound.
        if (attribute < 0 || value < 1) continue;
        out += kGreenOpen;
        out += Caption(firstCaption, attribute);
        out += '+';
        out += stage::IntegerToString(value);
        out += kColourClose;
        out += after;
        if (bLine) {
            out += '\n';
        } else {
            // The gap follows the last run too, so the text ends in three spaces.
            out += kRunGap;
        }
    }
    return out;
}
