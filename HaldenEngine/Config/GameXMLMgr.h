#pragma once
// The one receiver of XML texts that the game installs in XMLManager. It
// keeps every file's text under its normalised name (backslashes made "/",
// lower case; the first text of a name wins) until InitAllXml hands the
// start-up files to their readers in a fixed order and drops all texts.
//
// The readers belong to the layers above; each installs itself here at
// start-up through SetStartupReader under its class name, and the login
// settings through SetLoginSettingsLoader. A reader not installed yet is
// passed over with a warning, after its file was looked up as usual.

#include "HaldenEngine/Config/XMLWrapper.h"
#include "Stage/runtime/NullableString.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class GameXMLMgr : public XMLWrapper {
public:
    // A reader's LoadXML: the file's text, or null when the file is missing.
    using StartupReader = std::function<void(const stage::NullableString& text)>;

    struct StartupStep {
        std::string_view fileName;
        std::string_view readerName;
    };
    // The start-up files and their readers, in the order they are read.
    static constexpr std::array<StartupStep, 9> kStartupFiles{{
        {"color.xml", "CColor_Configure"},
        {"common.xml", "CommonXML"},
        {"serverlist.xml", "ServerListXML"},
        {"backdownloadfile.xml", "BackDownLoadMgr"},
        {"hero.xml", "HeroXML"},
        {"unduechar.xml", "UndueCharXML"},
        {"undueword.xml", "UndueWordXML"},
        {"Personal.xml", "PersonalXML"},
        {"baijiaxing.xml", "BaiJiaXingXML"},
    }};

    static GameXMLMgr& Instance();
    static void ResetInstance();

    GameXMLMgr() = default;

    // Nothing for an empty name; a name already present keeps its text.
    void AddFile(const std::string& strName, const std::string& strInfo) override;
    // The text of the normalised name, or null.
    stage::NullableString GetFile(std::string_view strName) const;
    // The same; a missing name logs "not find file <normalised name>".
    stage::NullableString GetFileEx(std::string_view strName) const;

    // Hands each start-up file (GetFileEx, so a missing one is logged and its
    // reader gets null) to its reader in the order of kStartupFiles, drops
    // every stored text, then loads the login settings.
    void InitAllXml();

    // False (logged) for a name that is no start-up reader.
    bool SetStartupReader(std::string_view readerName, StartupReader reader);
    void SetLoginSettingsLoader(std::function<void()> loader) { m_loginSettingsLoader = std::move(loader); }

    std::size_t FileCount() const noexcept { return m_mapAllFileMgr.size(); }

private:
    std::unordered_map<std::string, std::string> m_mapAllFileMgr;
    std::array<StartupReader, kStartupFiles.size()> m_readers;
    std::function<void()> m_loginSettingsLoader;
};
