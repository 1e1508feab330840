#pragma once
// IDebugMenu is the developer menu's service: the client's composition root
// hands it the services it may drive as they come into being. Every setup
// operation only stores references for the menu's own pages; none of them
// takes ownership, and none sends anything. NullDebugMenu, the one release
// builds hold, does nothing in every operation. Frame-loop only.
//
// The gameplay hand-over carries the match and player ids only: the player's
// access token is not part of the menu's contract, so it can reach neither the
// menu nor its log.
#include <functional>
#include <string>

namespace core {
class IMetagameClient;
class IMetagameClientQueue;
}  // namespace core
namespace networking {
class IGameplayClient;
}  // namespace networking
namespace services {
class IAppPreferences;
class INotifications;
class DeviceAnalyticsInfo;
}  // namespace services
namespace metagame {
class ICheatsClient;
class ShopClient;
class PremiumClient;
class ChampionBadgeClient;
class CacheCollection;
class ConfigCollection;
}  // namespace metagame
namespace assets {
class IAssetBundleLibrary;
class ILoadProgress;
}  // namespace assets

namespace debug {

class IDebugMenu {
 public:
  virtual ~IDebugMenu() = default;
  virtual void Initialize() = 0;
  virtual void SetupClients(metagame::ICheatsClient* cheatsClient, metagame::ShopClient* shopClient,
                            metagame::PremiumClient* premiumClient,
                            metagame::ChampionBadgeClient* championBadgeClient) = 0;
  virtual void SetupCallbacks(std::function<void()> restart) = 0;
  virtual void SetupMetagameClient(core::IMetagameClient* metagameClient,
                                   core::IMetagameClientQueue* metagameQueue) = 0;
  virtual void SetupNotifications(services::INotifications* notifications) = 0;
  virtual void SetupCaches(metagame::CacheCollection* cacheCollection) = 0;
  virtual void SetupConfigs(metagame::ConfigCollection* configCollection) = 0;
  virtual void SetupGameplayClient(networking::IGameplayClient* gameplayClient, const std::string& matchId,
                                   const std::string& playerId) = 0;
  virtual void SetupAppPreferences(services::IAppPreferences* preferences) = 0;
  virtual void SetupDeviceAnalyticsInfo(assets::ILoadProgress* loadingState,
                                        services::DeviceAnalyticsInfo* deviceAnalyticsInfo) = 0;
  virtual void SetupAssetBundleLibrary(assets::IAssetBundleLibrary* assetBundleLibrary) = 0;
};

// Does nothing in every operation.
class NullDebugMenu final : public IDebugMenu {
 public:
  void Initialize() override {}
  void SetupClients(metagame::ICheatsClient*, metagame::ShopClient*, metagame::PremiumClient*,
                    metagame::ChampionBadgeClient*) override {}
  void SetupCallbacks(std::function<void()>) override {}
  void SetupMetagameClient(core::IMetagameClient*, core::IMetagameClientQueue*) override {}
  void SetupNotifications(services::INotifications*) override {}
  void SetupCaches(metagame::CacheCollection*) override {}
  void SetupConfigs(metagame::ConfigCollection*) override {}
  void SetupGameplayClient(networking::IGameplayClient*, const std::string&, const std::string&) override {}
  void SetupAppPreferences(services::IAppPreferences*) override {}
  void SetupDeviceAnalyticsInfo(assets::ILoadProgress*, services::DeviceAnalyticsInfo*) override {}
  void SetupAssetBundleLibrary(assets::IAssetBundleLibrary*) override {}
};

}  // namespace debug
