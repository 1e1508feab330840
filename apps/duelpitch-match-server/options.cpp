/*
 * Reads the arguments from left to right into Options and stops with a reason at the first one
 * that does not fit. The store's URL passes two checks, first its shape and then its port, so that
 * each gets its own message. The listen host is stored unchecked; the program tests it later,
 * together with the environment's settings.
 */
#include "apps/duelpitch-match-server/options.h"

#include <charconv>
#include <string_view>

#include "server/match_address.h"

namespace match_server_app {

namespace {

// "http://HOST[:PORT]" or "https://HOST[:PORT]"; nullopt for anything else.
std::optional<server::rooms::ReplayStorage> ParseReplayStorage(std::string_view text) {
  const size_t separator = text.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  const std::string_view scheme = text.substr(0, separator);
  const std::string_view host = text.substr(separator + 3);
  if ((scheme != "http" && scheme != "https") || host.empty() ||
      host.find_first_of("/?#@ ") != std::string_view::npos) {
    return std::nullopt;
  }
  return server::rooms::ReplayStorage{std::string(scheme), std::string(host)};
}

std::optional<int32_t> ParsePort(std::string_view text) {
  int32_t port = -1;
  // from_chars stops at the first character that is no digit, so the end is compared too: "80a"
  // yields 80 with "a" left over. Empty text comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
  return port;
}

// Why not the store's port: empty when "HOST[:PORT]" (or "[ADDRESS][:PORT]") has a host and no port or a port from 1
// to 65535, the one-line reason otherwise.
std::string ReplayStoragePortError(std::string_view host) {
  size_t host_end = host.find(':');
  // Colons inside the brackets belong to the address: in "[::1]:9000" the bracket closes at 4, so
  // host_end is 5 and the port is "9000".
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    host_end = close == std::string_view::npos ? host.size() : close + 1;
    if (host_end < host.size() && host[host_end] != ':') {
      return "--replay-storage takes [ADDRESS]:PORT, not " + std::string(host);
    }
  }
  if (host_end == 0) return "--replay-storage names no host in " + std::string(host);
  // Without a colon host_end is npos, so there is no port to check. "files:" goes on and fails on
  // its empty number.
  if (host_end >= host.size()) return "";
  const std::string_view port = host.substr(host_end + 1);
  const std::optional<int32_t> number = ParsePort(port);
  if (!number || *number == 0) {
    return "--replay-storage takes a port number from 1 to 65535, not " + std::string(port);
  }
  return "";
}

}  // namespace

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    // The final else below relies on this list: a name added here without a branch of its own
    // would be read as the listen port.
    if (flag != "--listen-port" && flag != "--listen-host" && flag != "--announce-host" && flag != "--replay-storage") {
      return "unknown option " + std::string(flag);
    }
    if (i + 1 >= argc) return "missing value after " + std::string(flag);
    const std::string_view value = argv[++i];
    if (flag == "--listen-host") {
      options.listenHost = value;
    } else if (flag == "--announce-host") {
      // What the record may announce: a client is never sent to anything else.
      if (!server::IsMatchHost(value)) {
        return "--announce-host takes a host name or an address, not " + std::string(value);
      }
      options.announceHost = value;
    } else if (flag == "--replay-storage") {
      options.replayStorage = ParseReplayStorage(value);
      if (!options.replayStorage) {
        return "--replay-storage takes http://HOST[:PORT] or https://HOST[:PORT], not " + std::string(value);
      }
      if (std::string error = ReplayStoragePortError(options.replayStorage->Host); !error.empty()) return error;
    } else if (const auto port = ParsePort(value)) {
      options.listenPort = *port;
    } else {
      return "--listen-port takes a port number from 0 to 65535, not " + std::string(value);
    }
  }
  return options;
}

}  // namespace match_server_app
