#pragma once

// SyncAppleIdProvider is the Apple sign-in behind ISyncProvider, over the
// world's shared AppleIdSocialPlatform. This platform offers no Apple
// sign-in: the provider is never enabled or logged in, and its login and
// both routes keep their callbacks and call none of them. Initialize hands the
// player cache's Apple id to the wrapper and checks the stored credential.
// Frame-loop only.

#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/i_sync_provider.h"
#include "services/apple_id_social_platform.h"

namespace metagame {

class SyncAppleIdProvider final : public ISyncProvider {
 public:
  static constexpr const char* kCredentialsRoute = "metagame.accountsHandler.getPlayerCredentialsWithAppleID";
  static constexpr const char* kLinkRoute = "metagame.accountsHandler.linkAppleIDAccount";

  // REQUIRES: every reference outlives the provider.
  SyncAppleIdProvider(core::IMetagameClientQueue& queue, const PlayerCache& playerCache,
                      const core::IRuntimeConfiguration& configuration, engine::World& world);

  static bool IsAppleSignInSupported() { return false; }

  SyncProviderType Type() const override { return SyncProviderType::AppleId; }
  engine::ISocialPlatform* GetSocialPlatform() override { return &platform_; }
  std::string GetLoggedId() override { return ""; }
  void Login(Action success, Action failure, Action cancel) override;
  void Login(Action success, Action failure, Action cancel, bool silent);
  void Logout() override {}
  bool CanLogout() override { return false; }
  bool CanLogin() override { return false; }
  bool IsLogged() override { return false; }
  bool IsEnabled() override { return false; }
  bool IsFriendProvider() override { return false; }
  void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) override;
  void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) override;
  std::string GetProviderName() override { return SyncProviders::kAppleProviderName; }
  std::string GetUserName() override { return ""; }
  void Initialize() override;

 private:
  // Fixed after construction.
  const PlayerCache& playerCache_;
  services::AppleIdSocialPlatform& platform_;

  // Kept for a platform whose sign-in answers; none runs here.
  Action loginSuccess_, loginFailure_, loginCancel_;
  AccountFound playerSuccess_;
  CodeFailure playerFailure_;
  LinkSuccess syncSuccess_;
  CodeFailure syncFailure_;
};

}  // namespace metagame
