#pragma once

// SyncGooglePlayProvider is the platform games-services sign-in behind
// ISyncProvider, over its own GooglePlaySocialPlatform. It can be enabled by
// the remote switch EnableGooglePlaySync. Its logged-in id is the account's
// e-mail address. A login signs out first when already signed in, then signs
// in (silently on request): `success`, `cancel` when the SDK's message holds
// "canceled", else `failure`. The credentials and link routes send the e-mail
// and the SDK's id token. Frame-loop only.

#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/i_sync_provider.h"
#include "services/google_play_social_platform.h"

namespace metagame {

class SyncGooglePlayProvider final : public ISyncProvider {
 public:
  static constexpr const char* kCredentialsRoute = "metagame.accountsHandler.getPlayerCredentialsWithGooglePlay";
  static constexpr const char* kLinkRoute = "metagame.accountsHandler.linkGooglePlayAccount";

  // REQUIRES: every reference outlives the provider.
  SyncGooglePlayProvider(core::IMetagameClientQueue& queue, const core::IRuntimeConfiguration& configuration,
                         engine::World& world);

  SyncProviderType Type() const override { return SyncProviderType::GooglePlay; }
  engine::ISocialPlatform* GetSocialPlatform() override { return &platform_; }
  std::string GetLoggedId() override { return IsLogged() ? platform_.Email() : ""; }
  void Login(Action success, Action failure, Action cancel) override {
    Login(std::move(success), std::move(failure), std::move(cancel), false);
  }
  void Login(Action success, Action failure, Action cancel, bool silent);
  void Logout() override { platform_.SignOut(); }
  bool CanLogout() override { return true; }
  bool CanLogin() override { return true; }
  bool IsLogged() override;
  bool IsEnabled() override { return configuration_.RemoteConfig()->EnableGooglePlaySync(); }
  bool IsFriendProvider() override { return false; }
  void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) override;
  void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) override;
  std::string GetProviderName() override { return SyncProviders::kGooglePlayProviderName; }
  std::string GetUserName() override;
  void Initialize() override {}

 private:
  // Fixed after construction.
  core::IMetagameClientQueue& queue_;
  const core::IRuntimeConfiguration& configuration_;
  services::GooglePlaySocialPlatform platform_;
};

}  // namespace metagame
