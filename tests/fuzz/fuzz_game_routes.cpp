// Every routed reply into the composed game: the start-up's module
// registration, the game's answers and a main role in the world with the
// bundled tables loaded, as the client stands after its login. A reply goes
// in as a whole frame (its number's class reads it, JSON or binary) and is
// handed to the router, which calls the game's own handler; then the reads
// the open screens make every second run over what the reply left (the cart
// times and reward, the level gift's time, every map's exploration).
//
// The input's first byte picks the body's form, the next two the reply's
// number (a number without a route picks a route by its value):
//   0  the rest as the body, as it stands (the seeds from the peer scripts)
//   1  the rest as a JSON body whose scalar values are replaced, one control
//      byte each, by boundary values: NaN, infinities, 1e30, the int32 and
//      int64 limits, empty texts, wrong types, or an array made huge
//   2  a body built from the class's member names, each value drawn from the
//      same boundary values, nested objects and arrays included
// The reply's bytes are the game server's, so nothing they hold may reach
// undefined behaviour, an abort or a leak.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/JasonMsgRoutes.h"
#include "Tervalo/Messages/JsonMemberNames.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Streams/NativeCursor.h"
#include "Utilites/Text/StringHelper.h"

namespace {

namespace fs = std::filesystem;

// The bundled tables, found from the program's own place in the build tree.
fs::path BundledTables() {
    std::error_code ec;
    fs::path at = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (int up = 0; up < 8 && !at.empty(); ++up, at = at.parent_path()) {
        if (fs::is_directory(at / "content/source/csv")) return at / "content/source/csv";
        if (at == at.parent_path()) break;
    }
    return {};
}

void LoadBundledTables() {
    const fs::path folder = BundledTables();
    if (folder.empty()) return;
    CsvManager& tables = CsvManager::GetInstance();
    std::error_code ec;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec)) {
        if (file.path().extension() != ".csv") continue;
        const std::string name = file.path().stem().string();
        const auto number =
            static_cast<std::uint32_t>(AllTableDefines::GetTableType(StringHelper::ToLowerInvariant(name)));
        if (number == 0 || !tables.HasCreator(number)) continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto table = tables.GetOrCreateGetCsv(number);
        if (!table) continue;
        (void)table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                        text.size()),
                          stage::TextEncoding::Utf8, "csv/" + name);
    }
}

// The game after its login, made once: the platform stand-in, the modules,
// the tables and the main role in the world.
void ComposeGame() {
    static const bool composed = [] {
        // Kept for the whole run and never taken down: the game's singletons
        // outlive it in no defined order at exit.
        static stage::WorldFixture* const platform = new stage::WorldFixture();
        (void)platform;
        CNetworkDLL::SetTransport(std::make_shared<stage::LoopbackTransport>());
        if (!GameFrame::InitDataAndModule()) std::abort();
        GameServices::Install();
        LoadBundledTables();
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        if (!role) std::abort();
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        role->Name("fuzz");
        role->Sex(1);
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        return true;
    }();
    (void)composed;
}

// The values that break conversions and sizes.
constexpr std::array<std::string_view, 27> kBoundaries = {
    "\"NaN\"", "\"Infinity\"", "\"-Infinity\"", "\"1e30\"", "\"-1e30\"", "\"3.4028235e38\"", "\"1e39\"", "\"-1e39\"",
    "\"2147483647\"", "\"2147483648\"", "\"-2147483648\"", "\"-2147483649\"", "\"4294967295\"",
    "\"9223372036854775807\"", "\"-9223372036854775808\"", "\"18446744073709551615\"", "\"65535\"", "\"32768\"",
    "\"-1\"", "\"0\"", "\"\"", "\"x\"", "1e30", "-2147483649", "{}", "[]", "null",
};

// A huge array: as many copies of an element as a frame holds (a frame is
// at most 65,535 bytes), at most 2000.
std::size_t HugeCount(std::size_t element) { return std::min<std::size_t>(2000, 60000 / (element + 1)); }

std::string Boundary(std::uint8_t pick) { return std::string(kBoundaries[pick % kBoundaries.size()]); }

// Mode 1: the body's scalars replaced, one control byte each (below 128
// keeps the value); an array whose control byte is 255 is made huge.
class LeafSwapper {
public:
    LeafSwapper(std::span<const std::uint8_t> control, std::string_view body) : control_(control), s_(body) {}

    std::string Run() {
        std::string out;
        out.reserve(s_.size() * 2);
        while (at_ < s_.size()) Value(out, 0);
        return out;
    }

private:
    std::uint8_t Next() { return control_.empty() ? 0 : control_[used_++ % control_.size()]; }
    void Space(std::string& out) {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r'))
            out += s_[at_++];
    }
    // One scalar's text, as it stands.
    std::string_view Scalar() {
        const std::size_t from = at_;
        if (at_ < s_.size() && s_[at_] == '"') {
            for (++at_; at_ < s_.size() && s_[at_] != '"'; ++at_)
                if (s_[at_] == '\\') ++at_;
            at_ = std::min(at_ + 1, s_.size());
        } else {
            while (at_ < s_.size() && s_[at_] != ',' && s_[at_] != '}' && s_[at_] != ']' && s_[at_] != ':') ++at_;
        }
        return s_.substr(from, at_ - from);
    }
    void Value(std::string& out, int depth) {
        Space(out);
        if (at_ >= s_.size()) return;
        const char c = s_[at_];
        if ((c == '{' || c == '[') && depth < 16) {
            const std::size_t start = out.size();
            const bool array = c == '[';
            const std::uint8_t k = array ? Next() : 0;
            out += s_[at_++];
            while (at_ < s_.size()) {
                Space(out);
                if (at_ >= s_.size()) break;
                if (s_[at_] == '}' || s_[at_] == ']') {
                    out += s_[at_++];
                    break;
                }
                if (s_[at_] == ',' || s_[at_] == ':') {
                    out += s_[at_++];
                    continue;
                }
                if (!array && s_[at_] == '"') {
                    // A key stays a key when a colon follows it.
                    const std::string_view key = Scalar();
                    Space(out);
                    if (at_ < s_.size() && s_[at_] == ':') {
                        out += key;
                        continue;
                    }
                    Replace(out, key);
                    continue;
                }
                Value(out, depth + 1);
            }
            if (array && k == 255 && out.size() > start + 2 && out.back() == ']') {
                const std::string inner = out.substr(start + 1, out.size() - start - 2);
                if (!inner.empty()) {
                    out.resize(start);
                    out += '[';
                    for (std::size_t i = 0; i < HugeCount(inner.size()); ++i) {
                        if (i > 0) out += ',';
                        out += inner;
                    }
                    out += ']';
                }
            }
            return;
        }
        if (c == '}' || c == ']' || c == ',' || c == ':') {
            out += s_[at_++];
            return;
        }
        Replace(out, Scalar());
    }
    void Replace(std::string& out, std::string_view scalar) {
        const std::uint8_t k = Next();
        if (k < 128) {
            out += scalar;
        } else {
            out += Boundary(k);
        }
    }

    std::span<const std::uint8_t> control_;
    std::string_view s_;
    std::size_t at_ = 0;
    std::size_t used_ = 0;
};

// Mode 2: a body from member names.
void Built(fuzz::Input& in, std::span<const JsonMemberName> members, std::string& out, int depth);

void BuiltValue(fuzz::Input& in, std::string& out, int depth) {
    const std::uint8_t b = in.Byte();
    switch (b % 8) {
        case 0:
        case 1:
        case 2: out += Boundary(in.Byte()); break;
        case 3: out += "\"" + std::to_string(in.I32()) + "\""; break;
        case 4: out += "\"" + std::to_string(in.I64()) + "\""; break;
        case 5: {
            const std::int64_t bits = in.I64();
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            out += "\"" + stage::DoubleToString(d) + "\"";
            break;
        }
        case 6:
        case 7: {
            const auto classes = JsonMemberNames::Classes();
            if (depth >= 3 || classes.empty()) {
                out += Boundary(b);
                break;
            }
            const auto members = JsonMemberNames::Of(classes[in.U16() % classes.size()]);
            const std::uint8_t n = in.Byte();
            out += '[';
            std::string one;
            Built(in, members, one, depth + 1);
            const std::size_t count = n == 255 ? HugeCount(one.size()) : n % 4;
            for (std::size_t i = 0; i < count; ++i) {
                if (i > 0) out += ',';
                out += one;
            }
            out += ']';
            break;
        }
    }
}

void Built(fuzz::Input& in, std::span<const JsonMemberName> members, std::string& out, int depth) {
    out += '{';
    bool first = true;
    for (const JsonMemberName& m : members) {
        if ((in.Byte() & 3) == 0) continue;
        if (!first) out += ',';
        first = false;
        out += '"';
        out += m.key;
        out += "\":";
        BuiltValue(in, out, depth);
    }
    out += '}';
}

std::vector<std::uint8_t> Frame(int number, std::string_view body) {
    return fuzz::MessageFrame(number, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
}

// What the open screens read every second from the data the replies keep.
void ScreenReads() {
    CartData& carts = CartData::GetInstance();
    std::string text;
    (void)carts.GetCartLeftTime(&carts.GetMyCartData(), text);
    (void)carts.GetCartSliderValue(&carts.GetMyCartData());
    for (const SCartDataServer& cart : carts.GetCartDataList()) {
        (void)carts.GetCartLeftTime(&cart, text);
        (void)carts.GetCartSliderValue(&cart);
        if (cart.sDataBase)
            (void)carts.GetRewardMoney(cart.sDataBase->m_nCartID, cart.sDataBase->m_nBeFightCnt,
                                       cart.sDataBase->m_nRewardScale);
    }
    (void)LevelRewardData::GetInstance().GetLevelRewardTime();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    ComposeGame();
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte() % 3;
    const int asked = in.U16();
    const auto routes = JasonMsgRoutes::All();
    const JasonMsgRoute* route = JasonMsgRoutes::Find(asked);
    if (route == nullptr) route = &routes[static_cast<std::size_t>(asked) % routes.size()];
    const MsgCatalogueEntry* entry = MsgCatalogue::Find(route->number);
    if (entry == nullptr) return 0;

    std::string body;
    if (mode == 0 || !entry->json) {
        body = std::string(in.RestText());
    } else if (mode == 1) {
        const std::uint8_t n = in.Byte();
        const auto control = in.Bytes(n);
        body = LeafSwapper(control, in.RestText()).Run();
    } else {
        Built(in, JsonMemberNames::Of(entry->className), body, 0);
    }
    if (MsgHeader::kSize + body.size() > 65535) return 0;

    const std::unique_ptr<MsgBase> msg = MsgCodec::Decode(Frame(route->number, body));
    if (msg) {
        msg->Init(0);
        (void)JasonMsgRouter::Instance().ProcessJasonMsg(*msg);
    }
    for (int frame = 0; frame < 4; ++frame) JasonMsgRouter::Instance().Update(0.02f, 0.02f);
    ScreenReads();
    return 0;
}
