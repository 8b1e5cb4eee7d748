#pragma once
// The component that fetches the bytes of one resource at a time for the
// DownLoadHelperManager: over HTTP (through the download cache when the
// descriptor asks for it), from the package folder for "file://" addresses,
// or, in raw-file mode, through the resource's own raw read. The fetch is a
// routine resumed each frame; its outcome is told to the manager by a flag
// that the manager's next before-update pass consumes, so no continuation
// ever runs inside the routine.
//
// A resource gets one attempt and nMaxTry repeats on its address. When those
// are used up on the file server's host name, the resource switches to the
// server's numeric address and gets the same number of attempts there
// before it ends failed. A transfer that makes no progress ends by the HTTP
// client's stall time-out, so a stalled server costs one attempt instead of
// holding every later download.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/net/HttpRequest.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/NodeComponent.h"

class DownLoadHelperManager;
class Resource;

class DownLoadHelper : public stage::NodeComponent {
public:
    // Failed attempts of the current resource on its current address.
    std::int32_t failedCount = 0;
    // Repeats after the first attempt. The start-up sets 5 (with the server
    // settings); 3 is the class's own value.
    static inline std::int32_t nMaxTry = 3;
    // When the repeats on the file server's host name are used up, try its
    // numeric address as well.
    static inline bool m_bTryServerIP = true;
    // The no-progress log: every m_fCmpTime seconds of frame time without
    // progress a line is logged (the request's end is the client's time-out).
    float m_fCountTime = 0.0f;
    float m_fCmpTime = 3.0f;
    // The package-file read and the HTTP request of the running attempt.
    std::shared_ptr<stage::HttpRequest> bundleLoadRequest;
    std::shared_ptr<stage::HttpRequest> m_www;
    // The resource being fetched, or none.
    std::shared_ptr<Resource> m_res;
    DownLoadHelperManager* Parent = nullptr;

    // Tests only: the settings back to the class's values.
    static void ResetToDefaults();

    // Starts fetching, unless a request, a file read or a resource is present.
    void InitNewDownLoad(const std::shared_ptr<Resource>& res);
    // Starts the fetch again for the kept resource when nothing runs.
    void RestartDownLoad();
    // Raw-file mode: the resource's raw read at once, then the manager is
    // told and the resource dropped.
    void LoadReourceNotBundle();
    // The fetch routine.
    stage::Routine DownLoad();
    // Waits 0.1 s, then as LoadReourceNotBundle. Nothing starts it.
    stage::Routine DownLoadLocalRes();
    // Disposes a running request or file read.
    void Destroy();

    void OnFrame() override;

private:
    // The numeric address of the file server can still be tried for res.
    static bool CanTryServerIP(const Resource& res);
    void DisposeRequests();
};
