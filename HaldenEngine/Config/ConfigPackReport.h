#pragma once
// What went wrong while a configuration pack was walked, kept so that the
// launcher can show it. Every failure is logged as an error when it is
// recorded, with the entry's index, number and name, so a pack that cannot be
// read whole never fails silently.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ConfigPackReport {
public:
    struct Failure {
        int entry = -1;            // index in the container; -1 for the pack as a whole
        std::int64_t number = -1;  // the entry's number; -1 when it has none or was not read
        std::string name;          // the entry's name when known
        std::string reason;
    };

    explicit ConfigPackReport(std::string pack = {}) : m_pack(std::move(pack)) {}

    // Records and logs "<pack> pack: entry <i> (number <n>, name <x>): <reason>".
    void Fail(int entry, std::int64_t number, std::string_view name, std::string_view reason);
    // A failure of the pack as a whole: "<pack> pack: <reason>".
    void FailPack(std::string_view reason);

    bool HasFailures() const noexcept { return !m_failures.empty(); }
    const std::vector<Failure>& Failures() const noexcept { return m_failures; }
    const std::string& Pack() const noexcept { return m_pack; }
    // One line per failure, as logged; empty without failures.
    std::string Summary() const;
    void Clear() noexcept { m_failures.clear(); }

    // The log line of a failure.
    std::string Describe(const Failure& f) const;

private:
    std::string m_pack;
    std::vector<Failure> m_failures;
};
