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
// RunCipher over a CBC decrypting context set to the IV, written to `out` (at
// least as long as `in`; with `iv` not overlapping it, with the chain
// itself apart from it or the very same bytes): the plain length, or nothing
// for an empty message, one that is no whole number of blocks or too long,
// or a wrong padding. `ctx` deciphers without padding: either single blocks
// (ECB) under the key, the chain then undone here with `iv`, which keeps no
// state between messages and so is set up once; or the chain itself (CBC,
// set to the IV), with `iv` null.
std::optional<std::size_t> RunCbcDecipherInto(evp_cipher_ctx_st* ctx, const std::uint8_t* iv,
                                              std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
