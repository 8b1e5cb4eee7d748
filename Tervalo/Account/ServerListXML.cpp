/*
 * Keeps the list of game servers and answers which one to connect to. LoadXML turns a text into
 * shared, read-only entries, and GetServerList narrows them to what the client's version may see.
 * The same loader serves the list sent over the network: OnMsgNetServerList assembles its pieces,
 * checks that at least one entry can be read, and only then hands the text over. After that a flag
 * closes the loader for good. GetServerInfo also remembers its last answer, so its result depends
 * on earlier calls.
 */
#include "Tervalo/Account/ServerListXML.h"

#include <algorithm>
#include <optional>

#include "Stage/input/AppInfo.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Messages/Routes/ServerListXMLRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/TransferSettings.h"
#include "Utilites/Text/XML.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Hands out the pointer itself by reference, so that Instance can fill it and ResetInstance can
// empty it. After a reset the next Instance call starts with a new, empty list and an open loader.
std::unique_ptr<ServerListXML>& Holder() {
    static std::unique_ptr<ServerListXML> instance;
    return instance;
}

// Reads one element's attributes; the first integer that is missing or
// malformed is named in the error.
class EntryReader {
public:
    explicit EntryReader(const XML::Element& e) : m_e(e) {}

    // A missing text attribute reads as empty and is no error, unlike a missing integer.
    std::string Text(std::string_view name) const {
        const stage::NullableString value = m_e.Attribute(name);
        return value.IsNull() ? std::string() : value.Value();
    }
    std::int32_t Int(std::string_view name) {
        std::int32_t value = 0;
        // After the first error the remaining reads return 0 without looking, so the message keeps
        // naming the first fault. An element that lacks both "port" and "ver" reports "port".
        if (!m_error.empty()) return 0;
        const stage::NullableString text = m_e.Attribute(name);
        if (text.IsNull()) {
            m_error = "the attribute \"" + std::string(name) + "\" is missing";
        } else if (!stage::TryParseInt32(text.Value(), value)) {
            m_error = "the attribute \"" + std::string(name) + "\" is not an integer";
        }
        return value;
    }
    const std::string& Error() const { return m_error; }

private:
    const XML::Element& m_e;
    std::string m_error;
};

// The entry of a "server" element, or of a "test" one (which has no
// alternate address and no default mark).
std::optional<ServerInfo> ReadEntry(const XML::Element& e, bool bTest, std::string& error) {
    EntryReader r(e);
    ServerInfo info;
    info.nAreaID = r.Int("area");
    info.nServerID = r.Int("id");
    info.strServerName = r.Text("name");
    info.strServerIP = r.Text("ip");
    info.nServerPort = r.Int("port");
    info.strBackIP = r.Text("Backip");
    info.nBackPort = r.Int("Backport");
    if (!bTest) {
        info.strComCoreIP = r.Text("ip1");
        info.nComCorePort = r.Int("port1");
    }
    info.nVersion = r.Int("ver");
    info.bNew = r.Int("new") > 0;
    if (!bTest) info.bDefaultSelect = r.Int("defsel") > 0;
    // The error is checked once, after all the reads; the zeros that a failed read leaves in info
    // never get out, because the entry is dropped whole.
    error = r.Error();
    if (!error.empty()) return std::nullopt;
    return info;
}

}  // namespace

ServerListXML& ServerListXML::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<ServerListXML>();
        ResetRegistry::Register(&ServerListXML::ResetInstance);
    }
    return *Holder();
}

void ServerListXML::ResetInstance() { Holder().reset(); }

namespace {

// The routing table holds its owner by reference; tests make the list anew,
// so the table holds this forwarder instead.
struct ServerListReplies {
    bool OnMsgNetServerList(Msg_S_C_Ack_ServerList& piece) { return ServerListXML::Instance().OnMsgNetServerList(piece); }
};

}  // namespace

void ServerListXML::InstallReplies() {
    // Static because the table goes on using the reference after this call returns.
    static ServerListReplies replies;
    ServerListXMLRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

void ServerListXML::Damaged(const std::string& strWhy) {
    DebugCustom::LogError("JasonMsgProcess: " + strWhy);
    ++m_nDamagedLists;
}

// Returns true on every path, for dropped and refused pieces too; the outcome shows in the loaded
// flag and the damage count instead.
bool ServerListXML::OnMsgNetServerList(Msg_S_C_Ack_ServerList& piece) {
    if (m_bLoadNetServerList) return true;
    // The claimed length is compared with the bytes really held before AddChunk is given either of
    // them.
    if (piece.szDataInfo.size() != piece.nDataLength) {
        Damaged("server-list piece " + std::to_string(piece.nIndex) + " claims " + std::to_string(piece.nDataLength) +
                " bytes but its frame holds " + std::to_string(piece.szDataInfo.size()) + "; piece dropped");
        return true;
    }
    CClientData& data = m_pNetServerListData;
    // Tested ahead of AddChunk, so a total above the cap never reaches the assembly.
    if (piece.nIndex == 0 && static_cast<std::int64_t>(piece.nMAXDataLength) > TransferSettings::MaxTotal()) {
        Damaged("server list of " + std::to_string(piece.nMAXDataLength) + " bytes refused (more than " +
                std::to_string(TransferSettings::MaxTotal()) + ")");
        return true;
    }
    // An empty piece after the first changes nothing.
    if (piece.nIndex != 0 && piece.nDataLength == 0) return true;
    // Any result but Complete ends the call here, and the next piece carries on with the same
    // m_pNetServerListData.
    if (data.AddChunk(piece.nIndex, piece.nDataLength, piece.nMAXDataLength, piece.szDataInfo) !=
        CClientData::ChunkResult::Complete) {
        return true;
    }
    const std::span<const std::uint8_t> bytes = data.Data();
    const std::string text =
        stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A text that reads no server leaves the file's list in place.
    const XML::Result parsed = XML::Read(text);
    if (!parsed) {
        Damaged("the server's list is no XML (" + parsed.error + "); the file's list stays");
        return true;
    }
    const std::vector<XML::Element>& entries = parsed.root->children;
    // A trial read whose entry and error text are both thrown away; only "server" elements count,
    // so a list of nothing but "test" entries is turned down.
    const auto readable = [](const XML::Element& e) {
        std::string error;
        return e.tag == "server" && ReadEntry(e, false, error).has_value();
    };
    // This has to come before LoadXML, which clears the present list before it looks at the new
    // text.
    if (std::none_of(entries.begin(), entries.end(), readable)) {
        Damaged("the server's list names no server that can be read; the file's list stays");
        return true;
    }
    // The load skips every text once the flag is set, so it reads first.
    LoadXML(stage::NullableString(text));
    m_bLoadNetServerList = true;
    return true;
}

std::int32_t ServerListXML::ClientVersion() {
    return MsgMgrInstance::ParseVersion(stage::AppInfo::GetInstance().Version());
}

void ServerListXML::LoadXML(const stage::NullableString& strContent) {
    if (m_bLoadNetServerList) return;
    // Cleared before the text is examined, so a null, malformed or childless text leaves an empty
    // list. The test server is not cleared and stays until another "test" entry replaces it.
    m_lstServerInfo.clear();
    if (strContent.IsNull()) {
        DebugCustom::LogError("serverlist.xml: no text to read; the server list is empty");
        return;
    }
    const XML::Result parsed = XML::Read(strContent.Value());
    if (!parsed) {
        DebugCustom::LogError("serverlist.xml: " + parsed.error);
        return;
    }
    if (parsed.root->children.empty()) {
        DebugCustom::LogError("serverlist.xml: the root element has no entries");
        return;
    }
    std::int32_t index = 0;
    for (const XML::Element& e : parsed.root->children) {
        const bool bTest = e.tag == "test";
        if (!bTest && e.tag != "server") continue;
        // Counts "server" and "test" elements together from 1 and passes over other tags, so the
        // number in the log is the position among those two kinds.
        ++index;
        std::string error;
        std::optional<ServerInfo> info = ReadEntry(e, bTest, error);
        if (!info) {
            DebugCustom::LogError("serverlist.xml: entry " + stage::IntegerToString(index) + " (" + e.tag +
                                  "): " + error + "; the entries after it are not read");
            // Entries read before the faulty one stay in the list.
            return;
        }
        ServerPtr entry = std::make_shared<const ServerInfo>(std::move(*info));
        if (bTest) {
            m_sTestServer = std::move(entry);
        } else {
            m_lstServerInfo.push_back(std::move(entry));
        }
    }
}

ServerListXML::ServerMap ServerListXML::GetServerList() const { return GetServerList(ClientVersion()); }

// Entries above the client's version are passed over, and among the rest a higher version replaces
// a lower one with the same number. With client version 5 and entries for server 3 at versions 2,
// 6 and 4, the first is taken, 6 is skipped and 4 replaces 2. On equal versions the earlier entry
// stays, since the comparison is strict.
ServerListXML::ServerMap ServerListXML::GetServerList(std::int32_t nClientVersion) const {
    ServerMap map;
    for (const ServerPtr& info : m_lstServerInfo) {
        if (info->nVersion > nClientVersion) continue;
        const ServerPtr* known = map.Find(info->nServerID);
        if (known == nullptr || (*known)->nVersion < info->nVersion) map.Set(info->nServerID, info);
    }
    return map;
}

// Each answer is stored in m_sServerInfo, which later calls fall back on. With servers 1, 4 and 2
// listed, asking for 7 clears the stored answer and picks 4; asking for 0 afterwards returns 4
// again without a search.
ServerListXML::ServerPtr ServerListXML::GetServerInfo(std::int32_t nServerID) {
    if (CommonDefine::m_bTestServer && m_sTestServer) {
        m_sServerInfo = m_sTestServer;
        return m_sServerInfo;
    }
    const ServerMap map = GetServerList();
    // With nothing listed for this client the last answer is returned untouched, which may be
    // null.
    if (map.Empty()) return m_sServerInfo;
    if (nServerID > 0) {
        const ServerPtr* found = map.Find(nServerID);
        // An unlisted number stores null on purpose: it drops the old answer, so the search for
        // the highest number below runs.
        m_sServerInfo = found != nullptr ? *found : nullptr;
    }
    if (m_sServerInfo) return m_sServerInfo;
    // Starting from 0 means that only positive numbers can win; if there are none, the result
    // stays null.
    std::int32_t best = 0;
    for (const auto& [id, info] : map) {
        if (id > best) {
            best = id;
            m_sServerInfo = info;
        }
    }
    return m_sServerInfo;
}
