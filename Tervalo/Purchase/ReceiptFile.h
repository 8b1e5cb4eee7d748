#pragma once
// "Check.ini": the purchase receipts the server has not confirmed yet, one
// line per receipt,
//   "TransID" + id + "ServerID:" + server + "PlayerName:" + name + "Detail:" + receipt
// in UTF-8 (a leading byte-order mark is ignored). The labels are the only
// separators; nothing is escaped, so a line that does not hold "TransID"
// continues the receipt before it (appended without a line break).
//
// Reading keeps what it can: a record whose labels are out of order or
// whose server number is no decimal is skipped with an error and the
// records after it still load; a repeated id keeps its first record.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CheckInfo {
    std::string m_strDetail;
    std::int32_t m_iServerID = 0;
    std::string m_PlayerName;

    bool operator==(const CheckInfo&) const = default;
};

class ReceiptFile {
public:
    static constexpr const char* kFileName = "Check.ini";
    static constexpr const char* kTransID = "TransID";
    static constexpr const char* kServerID = "ServerID:";
    static constexpr const char* kPlayerName = "PlayerName:";
    static constexpr const char* kDetail = "Detail:";

    struct Content {
        std::vector<std::pair<std::string, CheckInfo>> entries;  // in file order, ids unique
        std::vector<std::string> errors;                         // one per skipped record
    };

    static Content Parse(std::string_view text);
    // One line of the format.
    static std::string Line(const std::string& transID, const CheckInfo& info);
    // An id that the format can carry back: no label and no line break in it.
    static bool IsStorableID(std::string_view transID);
};
