/*
 * Converts stored receipts between text and entries. Parse joins lines into records, then cuts
 * each record at its four labels; Line writes one record with the labels in the order Parse
 * requires. IsStorableID tells whether a transaction ID would survive that round trip.
 */
#include "Tervalo/Purchase/ReceiptFile.h"

#include <unordered_set>

#include "Stage/runtime/NumberText.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The file's lines as a line reader gives them: "\n", "\r\n" or "\r" end
// a line, and a last line without an end still counts.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of "\r\n": in "a\r\nb" the next line starts at index 3, with
        // no empty line between.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

ReceiptFile::Content ReceiptFile::Parse(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    std::vector<std::string> records;
    std::string current;
    for (std::string_view line : Lines(text)) {
        if (line.find(kTransID) != std::string_view::npos) {
            if (!current.empty()) records.push_back(std::move(current));
            current.assign(line);
        } else {
            // A line without the transaction label continues the current record; its line break is
            // lost in the join.
            current.append(line);
        }
    }
    // The last record has no following label line to push it. Empty text therefore gives one empty
    // record, which the label check below drops without an error.
    records.push_back(std::move(current));

    Content out;
    std::unordered_set<std::string> seen;
    const std::string_view transLabel = kTransID, serverLabel = kServerID, nameLabel = kPlayerName,
                           detailLabel = kDetail;
    for (std::size_t n = 0; n < records.size(); ++n) {
        const std::string& r = records[n];
        const std::size_t t = r.find(transLabel), s = r.find(serverLabel), p = r.find(nameLabel),
                          d = r.find(detailLabel);
        if (t == std::string::npos || s == std::string::npos || p == std::string::npos || d == std::string::npos) {
            continue;
        }
        const std::string where = "Check.ini record " + std::to_string(n + 1) + ": ";
        // Each label must end before the next begins, or the unsigned lengths below would wrap: a
        // label ending at 5 with the next at 3 gives a huge count, not -2.
        if (!(t + transLabel.size() <= s && s + serverLabel.size() <= p && p + nameLabel.size() <= d)) {
            out.errors.push_back(where + "labels out of order; skipped");
            continue;
        }
        std::string key = r.substr(t + transLabel.size(), s - t - transLabel.size());
        const std::string_view server = std::string_view(r).substr(s + serverLabel.size(), p - s - serverLabel.size());
        CheckInfo info;
        if (!stage::TryParseInt32(server, info.m_iServerID)) {
            out.errors.push_back(where + "server number \"" + std::string(server) + "\" is no decimal; skipped");
            continue;
        }
        info.m_PlayerName = r.substr(p + nameLabel.size(), d - p - nameLabel.size());
        info.m_strDetail = r.substr(d + detailLabel.size());
        // Checked only after the server number parsed, so a record rejected for its number does
        // not claim the ID, and a later good one is still kept.
        if (!seen.insert(key).second) {
            out.errors.push_back(where + "transaction " + key + " is repeated; the first record is kept");
            continue;
        }
        out.entries.emplace_back(std::move(key), std::move(info));
    }
    return out;
}

std::string ReceiptFile::Line(const std::string& transID, const CheckInfo& info) {
    std::string line = kTransID;
    line += transID;
    line += kServerID;
    stage::AppendInteger(line, static_cast<std::int64_t>(info.m_iServerID));
    line += kPlayerName;
    line += info.m_PlayerName;
    line += kDetail;
    line += info.m_strDetail;
    line += '\n';
    return line;
}

// A line break or a label inside the ID would make Parse split the record in the wrong place, so
// such an ID is refused; an empty one passes.
bool ReceiptFile::IsStorableID(std::string_view transID) {
    if (transID.find_first_of("\r\n") != std::string_view::npos) return false;
    for (const char* label : {kTransID, kServerID, kPlayerName, kDetail}) {
        if (transID.find(label) != std::string_view::npos) return false;
    }
    return true;
}
