// Values of binary bodies read at an advancing position in a received
// buffer, in an order the input picks: the first byte n, then n operations
// of a kind and an argument, then the buffer. Each value read is also
// written into a frame buffer of the same size, so the writers meet the
// values and widths the readers gave.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Utilites/Net/BinaryBody.h"
#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Streams/NativeCursor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const auto ops = in.Bytes(2 * std::size_t{in.Byte()});
    const auto bytes = in.Rest();

    NativeCursor ptr(bytes);
    std::vector<std::uint8_t> out(bytes.size());
    NativeCursor put(out);
    for (std::size_t i = 0; i + 1 < ops.size(); i += 2) {
        const auto arg = static_cast<std::int8_t>(ops[i + 1]);
        switch (ops[i] % 14) {
            case 0:
                IntptrToObject::SetByte(put, IntptrToObject::GetByte(ptr));
                break;
            case 1:
                IntptrToObject::SetShort(put, IntptrToObject::GetShort(ptr));
                break;
            case 2:
                IntptrToObject::SetUInt(put, IntptrToObject::GetUInt(ptr));
                break;
            case 3:
                IntptrToObject::SetInt(put, IntptrToObject::GetInt(ptr));
                break;
            case 4:
                IntptrToObject::SetFloat(put, IntptrToObject::GetFloat(ptr));
                break;
            case 5:
                IntptrToObject::SetInt64(put, IntptrToObject::GetInt64(ptr));
                break;
            case 6: {
                const std::string text = IntptrToObject::GetString(ptr, arg);
                IntptrToObject::SetString(put, arg, text);
                break;
            }
            case 7: {
                const auto block = IntptrToObject::GetBytes(ptr, arg);
                put.Put(block.data(), block.size());
                break;
            }
            case 8:
                ptr = IntptrToObject::IntPtrOffset(ptr, arg);
                break;
            case 9:
                ptr.Seek(static_cast<std::uint8_t>(arg));
                put.Seek(static_cast<std::uint8_t>(arg));
                break;
            case 10:
                ptr.Advance(arg);
                put.Advance(-arg);
                break;
            case 11: {
                std::vector<std::uint8_t> block;
                BinaryBody::GetByteBlock(ptr, arg, block);
                BinaryBody::PutByteBlock(put, static_cast<std::uint8_t>(arg), block);
                break;
            }
            case 12: {
                stage::NullableString text;
                BinaryBody::GetTrailingText(ptr, arg, text);
                BinaryBody::PutTrailingText(put, text.Value());
                break;
            }
            default: {
                std::string text;
                BinaryBody::GetTrailingText(ptr, static_cast<std::int64_t>(ptr.Remaining()) + arg, text);
                BinaryBody::PutTrailingText(put, text);
                ptr.ClearFailed();
                put.ClearFailed();
                break;
            }
        }
    }
    return 0;
}
