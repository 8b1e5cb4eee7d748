#pragma once
// The developer message harness: sends requests of the game protocol
// without the screens that normally build them, started only from the
// developer console. Its builders (CMsgTestBuilders, generated from the
// message catalogue and msgtest.desc beside this file) each make one
// request, write fixed filler values when asked, and queue it on the
// ordinary outgoing queue. The harness keeps no record of what it sent,
// handles no reply, and never reads the credential vault, the login
// settings or the player's state: its login password is a filler text.

#include <cstddef>
#include <cstdint>

class CMsgTest {
public:
    static CMsgTest& Instance();
    static void ResetInstance();

    // Every builder of the run in the order of its place (0 to 402; the step
    // log, request 1632, at 68 on channel 1); the arena builders (82 to 85)
    // are called with false, the others with bRand.
    void MsgTest(bool bRand);
    // Request 1632 on channel 1, its two texts filled with bRand.
    void TM_ComCore_Steps(bool bRand);
    // Does nothing; not part of the run.
    void TM_ReqChangeSave(bool /*bRand*/) {}
    // Request 303 with the bundle id and the developer advert-data file's
    // text; nothing (logged) for a missing file or one larger than the
    // request's text field (kMaxAsaBytes).
    static constexpr std::size_t kMaxAsaBytes = 2048;
    void TestAsa();
};
