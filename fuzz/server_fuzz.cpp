// The match server's outside inputs, the first byte picking the reader: its
// settings from the environment (each line of the input is the value of the
// next variable asked for, an empty line an unset one) and the backend's
// match-end reply. Each ends in the settings, a settings error or nothing.

#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/protocol/match_ended_reply.h"
#include "server/settings/server_defines.h"

namespace {

void Settings(std::string_view text) {
  server::EnvironmentLookup lookup = [&text](const std::string&) -> std::optional<std::string> {
    if (text.empty()) return std::nullopt;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string value(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (value.empty()) return std::nullopt;
    return value;
  };
  auto read = server::ReadServerDefines(lookup, "fuzz-host");
  if (auto* defines = std::get_if<server::ServerDefines>(&read)) (void)server::DescribeServerDefines(*defines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The protobuf library logs every refused text field; the refusal is what is tested.
  static const bool quiet = [] {
    google::protobuf::SetLogHandler(nullptr);
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 2) {
    case 0:
      Settings(text);
      break;
    case 1:
      (void)protocol::ParseMatchEndedReply(text);
      break;
  }
  return 0;
}
