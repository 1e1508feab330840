#pragma once

// SyncFacebookProvider is the social sign-in service behind ISyncProvider,
// over its own FacebookSocialPlatform and the world's social SDK. It can be
// enabled by the remote switch EnableFacebookSync and is the one friend
// provider. A login ends in `success`, in `cancel` when the wrapper's message
// holds "cancelled", else in `failure`. The credentials and link routes send
// the local user's id and the SDK's current token. Frame-loop only.

#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/i_sync_provider.h"
#include "services/facebook_social_platform.h"

namespace metagame {

class SyncFacebookProvider final : public ISyncProvider {
 public:
  static constexpr const char* kCredentialsRoute = "metagame.accountsHandler.getPlayerCredentialsWithFacebook";
  static constexpr const char* kLinkRoute = "metagame.accountsHandler.linkFacebookAccount";

  // REQUIRES: every reference outlives the provider.
  SyncFacebookProvider(core::IMetagameClientQueue& queue, const core::IRuntimeConfiguration& configuration,
                       engine::World& world);

  SyncProviderType Type() const override { return SyncProviderType::Facebook; }
  engine::ISocialPlatform* GetSocialPlatform() override { return &platform_; }
  std::string GetLoggedId() override;
  void Login(Action success, Action failure, Action cancel) override;
  void Logout() override;
  bool CanLogout() override { return true; }
  bool CanLogin() override { return true; }
  bool IsLogged() override;
  bool IsEnabled() override { return configuration_.RemoteConfig()->EnableFacebookSync(); }
  bool IsFriendProvider() override { return true; }
  void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) override;
  void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) override;
  std::string GetProviderName() override { return SyncProviders::kFacebookProviderName; }
  std::string GetUserName() override;
  void Initialize() override {}

 private:
  // Fixed after construction.
  core::IMetagameClientQueue& queue_;
  const core::IRuntimeConfiguration& configuration_;
  engine::World& world_;
  services::FacebookSocialPlatform platform_;
};

}  // namespace metagame
