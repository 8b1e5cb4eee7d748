#pragma once
// Shared by the date-time and server-clock tests: a scoped device zone and the
// python3 reference answers of tests/fixtures/time_reference.py.

#include "tests/TestPaths.h"
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace timetest {

// Switches TZ for one scope and restores it afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (m_had) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    bool m_had = false;
    std::string m_old;
};

// The answer lines of the reference script for the given arguments (empty
// when the script failed).
inline std::vector<std::string> Reference(const std::string& args) {
    const std::string cmd =
        std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR + "/time_reference.py " + args;
    std::vector<std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return lines;
    std::string line;
    int c = 0;
    while ((c = std::fgetc(pipe.get())) != EOF) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    return lines;
}

}  // namespace timetest
