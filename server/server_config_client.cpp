/*
 * Asks the cluster for the config files and turns the answer into one collection or one failure
 * code. Download sends the stored hashes; when the answer comes, ReadConfigs converts it to the
 * loader's form, lets the loader apply it, and builds the three configs from what the loader then
 * holds. If that fails and the answer relied on a kept copy, the copies are dropped and Download
 * runs once more. The loader is shared with the pending callback, and a weak flag tells that
 * callback whether the client still exists.
 */
#include "server/server_config_client.h"

#include <variant>

#include "core/connection/metagame_config_loader.h"
#include "core/json/bounded_json.h"
#include "core/logging/logger.h"
#include "server/protocol/metagame.pb.h"
#include "server/protocol/veskel_codes.h"

namespace server {

namespace {

using core::Json;

const std::string& InternalCode() {
  // Built on first use and kept until exit, so the returned reference stays valid.
  static const std::string code(protocol::VeskelCodes::Internal);
  return code;
}

// The answer's files as the loader reads them: {name: {code, msg, content, hash}}. A "200" file whose content is
// not JSON is left out, so that it fails like a missing one.
Json FilesOf(const protos::MetagameGetResponse& answer, const std::vector<std::string>& names) {
  Json files = Json::object();
  const auto& received = answer.payload().files();
  // Goes by the requested names, so a file in the answer that was not asked for is ignored.
  for (const std::string& name : names) {
    const auto found = received.find(name);
    if (found == received.end()) continue;
    const protos::MetagameGetResponseFile& file = found->second;
    // Stays null unless the file brings new content; an unchanged or failed file passes on just
    // its code, message and hash.
    Json content;
    if (protocol::ClassifyConfigFileCode(file.code()) == protocol::ConfigFileAnswer::kNewContent) {
      auto parsed = core::ParseBoundedJson(file.content());
      if (!parsed) {
        core::Logger::LogError("Config {ConfigName} arrived with unreadable content", name);
        continue;
      }
      content = std::move(*parsed);
    }
    files[name] =
        Json{{"code", file.code()}, {"msg", file.msg()}, {"content", std::move(content)}, {"hash", file.hash()}};
  }
  return files;
}

// The code a failed download reports: the last failing file's own code when it was neither "200" nor "304",
// else (missing, unreadable, no stored copy) the internal code.
std::string FailureCode(const Json& files, const core::ConfigFilesResult& result) {
  // Called only for a failed result, and relies on that result naming at least one type. If "a"
  // failed with its own code and then "b" was missing from the answer, "b" is the last one and the
  // internal code is returned.
  const auto found = files.find(result.failed_types.back());
  if (found == files.end()) return InternalCode();
  const std::string code = core::Get<std::string>(*found, "code");
  return protocol::ClassifyConfigFileCode(code) == protocol::ConfigFileAnswer::kFailed ? code : InternalCode();
}

// Holds the collection on success and the failure code as a string otherwise.
std::variant<ServerConfigCollection, std::string> ReadConfigs(const gameplay_data::DownloadableConfigs& names,
                                                              core::MetagameConfigLoader& loader,
                                                              const protos::MetagameGetResponse& answer) {
  const Json files = FilesOf(answer, loader.ConfigTypes());
  // The download's failure is reported by its caller: no line per failing type here.
  const core::ConfigFilesResult result = loader.ApplyFiles(files, false);
  if (!result.ok) return FailureCode(files, result);
  // Exceptions from merging or reading the configs end here as a failure code, so they do not
  // escape into the cluster's callback.
  try {
    auto items = std::make_shared<gameplay_data::ItemConfigCollection>();
    items->UpdateConfig(core::MetagameConfigHelper::MergeConfigs(names.ItemConfigs, loader));
    auto bots = std::make_shared<gameplay_data::BotsConfig>();
    // An empty name means that no such config was requested: the collection then gets a
    // default-constructed one, not a null pointer.
    if (!names.BotsConfig.empty()) bots->UpdateConfig(loader.GetConfig(names.BotsConfig));
    auto matches = std::make_shared<gameplay_data::MatchesConfig>();
    if (!names.MatchesConfig.empty()) matches->UpdateConfig(loader.GetConfig(names.MatchesConfig));
    return ServerConfigCollection(std::move(items), std::move(bots), std::move(matches), loader.GetConfigHash());
  } catch (const std::exception& error) {
    core::Logger::LogError("Downloaded configs are unreadable: {Error}", std::string(error.what()));
    return InternalCode();
  }
}

// Whether the answer called current ("304") a file of which a copy was kept: a failure then may be that copy's.
bool KeptCopyCalledCurrent(const protos::MetagameGetArg& asked, const protos::MetagameGetResponse& answer) {
  for (const auto& [name, file] : answer.payload().files()) {
    const auto hash = asked.files().find(name);
    // A non-empty hash sent means a copy was on hand. With "a" sent as "h1" and "b" as an empty
    // hash, an unchanged answer for "a" counts and one for "b" does not.
    if (hash != asked.files().end() && !hash->second.empty() &&
        protocol::ClassifyConfigFileCode(file.code()) == protocol::ConfigFileAnswer::kUnchanged) {
      return true;
    }
  }
  return false;
}

}  // namespace

ServerConfigClient::ServerConfigClient(IClusterServerInterface& cluster,
                                       gameplay_data::DownloadableConfigs downloadableConfigs,
                                       std::filesystem::path folder)
    : cluster_(cluster), downloadableConfigs_(std::move(downloadableConfigs)), folder_(std::move(folder)) {}

void ServerConfigClient::GetMetagameConfigs(Success success, Failure failure) {
  Download(std::move(success), std::move(failure), true);
}

void ServerConfigClient::Download(Success success, Failure failure, bool mayRetry) {
  // A new loader for each attempt, held by the callback so that it lives until the answer arrives.
  auto loader = std::make_shared<core::MetagameConfigLoader>(folder_, downloadableConfigs_.GetAllConfigs());
  protos::MetagameGetArg arg;
  for (const std::string& name : loader->ConfigTypes()) (*arg.mutable_files())[name] = loader->GetHash(name);
  // Weak, so that the pending call does not keep the flag alive: once the client is destroyed,
  // lock() gives null and `this` must not be touched.
  const std::weak_ptr<bool> alive = alive_;
  cluster_.RPC<protos::MetagameGetResponse>(
      kRoute, arg,
      [this, alive, names = downloadableConfigs_, loader, success, failure, mayRetry,
       arg](const protos::MetagameGetResponse& answer) {
        // Uses the captured copy of the names, not the member, so the answer can be read even
        // after the client is gone.
        auto result = ReadConfigs(names, *loader, answer);
        if (const auto* code = std::get_if<std::string>(&result)) {
          // `mayRetry` limits a request to two calls. If the client is gone, the failure is
          // reported without a retry, because Download needs its members.
          if (mayRetry && KeptCopyCalledCurrent(arg, answer) && alive.lock()) {
            core::Logger::LogWarning("The kept configs in {Folder} are damaged: downloading every one again",
                                     folder_.string());
            // Must precede Download, whose new loader takes its hashes from the stored copies;
            // otherwise the same hashes could bring the same unchanged answer.
            loader->ForgetStoredCopies();
            Download(success, failure, false);
            return;
          }
          // The empty object, without the RPC error member, shows the caller that the backend did
          // answer.
          if (failure) failure(*code, Json::object());
          return;
        }
        const auto& collection = std::get<ServerConfigCollection>(result);
        // Set before `success` runs, so GetLocalHash already gives the new value inside that
        // callback. A failed download leaves the former hash in place.
        if (alive.lock()) localHash_ = collection.LocalHash();
        if (success) success(collection);
      },
      [failure](const veskel::cluster::RpcError& error) {
        // A failed call is not retried here, since no answer has pointed to a kept copy.
        if (failure) {
          failure(InternalCode(), Json{{kRpcErrorMember, Json{{"code", error.code}, {"message", error.message}}}});
        }
      });
}

}  // namespace server
