/*
 * Turns a set of stored JSON files into one filled ConfigCollection and hands it to the caller.
 * GetMetagameConfigs makes a loader over the folder, gives it to the request helper and, on
 * success, runs FillConfigCollection on that same loader. The fill is all or nothing: the first
 * file that does not read throws ConfigFillError, and the partly filled collection is dropped. The
 * callbacks share a flag with the client and test it before they touch a member.
 */
#include "metagame/clients/config_client.h"

#include <cassert>

#include "core/logging/logger.h"
#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"

namespace metagame {
namespace {

// Builds the config and fills it from `entry` unless `entry` is none; an
// entry that does not read becomes a ConfigFillError naming `name`.
template <typename Config, typename... Args>
std::shared_ptr<Config> Filled(const std::string& name, const core::Json* entry, Args&... args) {
  // The arguments reach the constructor as lvalues, so a config built over `runtime` refers to the
  // caller's object and not to a temporary.
  auto config = std::make_shared<Config>(args...);
  // With no file the config is returned as constructed, so the setters below are handed a real
  // object and not null.
  if (entry == nullptr) return config;
  try {
    config->UpdateConfig(*entry);
  } catch (const std::exception& error) {
    // One exception type that carries the name lets the caller use a single handler. Something
    // thrown that is not a std::exception passes through unchanged.
    throw ConfigFillError(name, error.what());
  }
  return config;
}

}  // namespace

ConfigCollection FillConfigCollection(const gameplay_data::DownloadableConfigs& names,
                                      const core::IMetagameConfigLoader& loader,
                                      const core::IRuntimeConfiguration& runtime, std::string local_hash) {
  // The pointer leads into the loader, so the entry must stay there while the config reads it. An
  // empty name gives null, which Filled takes as no file.
  const auto single = [&](const std::string& name) { return name.empty() ? nullptr : &loader.GetConfig(name); };
  const auto merged = [&](const std::vector<std::string>& files) {
    return core::MetagameConfigHelper::MergeConfigs(files, loader);
  };
  ConfigCollection configs;
  const std::string tours_name = names.TourConfigs.empty() ? "" : names.TourConfigs.front();
  configs.SetToursConfig(Filled<ToursConfigs>(tours_name, single(tours_name)));
  // `items` and `bags` are locals because Filled takes a pointer: the merged JSON has to live
  // until UpdateConfig returns.
  const core::Json items = merged(names.ItemConfigs);
  // The pointer is never null here, so an empty item list ends in a ConfigFillError named "items"
  // and not in an empty catalogue.
  configs.SetItemsConfig(Filled<gameplay_data::ItemConfigCollection>("items", &items));
  // An empty list becomes null JSON, and null JSON becomes a null entry on the next line, so the
  // bags may be left out where the items may not.
  const core::Json bags = names.BagConfigs.empty() ? core::Json() : merged(names.BagConfigs);
  configs.SetBagsConfig(Filled<BagsConfig>("bags", bags.is_null() ? nullptr : &bags));
  configs.SetSkinsConfig(Filled<SkinConfigCollection>(names.SkinsConfigs, single(names.SkinsConfigs)));
  configs.SetLeaguesConfig(Filled<LeaguesConfig>(names.LeaguesConfig, single(names.LeaguesConfig)));
  configs.SetPacksConfig(Filled<PacksConfig>(names.PacksConfig, single(names.PacksConfig)));
  configs.SetBotsConfig(Filled<gameplay_data::BotsConfig>(names.BotsConfig, single(names.BotsConfig)));
  configs.SetEventsConfig(Filled<EventsConfig>(names.EventsConfig, single(names.EventsConfig)));
  configs.SetAttributesConfig(Filled<AttributesConfig>(names.AttributesConfig, single(names.AttributesConfig)));
  configs.SetQuestsConfig(Filled<QuestsConfig>(names.QuestsConfig, single(names.QuestsConfig)));
  configs.SetPiggyBankConfig(Filled<PiggyBankConfig>(names.PiggyBankConfig, single(names.PiggyBankConfig)));
  configs.SetChampionBadgeConfig(
      Filled<ChampionBadgeConfig>(names.ChampionBadgeConfig, single(names.ChampionBadgeConfig), runtime));
  configs.SetRewardTrackConfig(Filled<RewardTrackConfig>(names.RewardTrackConfig, single(names.RewardTrackConfig)));
  configs.SetPremiumConfig(Filled<PremiumConfig>(names.PremiumConfig, single(names.PremiumConfig), runtime));
  configs.SetAdsConfig(Filled<AdsConfig>(names.AdsConfig, single(names.AdsConfig)));
  configs.SetPlayerConfig(Filled<PlayerConfig>(names.PlayerConfig, single(names.PlayerConfig)));
  configs.SetMatchesConfig(Filled<gameplay_data::MatchesConfig>(names.MatchesConfig, single(names.MatchesConfig)));
  configs.SetMaxedCardTradeConfig(
      Filled<MaxedCardTradeConfig>(names.MaxedCardTradeConfig, single(names.MaxedCardTradeConfig)));
  configs.SetLocalHash(std::move(local_hash));
  return configs;
}

ConfigClient::ConfigClient(std::shared_ptr<core::IMetagameClient> client,
                           gameplay_data::DownloadableConfigs downloadable_configs,
                           const core::IRuntimeConfiguration& runtime, std::filesystem::path folder)
    : _client(std::move(client)),
      _downloadableConfigs(std::move(downloadable_configs)),
      _runtimeConfiguration(runtime),
      folder_(std::move(folder)) {
  // GetMetagameConfigs dereferences `_client` without a test of its own.
  assert(_client != nullptr);
}

void ConfigClient::GetMetagameConfigs(Success success, Failure failure) {
  // Each call has its own loader, shared because the success callback reads it after this function
  // has returned.
  auto loader = std::make_shared<core::MetagameConfigLoader>(folder_, _downloadableConfigs.GetAllConfigs());
  // Both callbacks below need the failure function, but it can be moved only once; the shared
  // pointer lets each of them hold the same one.
  auto shared_failure = std::make_shared<Failure>(std::move(failure));
  const auto fail = [shared_failure](const std::string& code, const core::Json& data) {
    if (*shared_failure) (*shared_failure)(code, data);
  };
  core::RequestMetagameConfigs(
      *_client, loader,
      [this, alive = alive_, loader, success = std::move(success), fail] {
        // `alive` is a copy of the shared pointer, so the flag can still be read after the
        // destructor has cleared it. `this` must not be used before this test has passed.
        if (!*alive) return;
        ConfigCollection configs;
        // The try covers the fill alone, so an exception from the caller's own callback is not
        // reported as an unreadable file.
        try {
          configs = FillConfigCollection(_downloadableConfigs, *loader, _runtimeConfiguration, loader->GetConfigHash());
        } catch (const ConfigFillError& error) {
          core::Logger::LogError("Config {configName} does not read: {error}", error.ConfigName(), error.what());
          fail(kUnreadableConfigCode, {{"config", error.ConfigName()}, {"msg", error.what()}});
          return;
        }
        // Set before the callback, so GetLocalHash already answers for this load inside it. A
        // failed fill has returned by now and leaves the earlier hash.
        _localHash = configs.LocalHash();
        if (success) success(configs);
      },
      [alive = alive_, fail](const std::string& code, const core::Json& data) {
        if (*alive) fail(code, data);
      });
}

}  // namespace metagame
