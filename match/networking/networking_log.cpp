/*
 * Logs networking errors under one fixed template, passing the text as its argument.
 */
#include "match/networking/networking_log.h"

#include "core/logging/logger.h"

namespace networking {

void LogNetworkingError(std::string_view text) { core::Logger::LogError("Networking error: {error}", text); }

}  // namespace networking
