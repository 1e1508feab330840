#pragma once

// SyncClient ties the player's game account to the accounts of the outside
// sign-in services through their providers: login, which game account a
// service account belongs to (the same, another, two, none yet), linking
// the current account to a service account that has none, logout, and
// storing a recovered account on the device. It sends no route itself: the
// providers do. Every outcome is reported to analytics with the provider's
// name and its social user's id, read when the operation starts; no access
// token reaches a log or an event. What it stores: a new link writes the
// provider's logged-in id into the player cache; a recovery writes the
// account through Player.Save and nothing else. A link answer whose pending
// bags do not read fails with "ZET-500" and stores nothing, and so does a
// forced recovery of an account without an id or token. Every callback
// may be empty; an answer that arrives after the client is gone reaches
// nobody. Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/i_sync_provider.h"
#include "metagame/models/match_bag.h"
#include "metagame/models/player.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

class ISyncClient {
 public:
  using Action = ISyncProvider::Action;
  using AccountFound = ISyncProvider::AccountFound;
  using TwoAccounts = ISyncProvider::TwoAccounts;
  using CodeFailure = ISyncProvider::CodeFailure;
  using NameSuccess = std::function<void(const std::string& userName)>;
  using NewLink = std::function<void(const std::string& userName, const std::vector<MatchBag>& bags)>;
  using ProviderPtr = std::shared_ptr<ISyncProvider>;

  virtual ~ISyncClient() = default;
  // Registers every provider under its Type (a later one of the same type takes the earlier's
  // place), then initializes the enabled ones in array order.
  virtual void AddProviders(const std::vector<ProviderPtr>& providers) = 0;
  // Throws std::out_of_range for a type not registered.
  virtual ProviderPtr GetProviderByType(SyncProviderType type) const = 0;
  virtual ProviderPtr Get(SyncProviderType type) const = 0;
  virtual std::string GetProviderName(SyncProviderType type) const = 0;
  virtual bool IsLogged(SyncProviderType type) const = 0;
  // The provider's logged-in id, when not empty, equals the player cache's id for the type.
  virtual bool IsSynced(SyncProviderType type) const = 0;
  virtual void Login(SyncProviderType type, Action success, Action failure, Action cancel) = 0;
  virtual void GetAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts, Action failure,
                          bool forced) = 0;
  virtual void SyncAccount(SyncProviderType type, bool requestPrize, AccountFound conflict,
                           TwoAccounts multipleAccounts, NameSuccess success, NewLink successNewLink,
                           CodeFailure failure) = 0;
  // The registered providers in registration order.
  virtual std::vector<ProviderPtr> Providers() const = 0;
  virtual bool IsEnabled(SyncProviderType type) const = 0;
  // Stores the account on the device (Player.Save); the caller restarts the game. An account
  // without an id or a token is logged and not stored.
  virtual void RecoverAccount(SyncProviderType type, const std::string& playerId, const std::string& accessToken) = 0;
  virtual void RecoverAccount(SyncProviderType type, const PlayerRecoveryInfo& account) = 0;
  // The player cache keeps its linked id.
  virtual void Logout(SyncProviderType type) = 0;
  virtual void ForceRecoverAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts,
                                   Action cancel, Action failure, Action unableToLogin) = 0;
};

class SyncClient final : public ISyncClient {
 public:
  // The made-up code of a lookup without a signed-in user.
  static constexpr const char* kNotLoggedInCode = "ProviderIsNotLoggedIn";

  // REQUIRES: every reference outlives the client and the answers of its operations.
  SyncClient(core::IMetagameClientQueue& queue, Player& player, PlayerCache& playerCache,
             const core::IRuntimeConfiguration& configuration, telemetry::IAnalytics& analytics);

  void AddProviders(const std::vector<ProviderPtr>& providers) override;
  ProviderPtr GetProviderByType(SyncProviderType type) const override;
  ProviderPtr Get(SyncProviderType type) const override { return GetProviderByType(type); }
  std::string GetProviderName(SyncProviderType type) const override { return Provider(type).GetProviderName(); }
  bool IsLogged(SyncProviderType type) const override { return Provider(type).IsLogged(); }
  bool IsSynced(SyncProviderType type) const override;
  void Login(SyncProviderType type, Action success, Action failure, Action cancel) override;
  void GetAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts, Action failure,
                  bool forced) override;
  void SyncAccount(SyncProviderType type, bool requestPrize, AccountFound conflict, TwoAccounts multipleAccounts,
                   NameSuccess success, NewLink successNewLink, CodeFailure failure) override;
  std::vector<ProviderPtr> Providers() const override;
  bool IsEnabled(SyncProviderType type) const override { return Provider(type).IsEnabled(); }
  void RecoverAccount(SyncProviderType type, const std::string& playerId, const std::string& accessToken) override;
  void RecoverAccount(SyncProviderType type, const PlayerRecoveryInfo& account) override;
  void Logout(SyncProviderType type) override;
  void ForceRecoverAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts, Action cancel,
                           Action failure, Action unableToLogin) override;

  // The pending bags of a link answer, ids 0, 1, 2 ...; none unless "pendingChests" is an array.
  // Throws core::JsonError for an element that does not read.
  static std::vector<MatchBag> ReadPendingBags(const core::Json& answer);

 private:
  // Provider name and social user id, for analytics.
  struct Who {
    std::string name;
    std::string user_id;
  };
  ISyncProvider& Provider(SyncProviderType type) const;
  Who Identify(ISyncProvider& provider) const;
  void Link(SyncProviderType type, const Who& who, bool requestPrize, NewLink successNewLink, CodeFailure failure);

  // Fixed after construction.
  Player& player_;
  PlayerCache& playerCache_;
  const core::IRuntimeConfiguration& configuration_;
  telemetry::IAnalytics& analytics_;

  // Frame-loop state.
  std::vector<std::pair<SyncProviderType, ProviderPtr>> _providers;
  ClientLife life_;
};

}  // namespace metagame
