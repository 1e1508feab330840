#pragma once

// What every business client shares in sending a route and reading its
// answer. A request's body is built once, when the client is called, and
// every attempt (retries and resends included) sends those same values. An
// answer or push is read whole into the client's own values before any cache
// changes; one that does not read is logged by its route alone (never its
// text, which may hold a token) and takes the failure path or is dropped, so
// nothing thrown by a reader reaches the queue. Frame-loop only.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/connection/metagame_client_queue.h"
#include "core/json/json_object_extensions.h"
#include "core/logging/logger.h"

namespace metagame {

// The parameter function of a queued request: `body` on every attempt.
inline core::QueueParameters BodyOf(core::Json body) {
  return [body = std::move(body)] { return body; };
}

// read(), or none when it throws core::JsonError (logged with `route`).
template <typename Read>
auto TryRead(std::string_view route, Read&& read) -> std::optional<std::invoke_result_t<Read>> {
  try {
    return std::forward<Read>(read)();
  } catch (const core::JsonError&) {
    core::Logger::LogError("The answer of {route} does not read", std::string(route));
    return std::nullopt;
  }
}

// A refused request's log line: its code and the failure's message text, never the rest of the answer
// (which can hold a token).
inline void LogRefused(const std::string& code, const std::string& errorMessage) {
  core::Logger::LogError("{code} - {errorMessage}", code, errorMessage);
}

// The failure object's "msg" when it is text, else "".
inline std::string FailureMessage(const core::Json& data) {
  if (!data.is_object()) return "";
  const auto it = data.find("msg");
  return it != data.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace metagame
