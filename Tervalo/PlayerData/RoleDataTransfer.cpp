/*
 * Completes a character transfer by turning gathered chunks into a parsed record and copying that
 * record's parts into the live CharInfo. The two public Receive overloads only choose the record
 * type and the name used in logs; the shared template below does the work. It adds the chunk,
 * stops while the transfer is incomplete, then reads the text, empties the buffer, runs the
 * caller's hook and calls the Apply overload for the record. The same CClientData serves each kind
 * of transfer, so it must be cleared on every path that ends one.
 */
#include "Tervalo/PlayerData/RoleDataTransfer.h"

#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo_Qovu.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/CClientData.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Tervalo/Records/SCharInfo_First.h"
#include "Tervalo/Records/SCharInfo_Second.h"
#include "Utilites/Logging/DebugCustom.h"

#include <functional>
#include <optional>
#include <string>

namespace {

void Apply(CharInfo& info, const SCharInfo& record) { info.SetServerCharData(record); }

// Only the live side is tested: a part the CharInfo does not hold is skipped, while the record's
// parts are dereferenced without a test.
void Apply(CharInfo& info, const SCharInfo_First& record) {
    if (info.m_baseinfo) info.m_baseinfo->SetServerData(*record.baseinfo);
    if (info.m_masterinfo) info.m_masterinfo->SetServerData(*record.masterinfo);
    if (info.m_otherinfo) info.m_otherinfo->SetServerData(*record.otherinfo);
}

void Apply(CharInfo& info, const SCharInfo_Second& record) {
    if (info.m_iteminfo) info.m_iteminfo->SetServerData(*record.iteminfo);
    if (info.m_heroinfo) info.m_heroinfo->SetServerData(*record.heroinfo);
    if (info.m_waroffoginfo) info.m_waroffoginfo->SetServerData(*record.waroffoginfo);
    if (info.m_autoSceneinfo) info.m_autoSceneinfo->SetServerData(*record.autoSceneinfo);
}

// Whether the record type has a baseinfo member is settled at compile time, so SCharInfo_Second,
// which has none, takes the null branch without naming a missing member.
template <class R>
const SBaseDataInfo* BaseOf(const R& record) {
    if constexpr (requires { record.baseinfo; }) {
        return record.baseinfo ? &*record.baseinfo : nullptr;
    } else {
        return nullptr;
    }
}

using Result = RoleDataTransfer::Result;

// The record's InitJson has made every part the text lacked, so each part
// Apply reaches exists.
template <class R>
Result Receive(CClientData& data, const SLoadRoleData& chunk, const char* what, CharInfo* info,
               const RoleDataTransfer::BeforeApply& before) {
    const SDBCharInfo& head = chunk.m_charData;
    // Any outcome but Complete ends here with the buffer left as AddChunk made it, so later chunks
    // can still finish the transfer.
    if (data.AddChunk(head.m_nIndex, head.m_nDataLength, head.m_nMAXDataLength, chunk.m_nDataInfo) !=
        CClientData::ChunkResult::Complete) {
        return Result::Gathering;
    }
    // A character without its base part would enter with a blank identity
    // and the first save would store that over the player's own.
    const std::function<bool(const R&)> hasBase = [what](const R& raw) {
        // The test needs the record as parsed: once the lacking parts are filled in, an absent
        // base part would look present.
        if constexpr (requires { raw.baseinfo; }) {
            if (!raw.baseinfo) {
                DebugCustom::LogError(std::string(what) + ": the player data carries no base part; it is refused and "
                                      "the stored data kept");
                return false;
            }
        }
        return true;
    };
    std::optional<R> record = CompressedBlock::ReadRecord<R>(data.Data(), 0, what, hasBase);
    // Cleared before either refusal below can return, and only after ReadRecord has finished with
    // the bytes, so a refused text cannot mix with the next transfer.
    data.Clear();
    if (!record) return Result::Refused;
    if (info == nullptr) {
        DebugCustom::LogError(std::string(what) + ": no character to apply the player data to");
        return Result::Refused;
    }
    // The pointer leads into the local record and is valid only during the call; the hook must not
    // keep it.
    if (before) before(BaseOf(*record));
    Apply(*info, *record);
    return Result::Applied;
}

}  // namespace

Result RoleDataTransfer::Receive(CClientData& data, const Msg_S_C_Ack_CharInfo& msg, CharInfo* info,
                                 const BeforeApply& before) {
    // The leading :: reaches the template above; inside a member function the plain name would
    // find the class's own overloads.
    return ::Receive<SCharInfo>(data, msg.sRoleData, "Msg_S_C_Ack_CharInfo", info, before);
}

Result RoleDataTransfer::Receive(CClientData& data, const Msg_S_C_Ack_CharInfo_Qovu& msg, CharInfo* info,
                                 const BeforeApply& before) {
    constexpr const char* kWhat = "Msg_S_C_Ack_CharInfo_Qovu";
    // Chunks are gathered alike for both types, so the type in the completing message decides how
    // the whole text is read.
    if (msg.nDataType == 0) return ::Receive<SCharInfo_First>(data, msg.sRoleData, kWhat, info, before);
    if (msg.nDataType == 1) return ::Receive<SCharInfo_Second>(data, msg.sRoleData, kWhat, info, before);
    DebugCustom::LogError(std::string(kWhat) + ": no half of the character numbered " + std::to_string(msg.nDataType));
    data.Clear();
    return Result::Refused;
}
