#pragma once
// What the loopback game server says: the frames it sends to each client
// on connect and the replies by received message number. A script file is
// one command a line ("#" starts a comment):
//
//     connect <number> <body>           sent on accept, in file order
//     connect frames <file>             the whole frames of a file, in order
//     connect serverlist <id> <name>    the server list as 2678 pieces: one
//                                       server naming the peer's own address
//                                       and port, marked as the default
//     connect flipped serverlist <id> <name>
//                                       the same pieces with every byte of
//                                       the list's text inverted: a list
//                                       that arrives whole but is no XML
//     connect client <n> ...            any connect line, only on the n-th
//                                       accepted connection (from 1)
//     on <received> [<condition>...] <number> <body>
//     on <received> [<condition>...] frames <file>
//     on <received> [<condition>...] drop
//     on <received> [<condition>...] keep <file>
//     on <received> [<condition>...] clock +<seconds>
//
// Every "on" line whose conditions hold answers the received frame, in file
// order; "drop" closes the connection once what was queued before it is
// written; "keep" sends nothing and writes the received frame's body, whole,
// to a file beside the script (a plain file name, no folder), replacing
// what it held: what the server keeps of a request, for later runs to read
// (a role created by request 88, say); "clock" sends nothing and moves the
// server's clock ahead by that many seconds, for every later placeholder of
// every connection (a long wait that the test does not sit through). The
// conditions:
//
//     client <n>             only on the n-th accepted connection (from 1)
//     nth <n>                only on the n-th received frame that meets the
//                            line's other conditions (from 1, over every
//                            connection): a second visit of a map meeting
//                            another team than the first
//     when <key>=<value>     only when the received JSON body's member <key>
//                            is the text <value>
//     unless <key>=<value>   only when it is not (a body without the member
//                            passes): a flight to any map but the town
//     copy <from>=<to>       (json bodies) the reply's member <to> becomes
//                            the received body's member <from>; (frames of
//                            a character record, 1002 chunks) <to> is a
//                            path of members, "1BO/6AE", into the record's
//                            text, which is compressed and cut again: the
//                            record names the account that logged in, as a
//                            real server's does
//     delay <seconds>        the line acts that many seconds (1 to 3600)
//                            after the frame came, not at once; a body's
//                            placeholders read the clock then
//
// A "hold" line makes a reply late, whichever line sends it (the shared
// login road's included), so a feature's script can answer late without
// repeating the line that answers:
//
//     hold <number> [nth <n>] <seconds>
//     hold <number> [nth <n>] until <received>
//
// every frame numbered <number> that the server would write (on connect or
// in answer, by any line, a delayed one too) is held back: for that many seconds (1 to 3600), or until the
// client next sends a frame numbered <received> on that connection, when
// the held frames go out in the order they were held, ahead of that
// frame's own answers. With nth only the n-th such frame is held (from 1,
// over every connection). A held frame is logged when it is written; one
// still held when its connection closes is never sent. The first hold line
// of a number that applies holds the frame.
//
// with the body "empty", "echo" (the received frame's body), "hex <digits>"
// (spaces between them allowed) or "json <text>", in which "{time}" becomes
// the server time text ("Mon Dec 28 08:25:16 2026", UTC), "{ms}" the
// milliseconds and "{s}" the seconds since 1970 of the server's clock (the
// wall clock or the clock StartClockAt placed, moved on by any clock line).
// A frames file holds whole frames as the client reads them (a relative
// name is read beside the script). Without a file:
// the control reply 2674 (work type 1, resource server 1) and the server
// list (server 1, "Loopback") on accept, the ping 4 echoed and 94 answered
// with 1003.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PeerFrame {
    enum class Body { Bytes, Echo, Json, Frames, Drop, ServerList, Keep, Clock };
    std::int16_t number = 0;
    Body kind = Body::Bytes;
    std::vector<std::uint8_t> bytes;               // Bytes
    std::string json;                              // Json, placeholders unfilled
    std::vector<std::vector<std::uint8_t>> frames;  // Frames: whole frames
    std::int32_t serverID = 0;                     // ServerList
    std::string serverName;                        // ServerList
    bool flipped = false;                          // ServerList: every byte of its text inverted
    int client = 0;                                // on connect: 0 every connection, else only the n-th
    std::string keepPath;                          // Keep: the file beside the script
    std::chrono::seconds clockStep{0};             // Clock: how far the clock moves ahead
};

// One "on" line: its conditions and what it sends.
struct PeerRule {
    std::string name;  // "<script>:<line>", for the log
    int client = 0;    // 0: every connection
    long nth = 0;      // 0: every frame that meets the other conditions
    std::optional<std::pair<std::string, std::string>> when;
    std::optional<std::pair<std::string, std::string>> unless;
    std::vector<std::pair<std::string, std::string>> copies;
    std::chrono::seconds delay{0};  // 0: at once
    PeerFrame frame;

    // The conditions but nth, which counts what these let through.
    bool Matches(int nClient, const std::vector<std::uint8_t>& received) const;
};

// One "hold" line: the number it holds and until when.
struct PeerHold {
    std::string name;  // "<script>:<line>"
    std::int16_t number = 0;
    long nth = 0;                         // 0: every frame of the number
    std::chrono::seconds hold{0};         // a time, when no received number is named
    std::optional<std::int16_t> until;    // held until the client sends this number
};

class PeerScript {
public:
    std::vector<PeerFrame> onConnect;
    std::map<std::int16_t, std::vector<PeerRule>> replies;
    std::vector<PeerHold> holds;

    static PeerScript Default();
    // Null with `error` = "<file>:<line>: <reason>" when it does not parse.
    static std::optional<PeerScript> Read(const std::string& path, std::string& error);
    // `folder`: where the frames files of relative names are.
    static std::optional<PeerScript> Parse(const std::string& text, const std::string& name, std::string& error,
                                           const std::string& folder = ".");

    // The body to send: echo copies `received`, json fills the placeholders
    // (from the server's clock moved `ahead`) and the copied members.
    static std::vector<std::uint8_t> BodyOf(const PeerRule& rule, const std::vector<std::uint8_t>& received,
                                            std::chrono::seconds ahead = std::chrono::seconds(0));
    static std::vector<std::uint8_t> BodyOf(const PeerFrame& frame, const std::vector<std::uint8_t>& received,
                                            std::chrono::seconds ahead = std::chrono::seconds(0));
    // A frames line with copies: the record its 1002 chunks carry, with the
    // copied members, as whole frames again; nothing, with `error` saying
    // why, when the frames are no character record.
    static std::optional<std::vector<std::vector<std::uint8_t>>> RecordFrames(
        const PeerRule& rule, const std::vector<std::uint8_t>& received, std::string& error);
    // The server's clock reads `start` now and runs on with the steady
    // clock from there (a run placed on a given day and hour); without it
    // the server's clock is the wall clock.
    static void StartClockAt(std::chrono::system_clock::time_point start);
    static std::chrono::system_clock::time_point Now();
    // Keep: writes `received` to the frame's file through a temporary file
    // beside it; false, with `error` saying why, when it cannot.
    static bool Keep(const PeerFrame& frame, const std::vector<std::uint8_t>& received, std::string& error);
    // The 2678 pieces of a one-server list at 127.0.0.1:port.
    static std::vector<std::vector<std::uint8_t>> ServerListPieces(const PeerFrame& frame, std::uint16_t port);
};
