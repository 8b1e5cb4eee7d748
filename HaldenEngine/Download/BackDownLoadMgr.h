#pragma once
// The background downloader: while the game runs on a local area network it
// fetches, one file every ten seconds, the resource files of the scenes the
// player has not needed yet (listed in "backdownloadfile.xml"), so that
// later scene changes find them in the download cache. It acts only when
// resources come from the file server and scene download is on
// (GlobleConfig_IP::m_bUseDownloadScene). Main thread only; at most one
// background fetch is under way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"

class BackDownLoadHost;
class ResInfo;
class Resource;

class BackDownLoadMgr {
public:
    using FileList = std::vector<std::string>;
    // Scene name as written in the list to the paths still to fetch for it,
    // in document order; scenes keep the order of their first appearance.
    using SceneMap = stage::OrderedMap<std::string, std::shared_ptr<FileList>>;

    // Seconds between two background fetches.
    static constexpr float kCheckInterval = 10.0f;

    // Time gathered towards the next fetch.
    static inline float m_fCheckBackDownLoadTime = 0.0f;

    static BackDownLoadMgr& Instance();
    // Tests only: a fresh downloader, the timer at 0 and the base host.
    static void ResetInstance();

    // The game's answers; null installs the base.
    static void SetHost(std::shared_ptr<BackDownLoadHost> host);
    static BackDownLoadHost& Host();
    // Installs LoadXML as the start-up reader of "backdownloadfile.xml".
    static void InstallXmlReader();

    // The XML registry's hand-over: in file-server mode with scene download
    // on, ReadXML and then InitCheck; otherwise nothing.
    void LoadXML(const stage::NullableString& text);
    // Empties the queue and fills it from the list. A text that is absent or
    // not XML, and a scene without a name, end the reading with a logged
    // error; what was read before stays. A file without a path is skipped
    // (logged).
    void ReadXML(const stage::NullableString& text);
    void InsertFile(const std::string& scene, const std::string& path);
    // In file-server mode with scene download on: drops every path whose file
    // name without extension (as written) is recorded as downloaded, then
    // every scene left without paths.
    void InitCheck();

    // The per-frame tick with the frame's elapsed time. The timer advances
    // only while the game runs with its main role, on a local area network,
    // with something queued and no fetch under way.
    void CheckBackDownLoad(float deltaTime);
    // The next path to fetch, or empty text.
    std::string GetNextFile();
    // The end of a background fetch: a fetched file is recorded as
    // downloaded; a failed one is passed over.
    void UpdateDownLoadSucceed(const std::shared_ptr<Resource>& res);

    // Entering the world on a map (at least 1): records the map scene's files
    // as downloaded and takes the scene out of the queue. False when the map
    // has no world-map row.
    bool CheckNeedDownLoad(std::int32_t mapId);
    // The same without a result and without the recorded-name check.
    void ManualDownLoad(std::int32_t mapId);
    // The catalogue size in bytes of the map scene's queued files; true when
    // above 0.
    bool IsNeedDownLoad(std::int32_t mapId, std::int32_t& length);

    const SceneMap& GetBackDownloadFileList() const { return m_dicBackDownLoadFile; }
    bool IsDownloading() const { return m_bDownloading; }

    bool m_bDownloading = false;

private:
    static bool IsActive();
    static void OnFetched(const std::shared_ptr<Resource>& res);

    SceneMap m_dicBackDownLoadFile;
    // The descriptor of the fetch under way and whether the fetch put the
    // fetch-only mark on it (taken off again at the end).
    std::shared_ptr<ResInfo> m_fetchInfo;
    bool m_bMarkedOnlyDownload = false;
};
