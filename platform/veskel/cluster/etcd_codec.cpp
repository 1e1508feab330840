#include "platform/veskel/cluster/etcd_codec.h"

#include <nlohmann/json.hpp>

namespace veskel::cluster {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kMaxRecordBytes = 64 * 1024;  // a record is a few hundred bytes; more is not a member's

int DecodeSextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t n =
        (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint32_t(uint8_t(bytes[i + 2]));
    out += {kAlphabet[(n >> 18) & 63], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], kAlphabet[n & 63]};
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += {kAlphabet[(n >> 18) & 63], kAlphabet[(n >> 12) & 63], rest == 2 ? kAlphabet[(n >> 6) & 63] : '=', '='};
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const int padding = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
    if (padding > 0 && !last) return std::nullopt;
    uint32_t n = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      const int sextet = DecodeSextet(text[i + k]);
      if (sextet < 0) return std::nullopt;
      n |= uint32_t(sextet) << (18 - 6 * k);
    }
    out.push_back(char((n >> 16) & 0xff));
    if (padding < 2) out.push_back(char((n >> 8) & 0xff));
    if (padding < 1) out.push_back(char(n & 0xff));
  }
  return out;
}

std::string PrefixRangeEnd(std::string_view prefix) {
  std::string end(prefix);
  while (!end.empty()) {
    if (uint8_t(end.back()) < 0xff) {
      end.back() = char(uint8_t(end.back()) + 1);
      return end;
    }
    end.pop_back();
  }
  return std::string(1, '\0');
}

std::string ServersPrefix(std::string_view etcdPrefix) { return std::string(etcdPrefix) + "servers/"; }

std::string ServerKey(std::string_view etcdPrefix, const Server& server) {
  return ServersPrefix(etcdPrefix) + server.type + "/" + server.id;
}

std::string ServerRecordJson(const Server& server) {
  nlohmann::ordered_json record = {{"id", server.id},
                                   {"type", server.type},
                                   {"metadata", server.metadata},
                                   {"hostname", server.hostname},
                                   {"frontend", server.frontend}};
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Server> ParseServerRecord(std::string_view json) {
  if (json.size() > kMaxRecordBytes) return std::nullopt;
  const auto record = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  auto text = [&record](const char* name, std::string& out, bool required) {
    const auto it = record.find(name);
    if (it == record.end()) return !required;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  Server server;
  if (!text("id", server.id, true) || !text("type", server.type, true) || !text("metadata", server.metadata, false) ||
      !text("hostname", server.hostname, false)) {
    return std::nullopt;
  }
  if (const auto it = record.find("frontend"); it != record.end()) {
    if (!it->is_boolean()) return std::nullopt;
    server.frontend = it->get<bool>();
  }
  if (!IsValidName(server.id) || !IsValidToken(server.type)) return std::nullopt;
  return server;
}

}  // namespace veskel::cluster
