/*
 * Collects the failures of a pack, logging each as it is recorded; Summary later joins the same
 * lines into one text.
 */
#include "HaldenEngine/Config/ConfigPackReport.h"

#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Names come from outside; a damaged one is logged readable and short.
std::string Printable(std::string_view name) {
    constexpr std::size_t kMax = 96;
    // Cut before the repair, so a character split at byte 96 is made valid too.
    std::string out = stage::ToValidUtf8(name.substr(0, kMax));
    for (char& c : out) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and would
        // turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    if (name.size() > kMax) out += "...";
    return out;
}

}  // namespace

std::string ConfigPackReport::Describe(const Failure& f) const {
    std::string line = m_pack + " pack: ";
    // FailPack passes -1 as the entry, which leaves this part out: "table pack: " is then followed
    // directly by the reason.
    if (f.entry >= 0) {
        line += "entry " + std::to_string(f.entry) + " (number ";
        line += f.number >= 0 ? std::to_string(f.number) : std::string("-");
        line += ", name ";
        line += f.name.empty() ? std::string("-") : f.name;
        line += "): ";
    }
    line += f.reason;
    return line;
}

void ConfigPackReport::Fail(int entry, std::int64_t number, std::string_view name, std::string_view reason) {
    Failure f{entry, number, Printable(name), std::string(reason)};
    DebugCustom::LogError(Describe(f));
    // Moved last, because Describe still needs the name and reason.
    m_failures.push_back(std::move(f));
}

void ConfigPackReport::FailPack(std::string_view reason) { Fail(-1, -1, {}, reason); }

std::string ConfigPackReport::Summary() const {
    std::string out;
    for (const Failure& f : m_failures) {
        if (!out.empty()) out += '\n';
        out += Describe(f);
    }
    return out;
}
