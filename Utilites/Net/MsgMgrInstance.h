#pragma once
// The queues of outgoing requests and the connect throttle of the message
// manager. MsgMgr's frame pass drives it: one queued request is sent per
// frame while the game connection is up and sending is allowed, and while
// requests wait without a connection a connect is started at most every
// 10,000 ms.
//
// Queued requests are shared: the request cache keeps the same object for
// re-sending (and the battle requests update it in place there).
//
// One object, made by GetInstance() on first use. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Utilites/Containers/ListView.h"
#include "Utilites/Net/MsgBase.h"

class MsgMgrInstance {
public:
    using OnConnectServerCallBack = std::function<void()>;

    // The channel-1 queue holds at most this many requests, the oldest
    // dropped (with a log line) to make room.
    static constexpr std::int32_t kMaxCheckMsg = 256;
    // A connect may be started again this long after the previous one.
    static constexpr std::int64_t kReqConnectIntervalMs = 10000;

    MsgMgrInstance() = default;

    static MsgMgrInstance& GetInstance();
    // Tests only: the next GetInstance() makes a fresh object; the connect
    // callback is removed and PlatForm is 0 again.
    static void ResetInstance();

    // Appends the request to the queue of its channel (1, or 0 for any other
    // value; channel 1 keeps the newest kMaxCheckMsg). With bCheck a request is dropped while one of the same number
    // waits in the channel-0 queue. A null request is ignored.
    void InsertMsg(std::shared_ptr<MsgBase> msg, bool bCheck, int iChannel);
    // The queue pass, run by MsgMgr's before-update pass.
    void SingletonBeforeUpdate(float fTime, float fDTime);
    // Notes that a connect was started now (the throttle counts from here).
    void ConnectServerTime();
    // Replaces the callback run to connect.
    static void SetOnConnectServerCallBack(OnConnectServerCallBack callBack);

    // The number of a dotted version text: the parts from the last to the
    // first, skipping every part that is not an integer, the k-th integer
    // taken weighing 10^k; 4 is added to the first part of the text when it
    // is an integer. "1.2.3" gives 523, "2.0.10" 610, "7" 11; a text without
    // an integer part gives -1. Sums wrap as 32-bit integers.
    static int ParseVersion(std::string_view str);
    // 0 on an iPhone, 1 on Android, 2 in the editor on macOS, 3 in the editor
    // on Windows, -1 elsewhere.
    static int GetPlatForm();
    // The store platform the build was made for (the root script's PLTType
    // setting, 0 the editor); the login requests carry it.
    static inline int PlatForm = 0;
    // The test version the developer's profile command stored, read at
    // start (0 unless a developer run set it).
    static inline std::int32_t testVer = 0;

    // --- state, in the system's order
    ListView<std::shared_ptr<MsgBase>> m_lstMsg;       // channel 0, oldest first
    ListView<std::shared_ptr<MsgBase>> m_lstCheckMsg;  // channel 1; nothing sends it
    bool m_bCanReqConnect = true;
    std::int64_t m_dwReqTime = 0;  // monotonic ms of the last connect started
    bool CanSendMsg = true;
    static inline OnConnectServerCallBack OnConnectServer;
};
