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
