#pragma once

// Recording stand-ins for the shop and backend services that the game's
// remote-action executors call.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/remote_actions_wrapper.h"

namespace services::testing_support {

class CreatedOffer final : public IOffer {};

class RecordingGameAnalytics final : public IGameAnalytics {
 public:
  struct Created {
    const IOffer* offer;
    int32_t action_id;
    std::string location;
  };
  void ContextualOfferCreated(const IOffer& offer, int32_t action_id, const std::string& location) override {
    created.push_back({&offer, action_id, location});
  }
  std::vector<Created> created;
};

// Keeps each request; answers it with `offer` at once unless `answer` is false.
class RecordingOffersClient final : public IContextualOffersClient {
 public:
  void CreateOffer(const CreateContextualOfferRequestPayload& request,
                   std::function<void(std::shared_ptr<const IOffer>)> on_success,
                   std::function<void()> /*on_failure*/) override {
    requests.push_back(request);
    if (answer && on_success) on_success(offer);
  }
  std::vector<CreateContextualOfferRequestPayload> requests;
  std::shared_ptr<const IOffer> offer = std::make_shared<CreatedOffer>();
  bool answer = true;
};

class FakePiggyBank final : public IPiggyBankCache {
 public:
  int32_t CurrentLevel() const override { return level; }
  std::string OfferIdForLevel(int32_t for_level) const override { return "piggy_" + std::to_string(for_level); }
  int32_t level = 1;
};

class RecordingShop final : public IShopCache {
 public:
  void SetPiggyBankOffer(PiggyBankContextualOffer offer) override { offers.push_back(std::move(offer)); }
  std::vector<PiggyBankContextualOffer> offers;
};

}  // namespace services::testing_support
