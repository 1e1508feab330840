/*
 * Routes each remote action and each criteria lookup to the first registered handler that accepts
 * it. An action goes through the executor delegator to one executor, which turns it into a shop
 * offer: either a request to the offers client, whose answer is later reported to analytics, or a
 * direct update of the shop cache. CreateRemoteActions assembles the delegators and hands them to
 * a RemoteActionsWrapper, whose engine lives from construction until Dispose. The delegators keep
 * their handlers alive through shared pointers, but hold the world by reference, so the world must
 * outlive them.
 */
#include "services/remote_actions_wrapper.h"

#include <exception>
#include <utility>

#include "core/json/bounded_json.h"
#include "platform/engine/world.h"

namespace services {

// Registration order is priority order, since the lookup stops at the first match. A null executor
// is dropped here, which lets the dispatch loop call through every entry without a check.
RemoteActionExecutorDelegator& RemoteActionExecutorDelegator::Add(std::shared_ptr<IRemoteActionExecutor> executor) {
  if (executor) executors_.push_back(std::move(executor));
  return *this;
}

// A type that no executor accepts is ignored without a log entry.
void RemoteActionExecutorDelegator::ExecuteLiveOpsAction(const std::string& type, const std::string& payload,
                                                         int32_t action_id) {
  for (const auto& executor : executors_) {
    if (!executor->CanExecuteAction(type)) continue;
    try {
      executor->ExecuteLiveOpsAction(type, payload, action_id);
    } catch (const std::exception& error) {
      // The action came from an analytics event: the other sinks must still receive it.
      world_.GetConsole().LogError("[RemoteActions] action (" + std::to_string(action_id) +
                                   ") failed: " + error.what());
    }
    // Reached after a caught error too, so a failed action is not offered to later executors and
    // at most one of them acts on it.
    return;
  }
}

CriteriaFieldFetcherDelegator& CriteriaFieldFetcherDelegator::Add(
    std::shared_ptr<ICriteriaFieldFetcher> field_fetcher) {
  if (field_fetcher) fetchers_.push_back(std::move(field_fetcher));
  return *this;
}

// The returned pointer is borrowed: fetchers_ keeps the object alive, and nullptr means that
// nobody accepts the description.
ICriteriaFieldFetcher* CriteriaFieldFetcherDelegator::FirstFor(const std::string& description) {
  for (const auto& fetcher : fetchers_) {
    if (fetcher->CanFetchField(description)) return fetcher.get();
  }
  return nullptr;
}

// An empty result has two possible causes: no fetcher accepts the description, or the accepting
// one found nothing. In the second case later fetchers are not asked.
std::optional<CriteriaField> CriteriaFieldFetcherDelegator::Fetch(const std::string& description) {
  ICriteriaFieldFetcher* fetcher = FirstFor(description);
  return fetcher ? fetcher->Fetch(description) : std::nullopt;
}

std::optional<std::vector<CriteriaField>> CriteriaFieldFetcherDelegator::FetchArray(const std::string& description) {
  ICriteriaFieldFetcher* fetcher = FirstFor(description);
  return fetcher ? fetcher->FetchArray(description) : std::nullopt;
}

RemoteActionsWrapper::RemoteActionsWrapper(engine::World& world,
                                           std::shared_ptr<CriteriaFieldFetcherDelegator> field_fetcher_delegator,
                                           std::shared_ptr<RemoteActionExecutorDelegator> action_executor_delegator,
                                           std::string player_id, std::shared_ptr<const core::RCConfig> config,
                                           std::optional<std::string> url)
    : engine_(std::make_unique<RemoteActions>(world, std::move(field_fetcher_delegator),
                                              std::move(action_executor_delegator), std::move(player_id),
                                              std::move(config), nullptr, std::move(url))) {}

// The engine is told to stop before it is destroyed. Afterwards Engine() returns nullptr, so
// callers must not keep the earlier pointer.
void RemoteActionsWrapper::Dispose() {
  if (!engine_) return;
  engine_->Dispose();
  engine_.reset();
}

// The comparison is exact and case-sensitive: "contextualOffer" matches, "ContextualOffer" does
// not.
bool ContextualOfferRemoteActionExecutor::CanExecuteAction(const std::string& action_type) {
  return action_type == StaticActionType || action_type == DynamicActionType;
}

void ContextualOfferRemoteActionExecutor::ExecuteLiveOpsAction(const std::string& type, const std::string& payload,
                                                               int32_t action_id) {
  const std::optional<core::Json> object = core::ParseBoundedJsonObject(payload);
  if (!object) return;
  CreateContextualOfferRequestPayload request;
  // Missing members become empty strings. A member of the wrong type, such as an object for
  // "offerInstanceID", throws before anything is sent, and the delegator logs it.
  request.ID = core::GetWithDefault<std::string>(*object, "offerInstanceID", "");
  request.ModelName = core::GetWithDefault<std::string>(*object, "model_name", "");
  const core::Json* params = core::detail::FindMember(*object, "params");
  // Anything but an array leaves the default in place, so {"params": {"a": 1}} is sent with an
  // empty array.
  if (params != nullptr && params->is_array()) request.Parameters = *params;
  request.Type = type == StaticActionType ? "static" : "dynamic";
  // The answer may arrive after this executor is gone. The callback therefore captures no `this`,
  // and the weak pointer keeps a waiting request from prolonging the life of the analytics
  // service.
  const std::weak_ptr<IGameAnalytics> analytics = analytics_;
  client_->CreateOffer(
      request,
      [analytics, action_id](const std::shared_ptr<const IOffer>& offer) {
        const auto held = analytics.lock();
        if (held && offer) held->ContextualOfferCreated(*offer, action_id, kLocation);
      },
      nullptr);
}

void PiggyBankContextualOfferRemoteActionExecutor::ExecuteLiveOpsAction(const std::string& /*type*/,
                                                                        const std::string& /*payload*/,
                                                                        int32_t /*action_id*/) {
  // The level is read once, so the offer's level and its identifier always belong together.
  const int32_t level = piggy_bank_->CurrentLevel();
  shop_->SetPiggyBankOffer({level, piggy_bank_->OfferIdForLevel(level)});
}

std::unique_ptr<IRemoteActions> CreateRemoteActions(engine::World& world, std::shared_ptr<IGameAnalytics> analytics,
                                                    std::shared_ptr<IContextualOffersClient> offers_client,
                                                    std::shared_ptr<IPiggyBankCache> piggy_bank,
                                                    std::shared_ptr<IShopCache> shop, std::string player_id,
                                                    std::shared_ptr<const core::RCConfig> config,
                                                    std::optional<std::string> url) {
  auto fetchers = std::make_shared<CriteriaFieldFetcherDelegator>();
  auto executors = std::make_shared<RemoteActionExecutorDelegator>(world);
  // The executors accept disjoint sets of types, so their order has no effect here. An added
  // executor that shares a type with one of them would make it matter.
  executors->Add(std::make_shared<ContextualOfferRemoteActionExecutor>(std::move(analytics), std::move(offers_client)))
      .Add(std::make_shared<PiggyBankContextualOfferRemoteActionExecutor>(std::move(piggy_bank), std::move(shop)));
  auto remote_actions = std::make_unique<RemoteActionsWrapper>(world, std::move(fetchers), std::move(executors),
                                                               std::move(player_id), std::move(config), std::move(url));
  remote_actions->Initialize();
  return remote_actions;
}

}  // namespace services
