#pragma once
// Secrets and personal data (device and advertising ids, account and role
// names, tokens, receipt bodies) never reach the log as they are: a line that
// mentions one writes "***" in its place, or nothing when there was none, so
// the line still tells whether the value was present.

#include <string>
#include <string_view>

namespace logmask {

inline std::string Masked(std::string_view text) { return text.empty() ? std::string() : std::string("***"); }

}  // namespace logmask
