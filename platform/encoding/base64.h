#pragma once

// Base64 (RFC 4648, standard alphabet, padded) of byte texts, for every
// library that stores or sends bytes as text. Decoding is strict: a text
// whose length is not a multiple of four, a character outside the alphabet
// or misplaced padding gives none. Stateless and thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace encoding {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace encoding
