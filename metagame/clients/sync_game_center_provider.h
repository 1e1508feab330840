#pragma once

// SyncGameCenterProvider is the Game Center sign-in behind ISyncProvider,
// over a GameCenterSocialPlatform (its own by default). It is never enabled
// on this platform, where the wrapper has no local user and gives no token:
// every member that reads the local user then answers "" or false and a
// login or route waits for ever, calling nothing. An empty token fails with
// "GC-400" and sends nothing. The credentials answer holds
// "recoveryAccounts": one account, two, or else a failure with "". A token
// arriving after the provider is gone is dropped. Frame-loop only.

#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/i_sync_provider.h"
#include "services/game_center_social_platform.h"

namespace metagame {

class SyncGameCenterProvider final : public ISyncProvider {
 public:
  static constexpr const char* kCredentialsRoute = "metagame.accountsHandler.getPlayerCredentialsWithGameCenter";
  static constexpr const char* kLinkRoute = "metagame.accountsHandler.linkGameCenterAccount";
  static constexpr const char* kEmptyTokenCode = "GC-400";

  // REQUIRES: `queue` outlives the provider; `platform` is not null.
  SyncGameCenterProvider(core::IMetagameClientQueue& queue, const core::IRuntimeConfiguration& configuration,
                         std::unique_ptr<services::GameCenterSocialPlatform> platform =
                             std::make_unique<services::GameCenterSocialPlatform>());

  SyncProviderType Type() const override { return SyncProviderType::GameCenter; }
  engine::ISocialPlatform* GetSocialPlatform() override { return platform_.get(); }
  std::string GetLoggedId() override { return IsLogged() ? LocalId() : ""; }
  // The local user's authentication: true is `success`, false `failure`.
  void Login(Action success, Action failure, Action cancel) override;
  void Logout() override {}
  bool CanLogout() override { return false; }
  bool CanLogin() override { return false; }
  bool IsLogged() override;
  bool IsEnabled() override { return false; }
  bool IsFriendProvider() override { return false; }
  void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) override;
  void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) override;
  std::string GetProviderName() override { return SyncProviders::kGameCenterProviderName; }
  std::string GetUserName() override;
  // The wrapper's silent login.
  void Initialize() override { platform_->LoginSilently(); }

  // "gcid" of the URL-decoded JSON object `token`, else `localId`.
  static std::string GameCenterUserId(const std::string& token, const std::string& localId);

 private:
  std::string LocalId() const;

  // Fixed after construction.
  core::IMetagameClientQueue& queue_;
  const std::unique_ptr<services::GameCenterSocialPlatform> platform_;
  ClientLife life_;
};

}  // namespace metagame
