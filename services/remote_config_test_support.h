#pragma once

// Test helpers for the modules that read the remote-config document: a
// scripted service behind the module's HTTP getter, and the settings asset
// with a loopback-free address.

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "services/framework/module_resources.h"
#include "services/remote_config.h"

namespace services::testing {

inline constexpr const char* kRemoteConfigAsset =
    R"({"Access": {"productionUrl": "https://config.example", "productionUserName": "user",
                   "productionPassword": "pass"}})";

// Installs the settings asset and a getter that keeps every call until Answer.
class ScriptedRemoteConfigService {
 public:
  struct Call {
    std::string url, path, login, password;
    NameValueCollection query;
    std::function<void(bool, const std::string&)> callback;
  };

  explicit ScriptedRemoteConfigService(engine::World& world) {
    ModuleResources::Of(world).SetText(RemoteConfigData::kTypeName, kRemoteConfigAsset);
    RemoteConfig::Initialize(
        world,
        [this](const std::string& url, const std::string& path, const std::string& login, const std::string& password,
               std::function<void(bool, const std::string&)> callback, const NameValueCollection& query) {
          calls.push_back({url, path, login, password, query, std::move(callback)});
          pending.push_back(calls.size() - 1);
        });
  }

  // Answers the oldest pending call.
  void Answer(bool success, const std::string& text) {
    if (pending.empty()) throw std::logic_error("no download is pending");
    const size_t index = pending.front();
    pending.pop_front();
    auto callback = calls[index].callback;
    callback(success, text);
  }
  // The values of `key` in the last call's query.
  std::vector<std::string> LastQueryValues(const std::string& key) const {
    std::vector<std::string> values;
    if (calls.empty()) return values;
    if (const auto* held = calls.back().query.Values(key)) {
      for (const auto& value : *held) values.push_back(value.value_or(""));
    }
    return values;
  }

  std::vector<Call> calls;
  std::deque<size_t> pending;
};

}  // namespace services::testing
