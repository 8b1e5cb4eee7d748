// Writes seeds for the message harnesses: the frame of a freshly made object
// of every class of the catalogue, as the client's own writer makes it, in
// the forms the harnesses read (a whole frame; a game state and a frame; a
// class index and a JSON body; a class index, a zero length skew and a
// binary body), and libFuzzer dictionaries of every JSON member name and of
// every section and attribute name of Common.xml.
//
//   fuzz_seed_frames OUTDIR   writes OUTDIR/<harness>/<class>.bin, OUTDIR/json_body.dict
//                             and OUTDIR/common_xml.dict

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "HaldenEngine/CommonXML/CommonXMLSections.h"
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

// One token a line, quoted and escaped as libFuzzer reads them; quoted
// tokens stand inside JSON quotes.
void WriteDictionary(const std::filesystem::path& path, const std::set<std::string>& tokens, bool quoted) {
    std::ofstream dict(path, std::ios::trunc);
    for (const std::string& token : tokens) {
        if (token.empty()) continue;
        std::string line = quoted ? "\"\\\"" : "\"";
        for (char c : token) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                line += '\\';
                line += c;
            } else if (b < 0x20 || b >= 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                line += hex;
            } else {
                line += c;
            }
        }
        line += quoted ? "\\\"\"" : "\"";
        dict << line << '\n';
    }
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
        const auto msg = NetworkMsg::Create(e.number);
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
        const auto msg = NetworkMsg::Create(json[i]->number);
        std::vector<std::uint8_t> frame;
        if (msg && MsgCodec::Encode(*msg, frame)) {
            Write(dir / "json_body" / (std::string(json[i]->className) + ".bin"), Indexed(i, 0, frame));
            Write(dir / "json_dom_compare" / (std::string(json[i]->className) + ".bin"), Indexed(i, 0, frame));
        }
    }
    const auto& binary = fuzz::BinaryClasses();
    for (std::size_t i = 0; i < binary.size(); ++i) {
        const auto msg = NetworkMsg::Create(binary[i]->number);
        std::vector<std::uint8_t> frame;
        if (msg && MsgCodec::Encode(*msg, frame)) {
            Write(dir / "binary_body" / (std::string(binary[i]->className) + ".bin"), Indexed(i, 4, frame));
        }
    }

    std::set<std::string> keys;
    for (std::string_view cls : JsonMemberNames::Classes()) {
        for (const JsonMemberName& m : JsonMemberNames::Of(cls)) keys.insert(m.key);
    }
    WriteDictionary(dir / "json_body.dict", keys, true);

    std::set<std::string> names = {"<", ">", "</", "/>", "=\"", "\"", "|", "*", "-1", "0.5"};
    for (std::string_view tag : CommonXMLSections::SectionTags()) names.insert(std::string(tag));
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        names.insert(std::string(f.attribute));
        const std::string_view section = f.section;
        names.insert(std::string(section.substr(section.rfind('/') + 1)));
    }
    WriteDictionary(dir / "common_xml.dict", names, false);
    std::printf("%d frames, %zu member names\n", written, keys.size());
    return written > 0 ? 0 : 1;
}
