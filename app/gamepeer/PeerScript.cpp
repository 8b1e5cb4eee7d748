#include "app/gamepeer/PeerScript.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kDefault =
    "connect 2674 hex 0100 0100 00000000 00 00 00 00\n"
    "on 4 4 echo\n"
    "on 94 1003 json {\"1TE\":\"{time}\",\"2SE\":\"{ms}\"}\n";

// The largest body a frame can carry: 65,535 bytes less the header.
constexpr std::size_t kMaxBody = 65535 - 17;

bool ReadNumber(std::istringstream& in, std::int16_t& number) {
    long value = 0;
    if (!(in >> value) || value < -32768 || value > 32767) return false;
    number = static_cast<std::int16_t>(value);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The rest of the line after the body word; empty when the word is wrong.
std::string ReadBody(std::istringstream& in, PeerFrame& frame) {
    std::string word;
    if (!(in >> word)) return "a body is missing (empty, echo, hex or json)";
    std::string rest;
    std::getline(in, rest);
    const std::size_t start = rest.find_first_not_of(" \t");
    rest = start == std::string::npos ? std::string() : rest.substr(start);
    if (word == "empty" || word == "echo") {
        if (!rest.empty()) return "\"" + word + "\" takes nothing after it";
        frame.kind = word == "echo" ? PeerFrame::Body::Echo : PeerFrame::Body::Bytes;
        return {};
    }
    if (word == "json") {
        if (rest.empty()) return "\"json\" needs a text";
        frame.kind = PeerFrame::Body::Json;
        frame.json = rest;
        return frame.json.size() > kMaxBody ? "the body is longer than a frame can carry" : std::string();
    }
    if (word != "hex") return "no body kind \"" + word + "\" (empty, echo, hex or json)";
    int high = -1;
    for (char c : rest) {
        if (c == ' ' || c == '\t') continue;
        const int digit = HexDigit(c);
        if (digit < 0) return std::string("\"") + c + "\" is no hex digit";
        if (high < 0) {
            high = digit;
        } else {
            frame.bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) return "an odd number of hex digits";
    return frame.bytes.size() > kMaxBody ? "the body is longer than a frame can carry" : std::string();
}

std::string ParseLine(const std::string& line, PeerScript& script) {
    std::istringstream in(line);
    std::string command;
    if (!(in >> command) || command[0] == '#') return {};
    PeerFrame frame;
    if (command == "connect") {
        if (!ReadNumber(in, frame.number)) return "\"connect\" needs a message number";
        if (std::string e = ReadBody(in, frame); !e.empty()) return e;
        if (frame.kind == PeerFrame::Body::Echo) return "nothing to echo on connect";
        script.onConnect.push_back(std::move(frame));
        return {};
    }
    if (command == "on") {
        std::int16_t received = 0;
        if (!ReadNumber(in, received) || !ReadNumber(in, frame.number)) {
            return "\"on\" needs the received number and the number to send";
        }
        if (std::string e = ReadBody(in, frame); !e.empty()) return e;
        script.replies[received].push_back(std::move(frame));
        return {};
    }
    return "no command \"" + command + "\" (connect or on)";
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

PeerScript PeerScript::Default() {
    std::string error;
    return *Parse(kDefault, "the default script", error);
}

std::optional<PeerScript> PeerScript::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<PeerScript> PeerScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    PeerScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::string e = ParseLine(line, script); !e.empty()) {
            error = name + ":" + std::to_string(number) + ": " + e;
            return std::nullopt;
        }
    }
    return script;
}

std::vector<std::uint8_t> PeerScript::BodyOf(const PeerFrame& frame, const std::vector<std::uint8_t>& received) {
    switch (frame.kind) {
        case PeerFrame::Body::Echo: return received;
        case PeerFrame::Body::Bytes: return frame.bytes;
        case PeerFrame::Body::Json: break;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char timeText[32] = {};
    std::strftime(timeText, sizeof timeText, "%a %b %d %H:%M:%S %Y", &utc);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::string json = Replace(Replace(frame.json, "{time}", timeText), "{ms}", std::to_string(ms));
    return std::vector<std::uint8_t>(json.begin(), json.end());
}
