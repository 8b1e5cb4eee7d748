/*
 * Builds the resource descriptors through which the launcher requests its configuration files.
 * What it must know about the running client comes through a shared set of installed functions,
 * with a fallback for each one that is not set. Two of the builders ask the resource catalogue by
 * name first and make a descriptor only when it has none; the other two always make their own.
 * Every new descriptor takes its reserved number from its type.
 */
#include "HaldenEngine/Launcher/LauncherConfigRes.h"

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResPathName.h"
#include "HaldenEngine/Resource/ResType.h"
#include "Stage/core/ChanceSource.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

#include <string>
#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Being function-local, the set is constructed at the first call, so code running during static
// initialisation can use it too.
LauncherConfigRes::FileServices& Services() {
    static LauncherConfigRes::FileServices services;
    return services;
}

bool HasDownloadedFile(const std::string& name) {
    const auto& f = Services().hasDownloadedFile;
    return f ? f(name) : false;
}

std::string CfgFakeUrl(const std::string& name) {
    const auto& f = Services().cfgFakeUrl;
    if (f) return f(name);
    DebugCustom::LogError(name + " not find fake path");
    return std::string();
}

std::string LauncherResUrl() {
    const auto& f = Services().launcherResUrl;
    return f ? f() : std::string();
}

std::int32_t CsvVersion() {
    const auto& f = Services().csvVersion;
    return f ? f() : 0;
}

// For example, eRT_CsvList gives -5, which is stored as 4294967291 in the unsigned field.
std::shared_ptr<ResInfo> NewConfigDescriptor(std::int32_t type) {
    auto info = std::make_shared<ResInfo>();
    // Reserved numbers are negative; the descriptor keeps them in two's
    // complement.
    info->nResID = static_cast<std::uint32_t>(LauncherConfigRes::GetConfigResIDByType(type));
    info->iSize = 0;
    info->nCacheflags = 0;
    info->iType = static_cast<ResType>(type);
    return info;
}

}  // namespace

// Only the functions that are set replace the installed ones, so a caller can supply one answer
// and keep the others. An empty function therefore removes nothing; ResetToDefaults does that.
void LauncherConfigRes::SetFileServices(FileServices services) {
    FileServices& s = Services();
    if (services.hasDownloadedFile) s.hasDownloadedFile = std::move(services.hasDownloadedFile);
    if (services.cfgFakeUrl) s.cfgFakeUrl = std::move(services.cfgFakeUrl);
    if (services.launcherResUrl) s.launcherResUrl = std::move(services.launcherResUrl);
    if (services.csvVersion) s.csvVersion = std::move(services.csvVersion);
}

void LauncherConfigRes::ResetToDefaults() { Services() = FileServices{}; }

std::int32_t LauncherConfigRes::GetConfigResIDByType(std::int32_t type) {
    switch (type) {
        case eRT_MainVersionInfo: return -1;
        case eRT_VersionInfo: return -2;
        case eRT_PatchVersionFileList: return -3;
        case eRT_ConfigRes: return -4;
        case eRT_CsvList: return -5;
        case eRT_IniRes: return -6;
        case eRT_XMLRes: return -7;
        case eRT_QuestRes: return -8;
        case eRT_uLuaRes: return -9;
        case eRT_launch_ini: return -10;
        case eRT_launch_serverlist: return -17;
        case eRT_launch_verlog: return -18;
        case eRT_launch_version: return -19;
        case eRT_launch_localversion: return -20;
        case eRT_SingleFileCfg: return -21;
        default: return -1;
    }
}

// The text opens a query string, as in "?p=1234567", so it must go at the end of an address that
// has no query yet. A changing number keeps caches from answering with an older copy.
std::string LauncherConfigRes::GetRandCacheNumber() {
    return "?p=" + std::to_string(stage::ChanceSource::GetInstance().Range(1000000, 8000000));
}

std::shared_ptr<ResInfo> LauncherConfigRes::GetConfigResEx(const std::string& name, std::int32_t type,
                                                           const std::string& address, std::int32_t version,
                                                           bool bRandCacheNumber) {
    // A catalogue entry wins outright: the type, address, version and random number passed in are
    // then ignored.
    if (std::shared_ptr<ResInfo> known = ResInfosResource::GetResInfo(name, true)) return known;

    std::shared_ptr<ResInfo> info = NewConfigDescriptor(type);
    info->strUrl = StringHelper::ToLowerInvariant(address);
    // The fake address replaces the given one completely and is not lower-cased.
    if (GlobleConfig_IP::m_bUseFakeURL) {
        info->strUrl =
            name == GlobleConfig_IP::m_strMainVerInfo ? GlobleConfig_IP::m_strFakeMainVerURL : CfgFakeUrl(name);
    }
    // Appended after the fake address is chosen, since that assignment would otherwise drop the
    // number.
    if (bRandCacheNumber) info->strUrl += GetRandCacheNumber();
    info->strName = name;
    info->iVersion = version;
    // A file on the downloaded list is not read from the package. With no list installed the
    // answer is false, so the package copy is used.
    if (HasDownloadedFile(name)) {
        info->SetLoadFromLocal(false);
        info->nCacheflags = 2;
    } else {
        info->SetLoadFromLocal(true);
    }
    return info;
}

std::shared_ptr<ResInfo> LauncherConfigRes::GetConfigRes(const std::string& name, std::int32_t type) {
    const std::string address =
        StringHelper::ToLowerInvariant(LauncherResUrl() + GlobleConfig_IP::s_ConfigPath + name);
    // The catalogue is searched with the name as given; only the address is lower-cased.
    std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, true);
    if (!info) {
        info = NewConfigDescriptor(type);
        info->SetLoadFromLocal(false);
        info->nCacheflags = 2;
        info->strUrl = address;
        // The address already starts with the launcher's resource address, so nothing may be put
        // in front of it.
        info->bNeedAppendURL = false;
        info->strName = name;
        info->iVersion = GlobleConfig_IP::s_iVersion;
    }
    // Applies to a catalogue entry as well as to a new descriptor.
    info->bOnlyDownload = false;
    return info;
}

// Skips the catalogue and keeps a relative path in its original case. The version is the installed
// table pack version, or 0 when no function supplies it.
std::shared_ptr<ResInfo> LauncherConfigRes::GetConfigRes_Local(const std::string& name, std::int32_t type) {
    std::shared_ptr<ResInfo> info = NewConfigDescriptor(type);
    info->iVersion = CsvVersion();
    info->strUrl = GlobleConfig_IP::s_ConfigPath + name;
    info->strName = name;
    info->bOnlyDownload = false;
    return info;
}

// Returns null for an empty path, for the resource list file itself and for a name that is none of
// the known packs, so callers must check the result. The descriptor's name is the lower-cased file
// part, while its address keeps the whole lower-cased path.
std::shared_ptr<ResInfo> LauncherConfigRes::GetOtherFileResInfo(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string lower = StringHelper::ToLowerInvariant(path);
    const std::string fileName = ResPathName::FileName(lower);
    if (fileName == GlobleConfig_IP::s_ResInfoFile) return nullptr;
    const std::int32_t type = GetFileType(fileName);
    if (type == -1) return nullptr;
    std::shared_ptr<ResInfo> info = NewConfigDescriptor(type);
    info->SetLoadFromLocal(false);
    info->bNeedAppendURL = false;
    info->strUrl = lower;
    info->strName = fileName;
    info->iVersion = GlobleConfig_IP::s_iVersion;
    return info;
}

// Both sides are lower-cased, so case never matters. The settings are tested in order and the
// first match wins if two hold the same name; -1 means no match.
std::int32_t LauncherConfigRes::GetFileType(std::string_view name) {
    const std::string lower = StringHelper::ToLowerInvariant(name);
    const auto is = [&](const std::string& setting) { return lower == StringHelper::ToLowerInvariant(setting); };
    if (is(GlobleConfig_IP::s_CsvPackFile)) return eRT_CsvList;
    if (is(GlobleConfig_IP::s_QuestPackFile)) return eRT_QuestRes;
    if (is(GlobleConfig_IP::s_uLuaPackFile)) return eRT_uLuaRes;
    if (is(GlobleConfig_IP::s_XMLPackFile)) return eRT_XMLRes;
    if (is(GlobleConfig_IP::s_IniPackFile)) return eRT_IniRes;
    if (is(GlobleConfig_IP::s_LuaPackFile)) return eRT_ConfigRes;
    return -1;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kLauncherConfigResStandingReset = ResetRegistry::Standing(&LauncherConfigRes::ResetToDefaults);
