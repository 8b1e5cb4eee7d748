#pragma once
// What the loopback game server says: the frames it sends to each client
// on connect and the replies by received message number. A script file is
// one command a line ("#" starts a comment):
//
//     connect <number> <body>           sent on accept, in file order
//     on <received> <number> <body>     sent on each frame <received>
//
// with the body "empty", "echo" (the received frame's body), "hex <digits>"
// (spaces between them allowed) or "json <text>", in which "{time}" becomes
// the server time text ("Mon Dec 28 08:25:16 2026", UTC) and "{ms}" the
// milliseconds since 1970. Without a file: the control reply 2674 (work type
// 1, resource server 1), the ping 4 echoed and 94 answered with 1003.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct PeerFrame {
    enum class Body { Bytes, Echo, Json };
    std::int16_t number = 0;
    Body kind = Body::Bytes;
    std::vector<std::uint8_t> bytes;  // Bytes
    std::string json;                 // Json, placeholders unfilled
};

class PeerScript {
public:
    std::vector<PeerFrame> onConnect;
    std::map<std::int16_t, std::vector<PeerFrame>> replies;

    static PeerScript Default();
    // Null with `error` = "<file>:<line>: <reason>" when it does not parse.
    static std::optional<PeerScript> Read(const std::string& path, std::string& error);
    static std::optional<PeerScript> Parse(const std::string& text, const std::string& name, std::string& error);

    // The body to send: echo copies `received`, json fills the placeholders.
    static std::vector<std::uint8_t> BodyOf(const PeerFrame& frame, const std::vector<std::uint8_t>& received);
};
