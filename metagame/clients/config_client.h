#pragma once

// ConfigClient downloads the economy configs by hash over the metagame
// connection and hands the caller one filled ConfigCollection. Every file of
// the download list is asked for with the hash of its stored copy; a "200"
// file is stored in the folder, a "304" one read back from it (one without a
// stored copy fails), and any other fails the load with that file's code and
// the answer's payload, the configs untouched. Once every file is in, the
// configs are built and filled in a fixed order (FillConfigCollection); a
// file that does not read fails the load with kUnreadableConfigCode and
// {"config": name, "msg": why}. The shop file is stored, not parsed. A
// failed request fails with its own code and answer. Exactly one callback
// runs per load, later on the frame loop; none after the client is gone.
// GetLocalHash is the digest of the stored item files after the last
// successful load, empty before one. Frame-loop only.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/connection/i_metagame_config_client.h"
#include "core/connection/metagame_config_loader.h"
#include "gameplay_data/matches_config.h"
#include "metagame/caches/config_collection.h"

namespace metagame {

using IConfigClient = core::IMetagameConfigClient<ConfigCollection>;

// A config file that UpdateConfig refused.
class ConfigFillError : public std::runtime_error {
 public:
  ConfigFillError(std::string config_name, const std::string& why)
      : std::runtime_error(config_name + ": " + why), config_name_(std::move(config_name)) {}
  const std::string& ConfigName() const { return config_name_; }

 private:
  std::string config_name_;
};

// Builds every config empty (the champion-badge and premium configs over
// `runtime`), then fills them from `loader` in this order: tours (the first
// tour file alone, when the list has one), items (every item file merged;
// the merge of none carries no hash, which the catalogue refuses), bags
// (every bag file merged, when the list has one), then skins, leagues, packs,
// bots, events, attributes, quests, piggy bank, champion badge, reward
// track, premium, ads, player, matches and maxed-card trade, each only when
// named. A config not named keeps its constructor's state. Throws
// ConfigFillError naming the first file that does not read.
// REQUIRES: `runtime` outlives the configs.
ConfigCollection FillConfigCollection(const gameplay_data::DownloadableConfigs& names,
                                      const core::IMetagameConfigLoader& loader,
                                      const core::IRuntimeConfiguration& runtime, std::string local_hash);

class ConfigClient final : public IConfigClient {
 public:
  static constexpr const char* kUnreadableConfigCode = "ZET-500";

  // `folder` keeps the stored files (the app's temporary cache folder).
  // REQUIRES: client != nullptr; `runtime` outlives the configs it fills.
  ConfigClient(std::shared_ptr<core::IMetagameClient> client, gameplay_data::DownloadableConfigs downloadable_configs,
               const core::IRuntimeConfiguration& runtime, std::filesystem::path folder);
  ~ConfigClient() override { *alive_ = false; }
  ConfigClient(const ConfigClient&) = delete;
  ConfigClient& operator=(const ConfigClient&) = delete;

  const std::string& GetLocalHash() const override { return _localHash; }
  void GetMetagameConfigs(Success success, Failure failure) override;

 private:
  // Fixed after construction.
  const std::shared_ptr<core::IMetagameClient> _client;
  const gameplay_data::DownloadableConfigs _downloadableConfigs;
  const core::IRuntimeConfiguration& _runtimeConfiguration;
  const std::filesystem::path folder_;

  // Frame-loop state.
  std::string _localHash;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace metagame
