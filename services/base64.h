#pragma once

// Base64 (RFC 4648, standard alphabet, padded) of byte texts. Decoding is
// strict: a text whose length is not a multiple of four, a character outside
// the alphabet or misplaced padding gives none. Stateless.

#include <optional>
#include <string>
#include <string_view>

namespace services {

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace services
