#pragma once

// ISyncProvider is one outside sign-in service as the account sync client
// sees it: its signed-in user, login and logout, and its two account routes
// (which game account belongs to the service account; link the current game
// account to it). Every callback may be empty and is then skipped; a route's
// callbacks run later on the frame loop, never inside the call. No provider
// logs or reports the service's token. NullSyncProvider answers neutral
// values and calls nothing. Frame-loop only.

#include <functional>
#include <string>

#include "core/json/json_object_extensions.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/player_recovery_info.h"
#include "platform/engine/social_platform.h"

namespace metagame {

// The display names of the services.
struct SyncProviders {
  static constexpr const char* kFacebookProviderName = "Facebook";
  static constexpr const char* kGooglePlayProviderName = "Google";
  static constexpr const char* kGameCenterProviderName = "Game Center";
  static constexpr const char* kAppleProviderName = "Apple ID";
};

class ISyncProvider {
 public:
  using Action = std::function<void()>;
  using AccountFound = std::function<void(const PlayerRecoveryInfo& account)>;
  using TwoAccounts = std::function<void(const PlayerRecoveryInfo& first, const PlayerRecoveryInfo& second)>;
  using CodeFailure = std::function<void(const std::string& code)>;
  using LinkSuccess = std::function<void(const core::Json& answer)>;

  virtual ~ISyncProvider() = default;
  virtual SyncProviderType Type() const = 0;
  // Null when the provider has none.
  virtual engine::ISocialPlatform* GetSocialPlatform() = 0;
  // The signed-in user's id for the backend; "" when nobody is signed in.
  virtual std::string GetLoggedId() = 0;
  virtual void Login(Action success, Action failure, Action cancel) = 0;
  virtual void Logout() = 0;
  virtual bool CanLogout() = 0;
  virtual bool CanLogin() = 0;
  virtual bool IsLogged() = 0;
  virtual bool IsEnabled() = 0;
  virtual bool IsFriendProvider() = 0;
  // The credentials route: one account, two accounts, or an error code.
  virtual void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) = 0;
  // The link route; `playerId` is not sent (the session names the player). Success gets the whole answer.
  virtual void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) = 0;
  virtual std::string GetProviderName() = 0;
  virtual std::string GetUserName() = 0;
  virtual void Initialize() = 0;
};

class NullSyncProvider final : public ISyncProvider {
 public:
  SyncProviderType Type() const override { return SyncProviderType::Null; }
  engine::ISocialPlatform* GetSocialPlatform() override { return nullptr; }
  std::string GetLoggedId() override { return ""; }
  void Login(Action, Action, Action) override {}
  void Logout() override {}
  bool CanLogout() override { return true; }
  bool CanLogin() override { return true; }
  bool IsLogged() override { return false; }
  bool IsEnabled() override { return false; }
  bool IsFriendProvider() override { return false; }
  void GetPlayer(AccountFound, TwoAccounts, CodeFailure) override {}
  void SyncPlayer(const std::string&, bool, LinkSuccess, CodeFailure) override {}
  std::string GetProviderName() override { return ""; }
  std::string GetUserName() override { return ""; }
  void Initialize() override {}
};

}  // namespace metagame
