#include "Tervalo/Records/CLuckyDraw.h"
#include "Tervalo/Records/CLuckyDrawEX.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Streams/IntptrToObject.h"

namespace {

constexpr int kDeviceIDWidth = 64;

}  // namespace

// The device id fills its 64 bytes (no terminator when it fills them
// exactly), cut after the last whole UTF-8 character that fits.
bool CLuckyDraw::Write(NativeCursor& ptr) const {
    IntptrToObject::SetString(ptr, kDeviceIDWidth, stage::CutUtf8(m_szDeviceID, kDeviceIDWidth));
    IntptrToObject::SetInt(ptr, m_nIndexID);
    IntptrToObject::SetInt(ptr, m_nMoney);
    IntptrToObject::SetInt(ptr, m_nItemID);
    return !ptr.Failed();
}

bool CLuckyDraw::Init(NativeCursor& ptr) {
    m_szDeviceID = IntptrToObject::GetString(ptr, kDeviceIDWidth);
    m_nIndexID = IntptrToObject::GetInt(ptr);
    m_nMoney = IntptrToObject::GetInt(ptr);
    m_nItemID = IntptrToObject::GetInt(ptr);
    return !ptr.Failed();
}

bool CLuckyDrawEX::Write(NativeCursor& ptr) const {
    CLuckyDraw::Write(ptr);
    IntptrToObject::SetInt(ptr, m_nCount);
    IntptrToObject::SetInt(ptr, m_nSucc);
    IntptrToObject::SetByte(ptr, m_bComplete ? 1 : 0);
    return !ptr.Failed();
}

bool CLuckyDrawEX::Init(NativeCursor& ptr) {
    CLuckyDraw::Init(ptr);
    m_nCount = IntptrToObject::GetInt(ptr);
    m_nSucc = IntptrToObject::GetInt(ptr);
    m_bComplete = IntptrToObject::GetByte(ptr) != 0;
    return !ptr.Failed();
}

// Only the draw's own three slots are read; a flag slot is a number, any
// value but 0 is true, and one that is no number leaves the flag false.
void CLuckyDrawEX::InitJson() {
    std::int32_t value = 0;
    m_nCount = stage::TryParseInt32(strJ5.Value(), value) ? value : 0;
    m_nSucc = stage::TryParseInt32(strJ6.Value(), value) ? value : 0;
    m_bComplete = stage::TryParseInt32(strJ7.Value(), value) && value != 0;
}
