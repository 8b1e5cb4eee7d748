/*
 * Compares each record's path exactly, case included, and stops at the first match.
 */
#include "HaldenEngine/Launcher/VersionFileList.h"

bool VersionFileList::HasPath(const std::string& path) const {
    for (const FileDetail& detail : m_listFileList) {
        if (detail.strPath == path) return true;
    }
    return false;
}
