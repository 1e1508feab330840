/*
 * Records a change made to the local caches ahead of the server's reply, so that it can be taken
 * back, applied again or confirmed. Inventory and bag changes are kept as steps with an undo and a
 * redo, while currency is kept as one difference per wallet balance. Construct it before the
 * wallet changes, make the changes, then call Measure. UndoOnRefusal links the record to a failed
 * request.
 */
#include "metagame/clients/local_change.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "metagame/clients/client_request.h"

namespace metagame {

LocalChange::LocalChange(PlayerCache& wallet)
    : wallet_(wallet), coins_(wallet.SoftCurrency()), gems_(wallet.HardCurrency()) {}

// Turns the starting balances into differences: 100 coins before and 70 after give -30, which Undo
// adds back as 30. Call it once, as a second call would subtract a difference from a balance.
void LocalChange::Measure() {
  coins_ = wallet_.SoftCurrency() - coins_;
  gems_ = wallet_.HardCurrency() - gems_;
}

void LocalChange::EarnItem(InventoryCache& inventory, const std::string& item_id, int32_t quantity) {
  inventory.EarnPredictedItem(item_id, quantity);
  // The steps hold the inventory by reference, so it must outlive this object; the id and quantity
  // are copied.
  steps_.push_back(Step{[&inventory, item_id, quantity] { inventory.TakeBackPredictedItem(item_id, quantity); },
                        [&inventory, item_id, quantity] { inventory.EarnPredictedItem(item_id, quantity); },
                        [&inventory, item_id] { inventory.ConfirmPredictedItem(item_id); }});
}

void LocalChange::EarnItems(InventoryCache& inventory, const PackReward::Counts& items) {
  for (const auto& [id, count] : items) EarnItem(inventory, id, count);
}

bool LocalChange::EarnSkin(InventoryCache& inventory, const std::string& skin_id) {
  std::string previous;
  try {
    // Read before EarnSkin, so that undoing can name the skin worn beforehand.
    previous = inventory.ActiveDeck().Skin();
  } catch (const std::out_of_range&) {
    // No active deck: no deck wears it.
  }
  // A skin that was not newly earned adds no step, so Undo cannot take away one the player already
  // had.
  if (!inventory.EarnSkin(skin_id)) return false;
  Add([&inventory, skin_id, previous] { inventory.ForgetSkin(skin_id, previous); },
      [&inventory, skin_id] { inventory.EarnSkin(skin_id); });
  return true;
}

ClaimedReward LocalChange::ClaimReward(BagCache& bags, InventoryCache& inventory, const PackReward& reward) {
  // Gets no step of its own: Measure picks up the currency, and a step would count it twice.
  wallet_.AddReward(reward);
  bags.AddReward(reward);
  Add([&bags, reward] { bags.TakeBackReward(reward); }, [&bags, reward] { bags.AddReward(reward); });
  return EarnRewardGoods(inventory, reward);
}

ClaimedReward LocalChange::AddReward(InventoryCache& inventory, const PackReward& reward) {
  wallet_.AddReward(reward);
  return EarnRewardGoods(inventory, reward);
}

ClaimedReward LocalChange::EarnRewardGoods(InventoryCache& inventory, const PackReward& reward) {
  // The inventory's own order: cards by id, then skins.
  std::vector<std::pair<std::string, int32_t>> items(reward.Items().begin(), reward.Items().end());
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [id, count] : items) EarnItem(inventory, id, count);
  ClaimedReward claimed{reward, {}};
  for (const std::string& skin : reward.Skins()) {
    if (EarnSkin(inventory, skin)) claimed.NewSkins.push_back(skin);
  }
  return claimed;
}

void LocalChange::Add(std::function<void()> undo, std::function<void()> redo) {
  steps_.push_back(Step{std::move(undo), std::move(redo), nullptr});
}

// Reverses Redo exactly, with the steps last to first and then the currency. The flag makes a
// repeated call do nothing.
void LocalChange::Undo() {
  if (!applied_) return;
  applied_ = false;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->undo();
  wallet_.AddSoftCurrency(-coins_);
  wallet_.AddHardCurrency(-gems_);
}

void LocalChange::Redo() {
  if (applied_) return;
  applied_ = true;
  wallet_.AddSoftCurrency(coins_);
  wallet_.AddHardCurrency(gems_);
  for (const Step& step : steps_) step.redo();
}

// If the change was undone earlier, Redo applies it again before the items are confirmed;
// otherwise Redo does nothing.
void LocalChange::Accept() {
  Redo();
  for (const Step& step : steps_) {
    if (step.accepted) step.accepted();
  }
}

core::QueueFailure UndoOnRefusal(std::shared_ptr<LocalChange> change, std::function<void(const std::string&)> then) {
  return [change = std::move(change), then = std::move(then)](const std::string& code, const core::Json& data) {
    LogRefused(code, FailureMessage(data));
    // Undone before `then` runs, so the callback sees the restored caches.
    change->Undo();
    if (then) then(code);
  };
}

// Once `life` has ended, neither the undo nor `then` runs.
core::QueueFailure UndoOnRefusal(const ClientLife& life, std::shared_ptr<LocalChange> change,
                                 std::function<void(const std::string&)> then) {
  return life.Guard(UndoOnRefusal(std::move(change), std::move(then)));
}

}  // namespace metagame
