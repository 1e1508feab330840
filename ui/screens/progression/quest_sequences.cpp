/*
 * Plays what follows a claim or a reroll request as a chain of callbacks. A coin or gem reward is
 * one call to the animator, while items and bags build a bag-opening screen, give it its
 * callbacks, present it, and fly the currencies after it closes. The lambdas copy the context, so
 * its references stay references and its weak pointers are tested again when a later step runs,
 * because the claimer or the screen below may go away between frames. A reroll takes the same
 * route through a confirmation popup. The observers stand apart and tell a quest screen when to
 * redraw.
 */
#include "ui/screens/progression/quest_sequences.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/progression/quests_scroll_view.h"

namespace progression {

namespace {

using Context = QuestSequences::Context;

// True while the claimer and the screen under the bag opening both live.
bool Live(const Context& context) { return !context.alive.expired() && !context.over.expired(); }

// The start value is the cached balance less the reward, which counts on the cache holding the
// reward already: with 500 cached and 50 won, the animator gets 450 as the start and 50 as the
// amount.
void FlyCoins(const Context& context, int32_t coins, engine::Vector3 origin) {
  context.currencyAnimator.RunCoinsAnimation(context.playerCache.SoftCurrency() - coins, coins, origin, nullptr);
}

void FlyGems(const Context& context, int32_t gems, engine::Vector3 origin) {
  context.currencyAnimator.RunGemsAnimation(context.playerCache.HardCurrency() - gems, gems, origin, nullptr);
}

// Dismisses and destroys the bag-opening screen, when both are still there.
std::function<void()> CloseScreen(const Context& context, std::weak_ptr<main_hub::IBagOpenViewController> screen) {
  // Both pointers are weak because this closure is kept in callbacks handed to the screen itself;
  // a strong one could keep the screen alive through its own callbacks. The locked copies hold
  // both objects until the dismissal and the destruction are done, in that order.
  return [over = context.over, screen = std::move(screen)] {
    auto under = over.lock();
    auto live = screen.lock();
    if (!under || !live) return;
    under->DismissViewController(live);
    live->Destroy();
  };
}

void Present(const Context& context, const std::shared_ptr<main_hub::IBagOpenViewController>& screen) {
  if (auto under = context.over.lock()) under->PresentViewController(screen);
}

void OpenItems(const Context& context, const metagame::PackReward& reward, engine::Vector3 origin,
               QuestSequences::Done done) {
  std::shared_ptr<main_hub::IBagOpenViewController> screen = context.factory.CreateBagOpenViewController();
  // With no screen to show, or nothing to present it over, no prize is shown and no currency
  // flies, but `done` still runs so that the claimer's own flow goes on.
  if (!screen || context.over.expired()) {
    if (done) done();
    return;
  }
  screen->SetupWithoutBag();
  // The amounts are copied out now, since `reward` is the caller's reference and may be gone when
  // the prizes are dismissed.
  screen->ShowFinalPrizes(reward.AsBagPrize(),
                          [context, close = CloseScreen(context, screen), coins = reward.SoftCurrency(),
                           gems = reward.HardCurrency(), origin, done = std::move(done)] {
                            // A dead claimer or lower screen ends the chain here: nothing is
                            // closed or flown and `done` is not run.
                            if (!Live(context)) return;
                            close();
                            FlyGems(context, gems, origin);
                            FlyCoins(context, coins, origin);
                            if (done) done();
                          });
  Present(context, screen);
}

// Opens a bag in three steps: the screen calls the first function given to Setup, which sends the
// request; the client answers through on_prize or on_failure; and on_prize shows the prize and
// waits for its dismissal. `done` runs only at the end of the prize path and `failed` only on the
// failure path, so a caller must handle both.
void OpenBag(const Context& context, const std::string& bag_type, bool victory_bag, engine::Vector3 origin,
             QuestSequences::Done done, QuestSequences::Failed failed) {
  std::shared_ptr<main_hub::IBagOpenViewController> screen = context.factory.CreateBagOpenViewController();
  if (!screen || context.over.expired()) {
    if (done) done();
    return;
  }
  const std::weak_ptr<main_hub::IBagOpenViewController> weak_screen = screen;
  std::function<void()> close = CloseScreen(context, weak_screen);
  auto on_prize = [context, weak_screen, close, victory_bag, origin,
                   done = std::move(done)](const metagame::BagPrize& prize) {
    if (!Live(context)) return;
    auto live = weak_screen.lock();
    if (!live) return;
    // Reported as soon as the prize arrives, before it is shown, so a player who leaves during the
    // prize display is still counted.
    if (victory_bag) context.analytics.OpenVictoryBag(prize.SoftCurrency(), prize.HardCurrency(), prize.Items());
    // `prize` is only borrowed for this call, so the later step takes copies of the two amounts.
    // `done` is copied too, because on_prize is not a mutable lambda and cannot give its own away.
    live->ShowDrawnPrizes(
        prize, [context, close, victory_bag, coins = prize.SoftCurrency(), gems = prize.HardCurrency(), origin, done] {
          if (!Live(context)) return;
          close();
          if (victory_bag) {
            FlyCoins(context, coins, origin);
            FlyGems(context, gems, origin);
          } else {
            FlyGems(context, gems, origin);
            FlyCoins(context, coins, origin);
          }
          if (done) done();
        });
  };
  auto on_failure = [context, close, failed = std::move(failed)](const std::string& code) {
    if (!Live(context)) return;
    close();
    if (failed) failed(code);
  };
  screen->Setup(
      [context, bag_type, victory_bag, on_prize, on_failure]() -> main_hub::BagData {
        // The request goes out when the screen asks for its bag, not when OpenBag is called. If
        // the claimer has gone by then nothing is requested, yet the screen still gets its bag
        // data, as the function must return a value. `bag_type` goes only into that data; the
        // client call is chosen by `victory_bag` alone.
        if (Live(context)) {
          if (victory_bag) {
            context.bagsClient.CollectVictoryChest(on_prize, on_failure);
          } else {
            context.bagsClient.CollectPendingChest(on_prize, on_failure);
          }
        }
        return main_hub::BagData(bag_type, 0);
      },
      [context](const metagame::BagPrize& prize) {
        // The null callback means that no step here waits for the rewards to be applied.
        if (Live(context)) context.bagsClient.ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  // Presented last, so the screen has its callbacks before it can appear.
  Present(context, screen);
}

}  // namespace

// Builds the observers without registering them; Add does that. The bag and premium observers each
// hold a copy of `other_changed`. REQUIRES: both actions are set, since they are called unchecked
// and an empty std::function throws.
QuestScreenObservers::QuestScreenObservers(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                                           metagame::IPremiumCacheReadonly& premium,
                                           std::function<void()> quests_changed, std::function<void()> other_changed)
    : _questsCache(quests),
      _bagCache(bags),
      _premiumCache(premium),
      _questsObserver(
          core::MakeCacheObserver<metagame::IQuestsCacheReadonly>([quests_changed](const auto&) { quests_changed(); })),
      _bagObserver(
          core::MakeCacheObserver<metagame::IBagCacheReadonly>([other_changed](const auto&) { other_changed(); })),
      _premiumObserver(
          core::MakeCacheObserver<metagame::IPremiumCacheReadonly>([other_changed](const auto&) { other_changed(); })) {
}

void QuestScreenObservers::Add() {
  // The flag keeps a repeated Add from registering the same observers twice. Since adding reports
  // nothing at once, the screen has to draw its first state itself.
  if (_observing) return;
  _observing = true;
  _questsCache.AddCacheObserverCallback(_questsObserver, true);
  _bagCache.AddCacheObserverCallback(_bagObserver, true);
  _premiumCache.AddCacheObserverCallback(_premiumObserver, true);
}

void QuestScreenObservers::Remove() {
  // The destructor calls this as well, so an explicit Remove before destruction leaves it nothing
  // to do.
  if (!_observing) return;
  _observing = false;
  _questsCache.RemoveObserverCallback(_questsObserver);
  _bagCache.RemoveObserverCallback(_bagObserver);
  _premiumCache.RemoveObserverCallback(_premiumObserver);
}

metagame::QuestPtr QuestSequences::ClaimableQuest(const metagame::IQuestsCacheReadonly& quests,
                                                  const std::string& quest_id) {
  // The cache reports an unknown id by throwing; it becomes null here so callers need one check.
  // Other exceptions pass through.
  try {
    return quests.GetClaimableQuestById(quest_id);
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("No claimable quest {Id}", quest_id);
    return nullptr;
  }
}

metagame::QuestPtr QuestSequences::QuestToClaim(const metagame::IQuestsCacheReadonly& quests,
                                                const std::string& quest_id) {
  metagame::QuestPtr quest = ClaimableQuest(quests, quest_id);
  // The lookup alone is not enough, as it can still return a quest whose claim has been made.
  if (quest && quest->Claimed) {
    // A second tap before the row hid its button: the claim is on its way.
    core::Logger::LogWarning("Quest {Id} is claimed already", quest_id);
    return nullptr;
  }
  return quest;
}

void QuestSequences::ShowReward(const Context& context, const metagame::PackReward& reward,
                                metagame::QuestRewardType type, engine::Vector3 origin, Done done, Failed failed) {
  // Only the main kind is shown: a HardCurrency reward that also holds coins flies just its gems.
  // The two kinds that open a screen return instead of breaking, because they have moved `done`
  // away to run it later.
  switch (type) {
    case metagame::QuestRewardType::SoftCurrency:
      FlyCoins(context, reward.SoftCurrency(), origin);
      break;
    case metagame::QuestRewardType::HardCurrency:
      FlyGems(context, reward.HardCurrency(), origin);
      break;
    case metagame::QuestRewardType::Items:
      OpenItems(context, reward, origin, std::move(done));
      return;
    case metagame::QuestRewardType::Chests:
      // Takes the type from the first chest entry and ignores further ones. REQUIRES: a reward of
      // this kind has at least one entry.
      OpenBag(context, reward.Chests().begin()->first, false, origin, std::move(done), std::move(failed));
      return;
    case metagame::QuestRewardType::Null:
      break;
  }
  if (done) done();
}

void QuestSequences::OpenVictoryBag(const Context& context, engine::Vector3 origin, Done done, Failed failed) {
  OpenBag(context, QuestsScrollView::kVictoryBagType, true, origin, std::move(done), std::move(failed));
}

void QuestSequences::RerollQuest(const RerollContext& context, const std::string& quest_id,
                                 QuestViewCell::LoadingAction loading, Done rerolled) {
  const metagame::QuestPtr quest = ClaimableQuest(context.questsCache, quest_id);
  std::shared_ptr<IQuestRerollPopupViewController> popup =
      quest ? context.factory.CreateQuestsRerollPopupViewController() : nullptr;
  auto under = context.over.lock();
  if (!popup || !under) {
    // The row swapped its reroll button for the disabled one when pressed; reporting false brings
    // the active one back.
    if (loading) loading(false);
    return;
  }
  auto close_popup = [over = context.over, weak_popup = std::weak_ptr<IQuestRerollPopupViewController>(popup)] {
    auto shown = weak_popup.lock();
    auto hub = over.lock();
    if (!shown || !hub) return;
    hub->DismissViewController(shown);
    shown->Destroy();
  };
  popup->Setup(
      quest->GetLocalizedName(context.texts), context.questsCache.RerollCount(),
      context.questsCache.MaxNumberOfRerolls(),
      [context, close_popup, loading, quest_id, rerolled = std::move(rerolled)] {
        if (context.alive.expired()) return;
        // Loading goes on before the request is sent. The request gets no callback, so `rerolled`
        // means that it was sent, not that the server has answered.
        if (loading) loading(true);
        context.questsClient.RerollQuest(quest_id, context.location, nullptr);
        close_popup();
        if (rerolled) rerolled();
      },
      [alive = context.alive, close_popup, loading] {
        // Cancelling sends nothing; the row drops its overlay and offers the reroll again.
        if (alive.expired()) return;
        if (loading) loading(false);
        close_popup();
      });
  under->PresentViewController(popup);
}

}  // namespace progression
