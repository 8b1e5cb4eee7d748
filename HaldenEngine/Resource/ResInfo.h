#pragma once
// The descriptor of one loadable file: number, address, name, version, size,
// type, cache flag and loading options.
//
// A descriptor is shared (std::shared_ptr): the catalogue, the resource made
// from it and the callers hold the same object and see each other's changes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "HaldenEngine/Resource/IResBakedData.h"
#include "HaldenEngine/Resource/IResInstancePool.h"
#include "HaldenEngine/Resource/ResLoadPriority.h"
#include "HaldenEngine/Resource/ResType.h"

class StreamWrapper;
struct PrefabPoolSetting;

namespace stage {
class SceneNode;
}

class ResInfo {
public:
    // Taken over as the download priority by the model-type resources.
    ResLoadPriority resLoadPriority = eRLP_Normal;
    // Relative address: lower case, "/" separators.
    std::string strUrl;
    // Used in place of strUrl while replacement paths are on.
    std::string strFakeUrl;
    // Lower case; the catalogue's name key and the asset's name in its bundle.
    std::string strName;
    // The version under which the download cache keeps the file.
    std::int32_t iVersion = 0;
    ResType iType = eRT_VersionInfo;
    std::int32_t iSize = 0;
    // 0: read from the app package when m_bLoadFromLcoal, else fetched anew;
    // any other value (the client writes 2): through the download cache.
    std::uint32_t nCacheflags = 0;
    // The key in the catalogue and in every manager. Reserved numbers of
    // configuration files are negative, held in two's complement.
    std::uint32_t nResID = 0;
    // Carried and written; read by nothing.
    std::uint32_t nResExr = 0;
    // The file-server base path goes in front of the address.
    bool bNeedAppendURL = true;
    bool m_bLoadFromLcoal = true;
    // Fetch only: the resource ends failed once its callbacks are queued.
    bool bOnlyDownload = false;
    std::shared_ptr<IResInstancePool> m_CacheInfo;
    std::shared_ptr<IResBakedData> m_cookData;
    // The download slot loads the named asset asynchronously.
    bool m_bAsyncLoadAsset = false;

    ResInfo() = default;

    // patch + 1000 * main.
    static std::int32_t CaclVersion(std::int32_t mainVersion, std::int32_t patchVersion);

    // Gives the descriptor its instance pool, on the persistent folder when
    // given, else on a folder of its own under the other; once only (a second
    // call logs an error and changes nothing).
    void BuildCacheInfo(stage::SceneNode* persistCacheParentFolder, stage::SceneNode* noPersistCacheParentFolder,
                        const PrefabPoolSetting* setting);

    void SetLoadFromLocal(bool b) { m_bLoadFromLcoal = b; }
    bool IsLoadFromLocal() const { return m_bLoadFromLcoal; }

    // One catalogue record: the type label, address and name enciphered, the
    // version, size, number, cache flag and extra number, then the
    // replacement address enciphered. The texts come out normalised (lower
    // case, "/" separators). False, with an error logged, for a record cut
    // short or a text that does not decipher; the descriptor is then not to
    // be used.
    bool Load(StreamWrapper& stream);
    void Save(StreamWrapper& stream) const;

    // The catalogue label of a type; "未知" with a logged error for a type
    // without one.
    static std::string Type2String(std::int32_t type);
    // The type of a label; eRT_UnKnown with a logged error for no match.
    static ResType String2Type(std::string_view label);
    // The name up to and including its first "_"; empty without one.
    static std::string GetPrefixString(std::string_view name);
    // The type whose prefix is exactly the name's (case counts); eRT_UnKnown
    // otherwise, silently.
    static ResType PrefixString2Type(std::string_view name);
    // The file-name prefix of a type; "未知" with a logged error for a type
    // without one (eRT_StateMachineRes among them: its prefix is read only).
    static std::string Type2StringPrefix(std::int32_t type);
};
