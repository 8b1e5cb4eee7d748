#pragma once
// What the dungeon tests share: vertices from coordinates, running a python3
// reference script with an interpreter that has scipy and networkx, and a
// temporary file.

#include "MapGenerator/Vertex.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mapgentest {

inline std::vector<VertexPtr> Points(const std::vector<std::pair<float, float>>& xy) {
    std::vector<VertexPtr> out;
    for (const auto& p : xy) out.push_back(std::make_shared<Vertex>(stage::Vector3{p.first, p.second, 0.0f}));
    return out;
}

// Standard output of a command and its exit status.
inline std::string Capture(const std::string& command, int* status) {
    std::string out;
    *status = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        *status = pclose(p);
    }
    return out;
}

// The build's interpreter when it has scipy and networkx, else the
// system's (Debian's python3-scipy and python3-networkx install there).
inline std::string ReferencePython() {
    for (const std::string& candidate : {std::string(TERVALO_PYTHON), std::string("/usr/bin/python3")}) {
        int status = 0;
        Capture("'" + candidate + "' -c 'import scipy.spatial, networkx' 2>/dev/null", &status);
        if (status == 0) return candidate;
    }
    return {};
}

inline std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tervalo_" + std::to_string(getpid()) + "_" + name);
}

}  // namespace mapgentest
