#pragma once
// The message classes the body harnesses pick from by index, shared with the
// seed writer so that a seed's index names the class it was made from.

#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/MsgHeader.h"
#include "Utilites/Streams/NativeCursor.h"

namespace fuzz {

inline const std::vector<const MsgCatalogueEntry*>& JsonClasses() {
    static const std::vector<const MsgCatalogueEntry*> classes = [] {
        std::vector<const MsgCatalogueEntry*> out;
        for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
            if (e.json && NetworkMsg::RawMakerOf(e.number) != nullptr) out.push_back(&e);
        }
        return out;
    }();
    return classes;
}

inline const std::vector<const MsgCatalogueEntry*>& BinaryClasses() {
    static const std::vector<const MsgCatalogueEntry*> classes = [] {
        std::vector<const MsgCatalogueEntry*> out;
        for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
            if (!e.json && e.inFactory) out.push_back(&e);
        }
        return out;
    }();
    return classes;
}

// The JSON class the first two bytes of the input pick, with the rest of the
// input as its body in `body`; null when there is no class or the body would
// not fit a frame.
inline const MsgCatalogueEntry* PickJsonBody(Input& in, std::span<const std::uint8_t>& body) {
    const auto& classes = JsonClasses();
    if (classes.empty()) return nullptr;
    const MsgCatalogueEntry* entry = classes[in.U16() % classes.size()];
    body = in.Rest();
    if (body.size() + MsgHeader::kSize > MsgBase::kMaxFrameLength) return nullptr;
    return entry;
}

// A whole frame of message `number`: its header, then the body.
inline std::vector<std::uint8_t> MessageFrame(int number, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> frame(MsgHeader::kSize + body.size());
    MsgHeader header;
    header.Init(static_cast<std::int16_t>(number), static_cast<int>(frame.size()));
    NativeCursor ptr(frame);
    header.Write(ptr);
    std::copy(body.begin(), body.end(), frame.begin() + MsgHeader::kSize);
    return frame;
}

}  // namespace fuzz
