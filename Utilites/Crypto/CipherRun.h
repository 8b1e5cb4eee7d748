#pragma once
// One whole message through a cipher context that is already set up (key,
// IV, direction): the update and the final block with its padding check.
// Nothing when the context fails, the padding is wrong or the message is
// too long for the cipher's int lengths. Shared by AESHelper's kept
// transforms and FileBodyDecipher's own.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct evp_cipher_ctx_st;

std::optional<std::vector<std::uint8_t>> RunCipher(evp_cipher_ctx_st* ctx, std::span<const std::uint8_t> in);

// A CBC decipher with PKCS#7 padding, the same bytes and refusals as
// RunCipher over a CBC decrypting context set to `iv`, made from a context
// that deciphers single blocks (ECB, no padding) under the same key: that
// context keeps no state between messages, so it is set up once and never
// restarted for the next message. Nothing for an empty message, one that is
// no whole number of blocks or too long, or a wrong padding.
std::optional<std::vector<std::uint8_t>> RunCbcDecipher(evp_cipher_ctx_st* blockCtx, const std::uint8_t* iv,
                                                        std::span<const std::uint8_t> in);
// The same written to `out` (at least as long as `in`, not overlapping it):
// the plain length, or nothing.
std::optional<std::size_t> RunCbcDecipherInto(evp_cipher_ctx_st* blockCtx, const std::uint8_t* iv,
                                              std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
