#pragma once
// One file of a patch: its path as the patch file list writes it and its
// size in bytes.

#include <cstdint>
#include <string>

class FileDetail {
public:
    std::string strPath;
    std::int32_t m_iFileSize = 0;
};
