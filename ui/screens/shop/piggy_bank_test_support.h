/*
 * Gives tests a piggy bank whose answers come from plain public fields, and a rig that has a host
 * screen presented before the test body starts. Setting a field tells nobody by itself, so a test
 * changes the fields first and calls Notify afterwards. Test fixtures inherit the rig, which lets
 * their own constructors build views under its host.
 */
#pragma once

// For the piggy-bank screens' tests: a piggy-bank cache whose every answer
// the test sets, with Notify to tell its observers, and the screen bench
// with the shop's builders and a host screen over the window. Frame-loop
// only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/metagame_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop::testing {

class FakePiggyBank final : public core::MetagameCache<metagame::IPiggyBankCacheReadonly> {
 public:
  // Incoming data is ignored, so the fields change only when a test changes them.
  void UpdateCache(const core::Json&) override {}
  int32_t Level() const override { return level; }
  // Fullness follows the state, not the percentage: a percentage of 100 with PartiallyFull still
  // answers false. Set both when a test needs a full bank.
  bool IsFull() const override { return state == metagame::PiggyBankState::Full; }
  bool ShouldDisplayPiggyBank() const override { return displayed; }
  int32_t GetPercentageFull() const override { return percentage; }
  int32_t GetPercentageFullBeforeAdd() const override { return percentageBefore; }
  std::vector<metagame::PiggyBankReward> GetMaxRewards() const override { return maxRewards; }
  std::vector<metagame::PiggyBankReward> GetCurrentRewards() const override { return currentRewards; }
  int32_t GetCostToOpen() const override { return cost; }
  metagame::PiggyBankState GetState() const override { return state; }
  metagame::PiggyBankState GetStateBeforeAdd() const override { return stateBefore; }
  int64_t GetRemainingTimeToExpire() const override { return remainingSeconds; }
  std::string GetBagType() const override { return "piggy_bag"; }
  bool ShouldTriggerAutomaticPopup() const override { return false; }
  bool HasSeenOfferPopup() const override { return false; }
  void SeenOfferPopup() override {}
  void Notify() const { NotifyObservers(); }

  // The same rewards as current and maximum amounts.
  void SetRewards(std::vector<metagame::PiggyBankReward> current, std::vector<metagame::PiggyBankReward> max) {
    currentRewards = std::move(current);
    maxRewards = std::move(max);
  }

  // The defaults describe a bank that has just grown from 40 to 60 percent and moved from Empty to
  // PartiallyFull, with 3725 s left, which is 1 h 2 min 5 s.
  int32_t level = 2;
  bool displayed = true;
  int32_t percentage = 60;
  int32_t percentageBefore = 40;
  int32_t cost = 1250;
  metagame::PiggyBankState state = metagame::PiggyBankState::PartiallyFull;
  metagame::PiggyBankState stateBefore = metagame::PiggyBankState::Empty;
  int64_t remainingSeconds = 3725;
  std::vector<metagame::PiggyBankReward> maxRewards, currentRewards;
};

class PiggyBankRig {
 public:
  // The builders are registered first, so that tests can instantiate the shop's templates by name.
  // The host goes onto the window before it is presented.
  PiggyBankRig() {
    RegisterViewBuilders(shopRig.bench.World());
    shopRig.bench.Wireframe().ShowOnWindow(*host);
    host->PresentImplementation();
  }

  testing_screens::ScreenBench& Bench() { return shopRig.bench; }

  // The order of these members matters: host is made by shopRig, so shopRig must be declared
  // first, and it is then destroyed after host.
  ShopRig shopRig;
  std::shared_ptr<ShopRig::Host> host = shopRig.NewHost();
  FakePiggyBank piggy;
};

}  // namespace shop::testing
