/*
 * Turns the text of a script into connect frames, reply rules and holds, and builds the bodies
 * sent for them. Parse feeds each line through ParseLine to the parser of its command; these
 * helpers return an error text, empty on success, and the first error refuses the whole script. At
 * run time Matches tests a received frame, and BodyOf, RecordFrames, ServerListPieces and Keep do
 * the work of a line. Times come from Now, which follows a clock shared by the whole process.
 */
#include "app/gamepeer/PeerScript.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace {

// Default parses this text and uses the result unchecked, so each line has to stay valid for the
// parser below. The names in braces are filled in when a body is built, not at parsing.
constexpr const char* kDefault =
    "connect 2674 hex 0100 0100 00000000 00 00 00 00\n"
    "connect serverlist 1 Loopback\n"
    "on 4 4 echo\n"
    "on 94 1003 json {\"1TE\":\"{time}\",\"2SE\":\"{ms}\"}\n";

// The largest body a frame can carry: 65,535 bytes less the header.
constexpr std::size_t kHeader = 17;
constexpr std::size_t kMaxFrame = 65535;
// This gives 65,518 bytes. The header size and frame limit equal GamePeer's kHeaderSize and
// kMaxFrame and have to change together with them.
constexpr std::size_t kMaxBody = kMaxFrame - kHeader;
// The bytes of the server list each 2678 piece carries.
constexpr std::size_t kListPiece = 60000;

// The clock StartClockAt placed: its start and the steady clock's reading
// then; unset, the wall clock.
struct PlacedClock {
    std::chrono::system_clock::time_point start;
    std::chrono::steady_clock::time_point origin;
};
// The function's static object makes one clock for the process, so placing it affects every
// script.
std::optional<PlacedClock>& Placed() {
    static std::optional<PlacedClock> clock;
    return clock;
}

// The whole bytes of a plain file; nothing for a folder, a missing file or
// one that breaks off while it is read (a folder opens as a stream and
// reads as nothing, which would pass for an empty file).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Parsing state of one script: its name, the frames files' folder, the line.
struct Source {
    // The two references point at Parse's arguments, so a Source may live only as long as that
    // call. Parse sets the line number before each line, and rule and hold names are made from it.
    const std::string& name;
    const std::string& folder;
    int line = 0;
};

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
    // Taking the raw rest of the line keeps the blanks inside a JSON text. Only the blanks in
    // front are cut off; those at the end stay part of the body.
    std::getline(in, rest);
    const std::size_t start = rest.find_first_not_of(" \t");
    rest = start == std::string::npos ? std::string() : rest.substr(start);
    if (word == "empty" || word == "echo") {
        if (!rest.empty()) return "\"" + word + "\" takes nothing after it";
        // "empty" becomes a byte body to which nothing is added, so it needs no kind of its own.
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
    // -1 means that no first digit is waiting. Blanks are skipped without resetting it, so "1 2"
    // gives the single byte 1 * 16 + 2 = 18, and a digit left over at the end is an error.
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

bool ReadInt(const std::string& word, long low, long high, long& value) {
    if (word.empty()) return false;
    std::size_t used = 0;
    try {
        // stol throws on a word without digits and on overflow, and stops quietly at the first
        // character it cannot use. For "12x" it uses 2 of 3 characters, which the comparison below
        // refuses. The value counts only when the result is true.
        value = std::stol(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && value >= low && value <= high;
}

// "<key>=<value>" with both parts non-empty.
bool ReadPair(std::istringstream& in, std::pair<std::string, std::string>& pair) {
    std::string word;
    if (!(in >> word)) return false;
    // The first equals sign splits the pair, so "a=b=c" gives the key "a" and the value "b=c".
    // Words end at blanks, so neither part can contain one.
    const std::size_t eq = word.find('=');
    if (eq == 0 || eq == std::string::npos || eq + 1 == word.size()) return false;
    pair = {word.substr(0, eq), word.substr(eq + 1)};
    return true;
}

// The whole frames of a file, each length field checked.
std::string ReadFrames(const std::string& file, const Source& source, std::vector<std::vector<std::uint8_t>>& out) {
    std::filesystem::path path(file);
    // A relative name is taken from the script's folder, not from the folder the program was
    // started in.
    if (path.is_relative()) path = std::filesystem::path(source.folder) / path;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return "the frames file " + path.string() + " cannot be read";
    const std::vector<std::uint8_t> bytes(text->begin(), text->end());
    for (std::size_t at = 0; at < bytes.size();) {
        std::int32_t length = 0;
        // With fewer than four bytes left the length stays 0 and fails the next check, so a
        // cut-off tail is reported like a wrong length.
        if (bytes.size() - at >= 4) std::memcpy(&length, bytes.data() + at, 4);
        // The range is tested before the cast, which keeps a negative length from turning into a
        // huge size. In a 30-byte file whose first frame has 20 bytes, only 10 remain; no valid
        // length fits, and the error names byte 20.
        if (length < static_cast<std::int32_t>(kHeader) || length > static_cast<std::int32_t>(kMaxFrame) ||
            static_cast<std::size_t>(length) > bytes.size() - at) {
            return "the frames file " + path.string() + " breaks at byte " + std::to_string(at);
        }
        out.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return out.empty() ? "the frames file " + path.string() + " holds no frame" : std::string();
}

// "keep <file>": a plain file name, kept beside the script.
std::string ReadKeep(std::istringstream& in, const Source& source, PeerFrame& frame) {
    std::string file;
    std::string rest;
    if (!(in >> file)) return "\"keep\" needs a file";
    if (in >> rest) return "\"keep\" takes one file name";
    // Refusing separators and the two dot names keeps the file directly in the script's folder.
    if (file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos) {
        return "\"keep\" takes a file name beside the script, not \"" + file + "\"";
    }
    frame.kind = PeerFrame::Body::Keep;
    frame.keepPath = (std::filesystem::path(source.folder) / file).string();
    return {};
}

// "clock +<seconds>": at most about ten years ahead.
std::string ReadClock(std::istringstream& in, PeerFrame& frame) {
    std::string step;
    std::string rest;
    long seconds = 0;
    // The size test refuses a lone "+". The limit of 315,360,000 seconds is 3,650 days, and "+-5"
    // fails because the number after the plus must not be negative.
    if (!(in >> step) || step.size() < 2 || step[0] != '+' || !ReadInt(step.substr(1), 0, 315360000, seconds)) {
        return "\"clock\" needs +<seconds>";
    }
    if (in >> rest) return "\"clock\" takes one step";
    frame.kind = PeerFrame::Body::Clock;
    frame.clockStep = std::chrono::seconds(seconds);
    return {};
}

// "frames <file>", "drop", "keep <file>", "clock +<seconds>" or "<number> <body>".
std::string ReadSend(std::istringstream& in, const std::string& word, const Source& source, PeerFrame& frame) {
    // The caller has already taken the first word from the stream and passes it in; the stream
    // stands right behind it.
    if (word == "keep") return ReadKeep(in, source, frame);
    if (word == "clock") return ReadClock(in, frame);
    if (word == "frames") {
        std::string file;
        if (!(in >> file)) return "\"frames\" needs a file";
        frame.kind = PeerFrame::Body::Frames;
        return ReadFrames(file, source, frame.frames);
    }
    if (word == "drop") {
        std::string rest;
        if (in >> rest) return "\"drop\" takes nothing after it";
        frame.kind = PeerFrame::Body::Drop;
        return {};
    }
    long number = 0;
    // The range is that of the int16 number field, so the cast below loses nothing.
    if (!ReadInt(word, -32768, 32767, number)) return "\"on\" needs the received number and the number to send";
    frame.number = static_cast<std::int16_t>(number);
    return ReadBody(in, frame);
}

std::string ParseConnect(std::istringstream& in, const Source& source, PeerScript& script) {
    PeerFrame frame;
    std::string word;
    if (!(in >> word)) return "\"connect\" needs a message number";
    // The optional words have a fixed order: "client <n>" first, then "flipped", which is accepted
    // only before "serverlist".
    if (word == "client") {
        long client = 0;
        std::string n;
        if (!(in >> n) || !ReadInt(n, 1, 1000000, client)) return "\"client\" needs a connection number";
        frame.client = static_cast<int>(client);
        if (!(in >> word)) return "\"connect\" needs a message number";
    }
    if (word == "flipped") {
        frame.flipped = true;
        if (!(in >> word) || word != "serverlist") return "\"flipped\" goes before \"serverlist\"";
    }
    if (word == "serverlist") {
        long id = 0;
        std::string idText;
        if (!(in >> idText) || !ReadInt(idText, 1, 2147483647, id)) return "\"serverlist\" needs a server number";
        // The name is the rest of the line, so it may contain blanks.
        std::getline(in, frame.serverName);
        const std::size_t start = frame.serverName.find_first_not_of(" \t");
        frame.serverName = start == std::string::npos ? std::string() : frame.serverName.substr(start);
        if (frame.serverName.empty()) return "\"serverlist\" needs a server name";
        frame.kind = PeerFrame::Body::ServerList;
        frame.number = 2678;
        frame.serverID = static_cast<std::int32_t>(id);
        script.onConnect.push_back(std::move(frame));
        return {};
    }
    long number = 0;
    // This check also keeps "drop", "keep" and "clock" out of connect lines, although ReadSend
    // would take them: they are neither "frames" nor a number.
    if (word != "frames" && !ReadInt(word, -32768, 32767, number)) return "\"connect\" needs a message number";
    if (std::string e = ReadSend(in, word, source, frame); !e.empty()) return e;
    // An echo returns the received body, and on connect nothing has been received yet.
    if (frame.kind == PeerFrame::Body::Echo) return "nothing to echo on connect";
    script.onConnect.push_back(std::move(frame));
    return {};
}

std::string ParseOn(std::istringstream& in, const Source& source, PeerScript& script) {
    std::string word;
    long received = 0;
    if (!(in >> word) || !ReadInt(word, -32768, 32767, received)) {
        return "\"on\" needs the received number and the number to send";
    }
    PeerRule rule;
    rule.name = source.name + ":" + std::to_string(source.line);
    // The conditions may come in any order. A repeated client, nth, when, unless or delay replaces
    // the earlier one, while copies add up. The first word that is none of these starts the part
    // to send and ends the line.
    while (in >> word) {
        if (word == "client") {
            long client = 0;
            std::string n;
            if (!(in >> n) || !ReadInt(n, 1, 1000000, client)) return "\"client\" needs a connection number";
            rule.client = static_cast<int>(client);
        } else if (word == "nth") {
            std::string n;
            if (!(in >> n) || !ReadInt(n, 1, 1000000, rule.nth)) return "\"nth\" needs a count from 1";
        } else if (word == "when") {
            std::pair<std::string, std::string> pair;
            if (!ReadPair(in, pair)) return "\"when\" needs <key>=<value>";
            rule.when = pair;
        } else if (word == "unless") {
            std::pair<std::string, std::string> pair;
            if (!ReadPair(in, pair)) return "\"unless\" needs <key>=<value>";
            rule.unless = pair;
        } else if (word == "delay") {
            long seconds = 0;
            std::string n;
            if (!(in >> n) || !ReadInt(n, 1, 3600, seconds)) return "\"delay\" needs 1 to 3600 seconds";
            rule.delay = std::chrono::seconds(seconds);
        } else if (word == "copy") {
            std::pair<std::string, std::string> pair;
            if (!ReadPair(in, pair)) return "\"copy\" needs <from>=<to>";
            rule.copies.push_back(pair);
        } else {
            if (std::string e = ReadSend(in, word, source, rule.frame); !e.empty()) return e;
            if (!rule.copies.empty() && rule.frame.kind == PeerFrame::Body::Frames) {
                std::string error;
                // This trial run with an empty request copies nothing but unpacks the frames, so a
                // file that holds no character record is refused at loading instead of at the
                // first answer.
                if (!PeerScript::RecordFrames(rule, {}, error)) return error;
            } else if (!rule.copies.empty() && rule.frame.kind != PeerFrame::Body::Json) {
                return "\"copy\" needs a json body or a character record's frames";
            }
            // Lines for the same number are kept in script order, and each one that matches acts.
            // Appending can move the earlier rules, so their addresses may be taken only once
            // parsing is complete.
            script.replies[static_cast<std::int16_t>(received)].push_back(std::move(rule));
            return {};
        }
    }
    return "\"on\" needs the received number and the number to send";
}

// "hold <number> [nth <n>] <seconds>" or "... until <received>".
std::string ParseHold(std::istringstream& in, const Source& source, PeerScript& script) {
    PeerHold hold;
    hold.name = source.name + ":" + std::to_string(source.line);
    std::string word;
    long number = 0;
    if (!(in >> word) || !ReadInt(word, -32768, 32767, number)) return "\"hold\" needs the number to hold";
    hold.number = static_cast<std::int16_t>(number);
    if (!(in >> word)) return "\"hold\" needs <seconds> or \"until <received>\"";
    // In "hold 1002 nth 2 until 94" this step takes "nth 2" and reads on to "until", so both forms
    // of the end are handled in one place below.
    if (word == "nth") {
        if (!(in >> word) || !ReadInt(word, 1, 1000000, hold.nth)) return "\"nth\" needs a count from 1";
        if (!(in >> word)) return "\"hold\" needs <seconds> or \"until <received>\"";
    }
    if (word == "until") {
        long received = 0;
        if (!(in >> word) || !ReadInt(word, -32768, 32767, received)) return "\"until\" needs a received number";
        hold.until = static_cast<std::int16_t>(received);
    } else {
        long seconds = 0;
        if (!ReadInt(word, 1, 3600, seconds)) return "\"hold\" needs 1 to 3600 seconds or \"until <received>\"";
        hold.hold = std::chrono::seconds(seconds);
    }
    if (in >> word) return "\"hold\" takes nothing after its time";
    script.holds.push_back(std::move(hold));
    return {};
}

std::string ParseLine(const std::string& line, const Source& source, PeerScript& script) {
    std::istringstream in(line);
    std::string command;
    // Blank lines and lines whose first word starts with "#" succeed without adding anything.
    if (!(in >> command) || command[0] == '#') return {};
    if (command == "connect") return ParseConnect(in, source, script);
    if (command == "on") return ParseOn(in, source, script);
    if (command == "hold") return ParseHold(in, source, script);
    return "no command \"" + command + "\" (connect, on or hold)";
}

// The received body as a JSON object; null when it is none.
nlohmann::json ReceivedJson(const std::vector<std::uint8_t>& received) {
    // The last argument turns exceptions off: bytes that are no JSON give a discarded value, which
    // is no object and so becomes null here.
    nlohmann::json body = nlohmann::json::parse(received.begin(), received.end(), nullptr, false);
    return body.is_object() ? body : nlohmann::json();
}

// Working character by character keeps the ampersands it inserts from being escaped again. A
// single quote can stay, as the attributes are written in double quotes.
std::string XmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. The searched text must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// A character record's chunk (message 1002): the role part, then int32
// index, uint32 length, uint32 total, the chunk's bytes and zeros up to
// the chunk's room.
constexpr std::int16_t kRecordNumber = 1002;
constexpr std::size_t kRolePart = 148;
// The head is 160 bytes, so a full chunk frame has 17 + 160 + 60,000 = 60,177 bytes and stays
// within the frame limit.
constexpr std::size_t kChunkHead = kRolePart + 12;
constexpr std::size_t kChunkRoom = 60000;

// Copies the value out because a field may lie at an unaligned offset. It checks no bounds; the
// caller has to make sure that the bytes are there.
template <class T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::optional<std::string> Inflate(const std::vector<std::uint8_t>& packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    // zlib's field is not const, but inflate only reads from its input.
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char buffer[65536];
    int rc = Z_OK;
    // Each pass unpacks at most 65,536 bytes, and the loop runs while zlib reports progress. A
    // cut-off stream ends in Z_BUF_ERROR and damaged data in another code; only Z_STREAM_END gives
    // a result.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        // avail_out holds the room left in the buffer, so the difference is what this pass
        // produced.
        out.append(buffer, sizeof buffer - z.avail_out);
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? std::optional<std::string>(std::move(out)) : std::nullopt;
}

}  // namespace

std::optional<std::vector<std::vector<std::uint8_t>>> PeerScript::RecordFrames(
    const PeerRule& rule, const std::vector<std::uint8_t>& received, std::string& error) {
    // Joins the chunks of a stored record, unpacks the JSON, puts the copied members in, and packs
    // and splits it again. The stored frames stay unchanged, so each request starts from the same
    // record.
    const auto& frames = rule.frame.frames;
    std::vector<std::uint8_t> packed;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        // The size test comes first because At reads without checking. Then the index has to equal
        // the frame's position, counted from 0, and the chunk's length must fit in the bytes
        // behind the head.
        if (f.size() < kHeader + kChunkHead || At<std::int16_t>(f, 9) != kRecordNumber ||
            At<std::int32_t>(f, kHeader + kRolePart) != static_cast<std::int32_t>(i) ||
            At<std::uint32_t>(f, kHeader + kRolePart + 4) > f.size() - kHeader - kChunkHead) {
            error = "\"copy\" on frames needs the 1002 chunks of a character record, in order";
            return std::nullopt;
        }
        const auto from = f.begin() + static_cast<std::ptrdiff_t>(kHeader + kChunkHead);
        // Only the stated length is taken; the zeros that fill the chunk's room would otherwise
        // end up inside the compressed stream.
        packed.insert(packed.end(), from, from + At<std::uint32_t>(f, kHeader + kRolePart + 4));
    }
    const std::optional<std::string> text = Inflate(packed);
    // The ordered type keeps the record's members in their original order when it is written
    // again. A failed unpacking gives null here and falls under the same error as bad JSON.
    nlohmann::ordered_json record =
        text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!record.is_object()) {
        error = "the character record's frames hold no compressed JSON object";
        return std::nullopt;
    }
    const nlohmann::json request = ReceivedJson(received);
    for (const auto& [from, to] : rule.copies) {
        const auto member = request.is_object() ? request.find(from) : request.end();
        // A member the request lacks leaves the record's own value in place. With the empty
        // request of the loading check this skips every copy.
        if (!request.is_object() || member == request.end()) continue;
        nlohmann::ordered_json* place = &record;
        std::size_t start = 0;
        // Each slash leads one object deeper. For "a/b/c" the loop steps into "a" and then "b",
        // and the last part "c" is set after it. A missing step, or one that is no object, becomes
        // an empty object on the way.
        for (std::size_t slash = to.find('/'); slash != std::string::npos; slash = to.find('/', start)) {
            place = &(*place)[to.substr(start, slash - start)];
            if (!place->is_object()) *place = nlohmann::ordered_json::object();
            start = slash + 1;
        }
        (*place)[to.substr(start)] = *member;
    }
    const std::string out = record.dump();
    // compress needs a buffer for the worst case and then sets size to the bytes it really wrote,
    // to which the vector is cut below.
    uLongf size = compressBound(static_cast<uLong>(out.size()));
    std::vector<std::uint8_t> repacked(size);
    if (compress(repacked.data(), &size, reinterpret_cast<const Bytef*>(out.data()), static_cast<uLong>(out.size())) !=
        Z_OK) {
        error = "the character record cannot be compressed again";
        return std::nullopt;
    }
    repacked.resize(size);
    std::vector<std::vector<std::uint8_t>> result;
    // 130,000 packed bytes give three frames with indexes 0, 1 and 2 carrying 60,000, 60,000 and
    // 10,000 bytes.
    for (std::size_t at = 0, index = 0; at < repacked.size(); at += kChunkRoom, ++index) {
        const std::size_t n = std::min(kChunkRoom, repacked.size() - at);
        // Every new frame starts with the header and role part of the first stored one, which
        // keeps its number and its other header fields. The length, index and sizes are then
        // overwritten.
        std::vector<std::uint8_t> f(frames.front().begin(),
                                    frames.front().begin() + static_cast<std::ptrdiff_t>(kHeader + kRolePart));
        // Each frame gets the full room whatever it carries, so a short last chunk is followed by
        // zeros.
        f.resize(kHeader + kChunkHead + kChunkRoom, 0);
        const auto put = [&f](std::size_t off, auto value) { std::memcpy(f.data() + off, &value, sizeof value); };
        put(0, static_cast<std::int32_t>(f.size()));
        put(kHeader + kRolePart, static_cast<std::int32_t>(index));
        put(kHeader + kRolePart + 4, static_cast<std::uint32_t>(n));
        put(kHeader + kRolePart + 8, static_cast<std::uint32_t>(repacked.size()));
        std::memcpy(f.data() + kHeader + kChunkHead, repacked.data() + at, n);
        result.push_back(std::move(f));
    }
    return result;
}

PeerScript PeerScript::Default() {
    std::string error;
    return *Parse(kDefault, "the default script", error);
}

std::optional<PeerScript> PeerScript::Read(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        error = path + ": is no file that can be read";
        return std::nullopt;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path; "." makes files named in the script resolve against the
    // current folder.
    return Parse(*text, path, error, folder.empty() ? std::string(".") : folder.string());
}

std::optional<PeerScript> PeerScript::Parse(const std::string& text, const std::string& name, std::string& error,
                                           const std::string& folder) {
    PeerScript script;
    std::istringstream lines(text);
    std::string line;
    Source source{name, folder};
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline leaves the carriage return of a CRLF file on the line, where it would become
        // part of a JSON body.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        source.line = number;
        if (std::string e = ParseLine(line, source, script); !e.empty()) {
            error = name + ":" + std::to_string(number) + ": " + e;
            return std::nullopt;
        }
    }
    return script;
}

namespace {

// The JSON body's member `pair.first` is the text `pair.second` (a member
// that is no text compares in its JSON form).
bool MemberIs(const nlohmann::json& body, const std::pair<std::string, std::string>& pair) {
    const auto member = body.is_object() ? body.find(pair.first) : body.end();
    if (!body.is_object() || member == body.end()) return false;
    // A number 5 in the body matches the text "5", and true matches "true". A body that is no
    // object, or one without the member, matches nothing.
    return member->is_string() ? member->get<std::string>() == pair.second : member->dump() == pair.second;
}

}  // namespace

bool PeerRule::Matches(int nClient, const std::vector<std::uint8_t>& received) const {
    if (client != 0 && client != nClient) return false;
    // Without a condition on the body the JSON parsing is skipped, and bodies of other kinds match
    // as well.
    if (!when && !unless) return true;
    const nlohmann::json body = ReceivedJson(received);
    if (when && !MemberIs(body, *when)) return false;
    // A missing member satisfies "unless" but fails "when". When both are given, both have to
    // hold.
    return !unless || !MemberIs(body, *unless);
}

std::vector<std::uint8_t> PeerScript::BodyOf(const PeerRule& rule, const std::vector<std::uint8_t>& received,
                                             std::chrono::seconds ahead) {
    std::vector<std::uint8_t> body = BodyOf(rule.frame, received, ahead);
    if (rule.copies.empty()) return body;
    nlohmann::json reply = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    const nlohmann::json request = ReceivedJson(received);
    // If either side is no JSON object the reply goes out as built, without copies.
    if (!reply.is_object() || !request.is_object()) return body;
    for (const auto& [from, to] : rule.copies) {
        const auto member = request.find(from);
        // The target is one plain key of the reply; a slash in it is not followed as it is in
        // RecordFrames.
        if (member != request.end()) reply[to] = *member;
    }
    const std::string text = reply.dump();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::vector<std::uint8_t>> PeerScript::ServerListPieces(const PeerFrame& frame, std::uint16_t port) {
    const std::string p = std::to_string(port);
    const std::string xml = "<ServerList><server area=\"1\" id=\"" + std::to_string(frame.serverID) + "\" name=\"" +
                            XmlText(frame.serverName) + "\" ip=\"127.0.0.1\" port=\"" + p +
                            "\" Backip=\"127.0.0.1\" Backport=\"" + p + "\" ip1=\"127.0.0.1\" port1=\"" + p +
                            "\" ver=\"0\" new=\"0\" defsel=\"1\"/></ServerList>";
    std::vector<std::vector<std::uint8_t>> pieces;
    for (std::size_t at = 0, index = 0; at < xml.size(); at += kListPiece, ++index) {
        const std::size_t n = std::min(kListPiece, xml.size() - at);
        // Each piece starts with 12 bytes: its index, its own length and the length of the whole
        // list, followed by its share of the text.
        std::vector<std::uint8_t> body(12 + n);
        const auto put = [&body](std::size_t off, auto value) { std::memcpy(body.data() + off, &value, sizeof value); };
        put(0, static_cast<std::int32_t>(index));
        put(4, static_cast<std::uint32_t>(n));
        put(8, static_cast<std::uint32_t>(xml.size()));
        std::memcpy(body.data() + 12, xml.data() + at, n);
        // Flipping inverts each bit of the text, so 0x3C becomes 0xC3. It starts at byte 12 and
        // leaves the three head fields readable.
        if (frame.flipped) {
            for (std::size_t i = 12; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(~body[i]);
        }
        pieces.push_back(std::move(body));
    }
    return pieces;
}

void PeerScript::StartClockAt(std::chrono::system_clock::time_point start) {
    // The steady reading is stored together with the start, so later changes of the system time do
    // not affect the placed clock.
    Placed() = PlacedClock{start, std::chrono::steady_clock::now()};
}

std::chrono::system_clock::time_point PeerScript::Now() {
    const std::optional<PlacedClock>& placed = Placed();
    if (!placed) return std::chrono::system_clock::now();
    // The placed clock keeps running: with a start of 12:00:00, a call 90 seconds later gives
    // 12:01:30.
    return placed->start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::steady_clock::now() - placed->origin);
}

std::vector<std::uint8_t> PeerScript::BodyOf(const PeerFrame& frame, const std::vector<std::uint8_t>& received,
                                             std::chrono::seconds ahead) {
    switch (frame.kind) {
        case PeerFrame::Body::Echo: return received;
        case PeerFrame::Body::Bytes: return frame.bytes;
        // These kinds have no single body: their work is done by other methods, so they give empty
        // bytes here.
        case PeerFrame::Body::Frames:
        case PeerFrame::Body::Drop:
        case PeerFrame::Body::Keep:
        case PeerFrame::Body::Clock:
        case PeerFrame::Body::ServerList: return {};
        case PeerFrame::Body::Json: break;
    }
    // All three placeholders are filled from this one reading, so the times within a body agree.
    // The script's clock steps come in through ahead.
    const auto now = Now() + ahead;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char timeText[32] = {};
    // The text is in UTC, in the form "Thu Jan 01 00:00:00 1970".
    std::strftime(timeText, sizeof timeText, "%a %b %d %H:%M:%S %Y", &utc);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::string json = Replace(frame.json, "{time}", timeText);
    json = Replace(Replace(json, "{ms}", std::to_string(ms)), "{s}", std::to_string(static_cast<long long>(seconds)));
    return std::vector<std::uint8_t>(json.begin(), json.end());
}

bool PeerScript::Keep(const PeerFrame& frame, const std::vector<std::uint8_t>& received, std::string& error) {
    // The bytes go to a neighbouring file first and replace the target by a rename, so a failed
    // write leaves the previously kept file as it was.
    const std::string temp = frame.keepPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(received.data()), static_cast<std::streamsize>(received.size()));
        // Flushing brings a write error out before the check below, and the end of the block
        // closes the file before it is renamed.
        out.flush();
        if (!out) {
            error = temp + " cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, frame.keepPath, ec);
    if (ec) {
        error = frame.keepPath + " cannot be replaced: " + ec.message();
        // The error text is built before this call because remove overwrites ec.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
