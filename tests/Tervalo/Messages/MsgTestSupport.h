#pragma once
// Helpers of the message tests: hex texts of frames and the independent
// frames that tests/fixtures/msg_frames.py builds with python3's struct and json.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Messages/MsgCodec.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Streams/LittleEndian.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

namespace msgtest {

inline std::string Hex(const std::vector<uint8_t>& bytes) { return stage::ToHex(bytes); }

inline std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string Python(const std::string& args) {
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR + "/msg_frames.py\" " + args;
    return externaltool::RunCommand(cmd).out;
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A received frame: the header with the text's length, then the text.
inline std::vector<uint8_t> JsonFrame(int16_t number, const std::string& text, int32_t length = -1) {
    const int32_t total = length >= 0 ? length : static_cast<int32_t>(17 + text.size());
    std::vector<uint8_t> f(17 + text.size(), 0);
    LittleEndian::Store(f.data(), total);
    LittleEndian::Store(f.data() + 5, int32_t{-1});
    LittleEndian::Store(f.data() + 9, number);
    LittleEndian::Store(f.data() + 13, int32_t{-1});
    for (std::size_t i = 0; i < text.size(); ++i) f[17 + i] = static_cast<uint8_t>(text[i]);
    return f;
}

// The message as the class a test expects; null when it is none or another.
template <class T>
std::unique_ptr<T> As(std::unique_ptr<MsgBase> msg) {
    auto* typed = dynamic_cast<T*>(msg.get());
    if (typed == nullptr) return nullptr;
    msg.release();
    return std::unique_ptr<T>(typed);
}

template <class T>
std::unique_ptr<T> DecodeAs(const std::vector<uint8_t>& frame) {
    return As<T>(MsgCodec::Decode(frame));
}

// The requests waiting in the message manager's queue, oldest first; the
// queue is emptied.
inline std::vector<std::shared_ptr<MsgBase>> TakeQueued() {
    auto& list = MsgMgrInstance::GetInstance().m_lstMsg;
    std::vector<std::shared_ptr<MsgBase>> out;
    for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    list.Clear();
    return out;
}

// The requests of a kind waiting in the message manager's queue, oldest
// first; the queue is left alone.
template <class M>
std::vector<const M*> Queued() {
    std::vector<const M*> out;
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    for (int i = 0; i < queue.Count(); ++i) {
        if (auto* m = dynamic_cast<const M*>(queue.Get(i).get())) out.push_back(m);
    }
    return out;
}

// The requests of a kind, oldest first, taken out of the message manager's
// queue; the other requests stay.
template <class M>
std::vector<std::shared_ptr<const M>> TakeQueuedOf() {
    std::vector<std::shared_ptr<const M>> out;
    auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    for (std::int32_t i = 0; i < queue.Count();) {
        if (auto typed = std::dynamic_pointer_cast<const M>(queue.Get(i))) {
            out.push_back(std::move(typed));
            queue.RemoveAt(i);
        } else {
            ++i;
        }
    }
    return out;
}

// A request's slots as python3's json reads its frame:
// "<number>|<key>=<value>|...", "<key>=<none>" for a member not written.
inline std::string Slots(MsgBase& msg, const std::string& keys) {
    std::vector<uint8_t> frame;
    EXPECT_TRUE(MsgCodec::Encode(msg, frame));
    return Python("slots " + Hex(frame) + " " + keys);
}

}  // namespace msgtest
