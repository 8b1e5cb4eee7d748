#pragma once
// The XML registry: hands the game's XML receiver to the XML manager and,
// when resources are read raw, registers every ".xml" file under the data
// folder's "Config/config/" by its relative, lower-case name.
//
// The walk takes sub-folders before the files of their folder, skips folders
// whose name contains ".svn", and takes a file whose name contains the
// suffix (compared with letter case) only where its first occurrence ends
// the name ("a.xml.xml" and "b.XML" are not taken). Within a folder, entries
// come in name order, so every machine registers the same list.

#include <filesystem>
#include <string_view>

class AllXmlDefines {
public:
    static void RegisteAllTables();
    // Registers the files under folder, named relative to strRootFolder.
    static void ProcessFile(const std::filesystem::path& folder, const std::filesystem::path& strRootFolder,
                            std::string_view strSuffix);
    // There are no XML file numbers.
    static int GetXMLType(std::string_view /*strType*/) { return 0; }

    // The folder the raw walk starts at.
    static std::filesystem::path ConfigFolder();
};
