#include "platform/veskel/cluster/etcd_codec.h"

#include <nlohmann/json.hpp>

namespace veskel::cluster {

namespace {

constexpr size_t kMaxRecordBytes = 64 * 1024;  // a record is a few hundred bytes; more is not a member's

}  // namespace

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
