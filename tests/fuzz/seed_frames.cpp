// Writes seeds for the message harnesses: the frame of a freshly made object
// of every class of the catalogue, as the client's own writer makes it, in
// the forms the harnesses read (a whole frame; a game state and a frame; a
// class index and a JSON body; a class index, a zero length skew and a
// binary body), and a libFuzzer dictionary of every JSON member name.
//
//   fuzz_seed_frames OUTDIR   writes OUTDIR/<harness>/<class>.bin and OUTDIR/json_body.dict

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "Tervalo/Messages/JsonMemberNames.h"
#include "Tervalo/Messages/MsgCodec.h"

namespace {

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Indexed(std::size_t index, std::size_t skewBytes, const std::vector<std::uint8_t>& frame) {
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
    out.insert(out.end(), skewBytes, 0);
    out.insert(out.end(), frame.begin() + MsgHeader::kSize, frame.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    fuzz::QuietLogs();
    const std::filesystem::path dir = argv[1];
    int written = 0;
    for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
        if (e.create == nullptr) continue;
        const auto msg = e.create();
        std::vector<std::uint8_t> frame;
        if (!msg || !MsgCodec::Encode(*msg, frame)) continue;
        const std::string name = std::string(e.className) + ".bin";
        Write(dir / "msg_frame" / name, frame);
        // Game state 5 lets every number through the state filter.
        std::vector<std::uint8_t> received{5};
        received.insert(received.end(), frame.begin(), frame.end());
        Write(dir / "receive" / name, received);
        ++written;
    }
    const auto& json = fuzz::JsonClasses();
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto msg = json[i]->create();
        std::vector<std::uint8_t> frame;
        if (msg && MsgCodec::Encode(*msg, frame)) {
            Write(dir / "json_body" / (std::string(json[i]->className) + ".bin"), Indexed(i, 0, frame));
        }
    }
    const auto& binary = fuzz::BinaryClasses();
    for (std::size_t i = 0; i < binary.size(); ++i) {
        const auto msg = binary[i]->create();
        std::vector<std::uint8_t> frame;
        if (msg && MsgCodec::Encode(*msg, frame)) {
            Write(dir / "binary_body" / (std::string(binary[i]->className) + ".bin"), Indexed(i, 4, frame));
        }
    }

    std::set<std::string> keys;
    for (std::string_view cls : JsonMemberNames::Classes()) {
        for (const JsonMemberName& m : JsonMemberNames::Of(cls)) keys.insert(m.key);
    }
    std::ofstream dict(dir / "json_body.dict", std::ios::trunc);
    for (const std::string& key : keys) {
        std::string quoted = "\"\\\"";
        for (char c : key) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                quoted += '\\';
                quoted += c;
            } else if (b < 0x20 || b >= 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                quoted += hex;
            } else {
                quoted += c;
            }
        }
        dict << quoted << "\\\"\"\n";
    }
    std::printf("%d frames, %zu member names\n", written, keys.size());
    return written > 0 ? 0 : 1;
}
