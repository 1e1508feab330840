#pragma once

// The game's side of the remote-actions engine. RemoteActionsWrapper owns
// one engine per login behind IRemoteActions. RemoteActionExecutorDelegator
// hands each action to the first registered executor that accepts its type
// (and keeps an executor's error from reaching the analytics delivery that
// fired the action); CriteriaFieldFetcherDelegator asks the registered field
// fetchers in turn. The two executors of the game make shop offers: a
// contextual offer created by the backend, and the piggy-bank offer of the
// shop cache. The services they call belong to the shop and backend clients
// and are declared here as the interfaces the executors need. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "core/json/json_object_extensions.h"
#include "services/remote_actions.h"

namespace engine {
class World;
}

namespace services {

class IRemoteActions {
 public:
  virtual ~IRemoteActions() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

class IRemoteActionExecutor : public ILiveOpsActionExecutor {
 public:
  virtual bool CanExecuteAction(const std::string& action_type) = 0;
};

class ICriteriaFieldFetcher : public ILiveOpsCriteriaFieldFetcher {
 public:
  virtual bool CanFetchField(const std::string& field_id) = 0;
};

class RemoteActionExecutorDelegator final : public ILiveOpsActionExecutor {
 public:
  explicit RemoteActionExecutorDelegator(engine::World& world) : world_(world) {}
  RemoteActionExecutorDelegator& Add(std::shared_ptr<IRemoteActionExecutor> executor);
  void ExecuteLiveOpsAction(const std::string& type, const std::string& payload, int32_t action_id) override;

 private:
  engine::World& world_;
  std::vector<std::shared_ptr<IRemoteActionExecutor>> executors_;
};

class CriteriaFieldFetcherDelegator final : public ILiveOpsCriteriaFieldFetcher {
 public:
  CriteriaFieldFetcherDelegator& Add(std::shared_ptr<ICriteriaFieldFetcher> field_fetcher);
  std::optional<CriteriaField> Fetch(const std::string& description) override;
  std::optional<std::vector<CriteriaField>> FetchArray(const std::string& description) override;
  std::shared_ptr<const LiveOpsObject> AutoFetch(const std::string& /*description*/) override { return nullptr; }

 private:
  ICriteriaFieldFetcher* FirstFor(const std::string& description);
  std::vector<std::shared_ptr<ICriteriaFieldFetcher>> fetchers_;
};

class RemoteActionsWrapper final : public IRemoteActions {
 public:
  RemoteActionsWrapper(engine::World& world, std::shared_ptr<CriteriaFieldFetcherDelegator> field_fetcher_delegator,
                       std::shared_ptr<RemoteActionExecutorDelegator> action_executor_delegator, std::string player_id,
                       std::shared_ptr<const core::RCConfig> config, std::optional<std::string> url = std::nullopt);
  // The engine starts itself when it is built.
  void Initialize() override {}
  // A second Dispose does nothing.
  void Dispose() override;
  RemoteActions* Engine() const { return engine_.get(); }

 private:
  std::unique_ptr<RemoteActions> engine_;
};

// ---- What the offer executors need of the shop and the backend clients ----

// An offer of the shop.
class IOffer {
 public:
  virtual ~IOffer() = default;
};

// The game's analytics service.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  virtual void ContextualOfferCreated(const IOffer& offer, int32_t action_id, const std::string& location) = 0;
};

struct CreateContextualOfferRequestPayload {
  std::string ID;
  std::string ModelName;
  core::Json Parameters = core::Json::array();
  std::string Type;
};

class IContextualOffersClient {
 public:
  virtual ~IContextualOffersClient() = default;
  // Asks the backend to create the offer; once the answer carries one it is added to the shop's
  // offers and `on_success` receives it. `on_failure` may be empty.
  virtual void CreateOffer(const CreateContextualOfferRequestPayload& request,
                           std::function<void(std::shared_ptr<const IOffer>)> on_success,
                           std::function<void()> on_failure) = 0;
};

struct PiggyBankContextualOffer {
  int32_t Level = 0;
  std::string OfferId;
  bool operator==(const PiggyBankContextualOffer&) const = default;
};

class IPiggyBankCache {
 public:
  virtual ~IPiggyBankCache() = default;
  virtual int32_t CurrentLevel() const = 0;
  // The offer identifier that the piggy-bank configuration gives for `level`.
  virtual std::string OfferIdForLevel(int32_t level) const = 0;
};

class IShopCache {
 public:
  virtual ~IShopCache() = default;
  virtual void SetPiggyBankOffer(PiggyBankContextualOffer offer) = 0;
};

class ContextualOfferRemoteActionExecutor final : public IRemoteActionExecutor {
 public:
  static constexpr const char* StaticActionType = "contextualOffer";
  static constexpr const char* DynamicActionType = "dynamic-offer";
  static constexpr const char* kLocation = "RemoteActionExecutor";

  ContextualOfferRemoteActionExecutor(std::shared_ptr<IGameAnalytics> analytics,
                                      std::shared_ptr<IContextualOffersClient> client)
      : analytics_(std::move(analytics)), client_(std::move(client)) {}
  bool CanExecuteAction(const std::string& action_type) override;
  // A payload that is no JSON object sends nothing.
  void ExecuteLiveOpsAction(const std::string& type, const std::string& payload, int32_t action_id) override;

 private:
  std::shared_ptr<IGameAnalytics> analytics_;
  std::shared_ptr<IContextualOffersClient> client_;
};

class PiggyBankContextualOfferRemoteActionExecutor final : public IRemoteActionExecutor {
 public:
  static constexpr const char* ActionType = "piggyBankContextualOffer";

  PiggyBankContextualOfferRemoteActionExecutor(std::shared_ptr<IPiggyBankCache> piggy_bank,
                                               std::shared_ptr<IShopCache> shop)
      : piggy_bank_(std::move(piggy_bank)), shop_(std::move(shop)) {}
  bool CanExecuteAction(const std::string& action_type) override { return action_type == ActionType; }
  void ExecuteLiveOpsAction(const std::string& type, const std::string& payload, int32_t action_id) override;

 private:
  std::shared_ptr<IPiggyBankCache> piggy_bank_;
  std::shared_ptr<IShopCache> shop_;
};

// The composition root's set-up for one login: the two offer executors, no field fetcher, the
// settings of the remote configuration's OrvoRemoteActions.
std::unique_ptr<IRemoteActions> CreateRemoteActions(engine::World& world, std::shared_ptr<IGameAnalytics> analytics,
                                                    std::shared_ptr<IContextualOffersClient> offers_client,
                                                    std::shared_ptr<IPiggyBankCache> piggy_bank,
                                                    std::shared_ptr<IShopCache> shop, std::string player_id,
                                                    std::shared_ptr<const core::RCConfig> config,
                                                    std::optional<std::string> url = std::nullopt);

}  // namespace services
