#pragma once
// The files of one patch version, in the order of the patch file list.

#include <vector>

#include "HaldenEngine/Launcher/FileDetail.h"

class VersionFileList {
public:
    const std::vector<FileDetail>& GetFileList() const { return m_listFileList; }
    void AddRecord(const FileDetail& record) { m_listFileList.push_back(record); }
    // Whether a record of this path is listed.
    bool HasPath(const std::string& path) const;

    std::vector<FileDetail> m_listFileList;
};
