#pragma once
// The packet scrambler of the message layer: a 16-bit value stored in the
// frame and XORed over the bytes after it.

#include <cstdint>
#include <span>

class EncryptNet {
public:
    // The scramble values last used in each direction; 0 after start-up.
    static inline uint16_t m_wEncodeKey = 0;
    static inline uint16_t m_wDecodeKey = 0;

    // Draws a fresh value that differs from the previous one, stores it
    // little-endian at bytes wStart+2 and wStart+3 and XORs bytes wStart+4 to
    // wStart+wCount-1 with both of its bytes. False, with a logged error, for a
    // missing buffer, wCount of 9 or less, or a buffer shorter than 2 x wStart;
    // also when the bytes to scramble run past the buffer.
    static bool Encode(std::span<uint8_t> pData, uint16_t wStart, uint16_t wCount);
    // Reads the value from bytes 2 and 3 and XORs bytes 4 to wDataLen-1 with
    // both of its bytes. False for a missing buffer, a zero length, or a length
    // beyond the buffer.
    static bool Decode(std::span<uint8_t> pData, uint16_t wDataLen);

    static void ResetToDefaults();
};
