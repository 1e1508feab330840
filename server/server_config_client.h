#pragma once

// ServerConfigClient downloads the metagame config files the match server needs (items, bots, matches) from a
// backend server with one cluster call on "metagame.metagameRemote.get", by the same hash scheme as the client:
// it sends the stored hash of every config file (all of DownloadableConfigs, not only its three), keeps each "200"
// file as "<name>-data" / "<name>-hash" in its folder and reads a "304" file from there. A failed call fails the
// download with "ZET-500", and its JSON object names the call's error as "rpcError" ({"code", "message"}), so
// that a caller can tell a backend that did not answer from one that answered badly; a file whose code is neither, a
// file missing from the answer, a "200" file whose content is not JSON, or a "304" file without a readable stored copy
// fails it too, with the file's code (the last such one), "ZET-500" for the others. A download whose files cannot be
// read into the three configs fails with "ZET-500". Nothing is thrown.
//
// ServerConfigCollection is what a successful download gives: the three configs and the combined hash.
//
// Threads: frame loop only; the callbacks run there, after the call returns.

#include <filesystem>
#include <memory>
#include <string>

#include "core/connection/i_metagame_config_client.h"
#include "gameplay_data/base_metagame_config_collection.h"
#include "gameplay_data/matches_config.h"
#include "server/i_cluster_server_interface.h"

namespace server {

class ServerConfigCollection final : public gameplay_data::IBaseMetagameConfigCollection {
 public:
  ServerConfigCollection(std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                         std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig,
                         std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig, std::string localHash)
      : itemsConfig_(std::move(itemsConfig)),
        botsConfig_(std::move(botsConfig)),
        matchesConfig_(std::move(matchesConfig)),
        localHash_(std::move(localHash)) {}

  std::shared_ptr<const gameplay_data::IItemConfigCollection> ItemsConfig() const override { return itemsConfig_; }
  std::shared_ptr<const gameplay_data::IBotsConfig> BotsConfig() const override { return botsConfig_; }
  std::shared_ptr<const gameplay_data::IMatchesConfig> MatchesConfig() const override { return matchesConfig_; }
  const std::string& LocalHash() const override { return localHash_; }

 private:
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig_;
  std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig_;
  std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig_;
  std::string localHash_;
};

class ServerConfigClient final : public core::IMetagameConfigClient<ServerConfigCollection> {
 public:
  static constexpr const char* kRoute = "metagame.metagameRemote.get";
  static constexpr const char* kRpcErrorMember = "rpcError";

  // `cluster` must outlive the client; `folder` keeps the stored files (the app's temporary cache folder).
  ServerConfigClient(IClusterServerInterface& cluster, gameplay_data::DownloadableConfigs downloadableConfigs,
                     std::filesystem::path folder);

  const std::string& GetLocalHash() const override { return localHash_; }
  // When the answer failed on a file it said was current ("304"), the stored copies are dropped and every file is
  // asked for once more, so that a damaged copy costs one more call, not the start.
  void GetMetagameConfigs(Success success, Failure failure) override;

 private:
  void Download(Success success, Failure failure, bool mayRetry);

  // Fixed after construction.
  IClusterServerInterface& cluster_;
  const gameplay_data::DownloadableConfigs downloadableConfigs_;
  const std::filesystem::path folder_;

  // Frame-loop state; shared with the download in flight.
  std::string localHash_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace server
