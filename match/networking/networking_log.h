#pragma once

// The one place the wire code logs from: an error event of the structured
// logger. Callers never pass message bodies: some carry the player's access
// token (GameplayMsg::CarriesAccessToken).

#include <string_view>

namespace networking {

void LogNetworkingError(std::string_view text);

}  // namespace networking
