#pragma once

// RunHandler runs a transport's message handler so that nothing it throws
// passes: a malformed body is logged as a warning, any other error as an
// error, never with the body (some carry access tokens). A bad packet or a
// failing handler so never ends a match, a room or the process.

#include <cstdint>
#include <exception>
#include <string_view>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"

namespace networking {

template <typename Handler>
void RunHandler(std::string_view transport, int16_t msg_type, int32_t connection_id, Handler&& handler) {
  try {
    handler();
  } catch (const FormatError& e) {
    core::Logger::LogWarning("{transport} dropped a malformed msgType {msgType} from {connectionId}: {error}",
                             transport, msg_type, connection_id, std::string_view(e.what()));
  } catch (const std::exception& e) {
    core::Logger::LogError(e, "{transport} handler of msgType {msgType} failed for {connectionId}", transport, msg_type,
                           connection_id);
  }
}

}  // namespace networking
