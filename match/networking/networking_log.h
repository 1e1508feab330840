#pragma once

// The one place this library logs from, until it moves to the core logger.
// Callers never pass message bodies: some carry the player's access token.

#include <string_view>

namespace networking {

void LogNetworkingError(std::string_view text);

}  // namespace networking
