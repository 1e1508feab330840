#include "match/networking/networking_log.h"

#include <iostream>

namespace networking {

void LogNetworkingError(std::string_view text) { std::cerr << "[networking] error: " << text << '\n'; }

}  // namespace networking
