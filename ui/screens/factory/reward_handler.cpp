/*
 * Leads a claimed reward through a chain of steps: ShowFixedPrize, then ShowNextPendingBag, then
 * ShowNextSkin, the last two repeating until nothing is left to show. Each step hands the same
 * shared presentation to the next, from a close or dismiss callback when it showed something and
 * directly when it did not, so a reward with nothing to show completes inside the first call. The
 * gem and coin totals are the handler's own and are set anew by each presentation. Bind has to
 * come before any of it.
 */
#include "ui/screens/factory/reward_handler.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/new_character_timeline_player.h"

namespace screens {

std::vector<std::string> ActiveDeckItemIds(const metagame::IInventoryCacheReadonly& inventory) {
  std::vector<std::string> equipped;
  // The try covers the whole loop, so a throw yields the ids gathered so far. Slots holding "a",
  // nothing, "" and "b" give "a" and "b".
  try {
    for (const std::optional<std::string>& id : inventory.ActiveDeck().EquippedItemsIds()) {
      if (id && !id->empty()) equipped.push_back(*id);
    }
  } catch (const std::out_of_range&) {
    // No active deck: the character alone.
  }
  return equipped;
}

namespace {

// Dismisses and destroys `screen` while it exists.
std::function<void()> Closer(const std::shared_ptr<main_hub::IBagOpenViewController>& screen) {
  // Weak because the closer is handed to the very screen it closes; a strong pointer kept there
  // would make the screen own itself.
  return [weak = std::weak_ptr<main_hub::IBagOpenViewController>(screen)] {
    if (const std::shared_ptr<main_hub::IBagOpenViewController> shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
}

}  // namespace

RewardHandler::RewardHandler(RewardHandlerServices services) : _services(std::move(services)) {
  assert(_services.bagsClient);
}

void RewardHandler::Bind(framework::IViewController& rootController, main_hub::ICurrencyAnimator& animator,
                         engine::Vector3 position) {
  // Plain pointers without ownership: both objects must outlive the presentations that use them.
  // Steps read them when they run, whereas ShowPrizes fixes its origin at the start.
  _rootController = &rootController;
  _animator = &animator;
  _defaultAnimatorPosition = position;
}

void RewardHandler::ShowPrizes(metagame::ClaimedReward claimedReward, std::optional<engine::Vector3> position) {
  const engine::Vector3 origin = position.value_or(_defaultAnimatorPosition);
  ShowPrizesWithoutCurrenciesAnimation(
      std::move(claimedReward), [weak = weak_from_this(), origin](int32_t totalGems, int32_t totalCoins) {
        const std::shared_ptr<RewardHandler> self = weak.lock();
        if (!self || !self->_animator) return;
        // The caches already hold the new balances: the wallet counts up from the old ones.
        const metagame::IPlayerCacheReadonly& player = self->_services.playerCache;
        // With 111 gems in the cache and 11 granted, the count starts at 100 and rises by 11.
        self->_animator->RunGemsAnimation(player.HardCurrency() - totalGems, totalGems, origin, nullptr);
        self->_animator->RunCoinsAnimation(player.SoftCurrency() - totalCoins, totalCoins, origin, nullptr);
      });
}

void RewardHandler::ShowPrizesWithoutCurrenciesAnimation(metagame::ClaimedReward claimedReward,
                                                         PrizesShown completion) {
  assert(_rootController != nullptr && "Bind before showing prizes");
  // Read before the reward is moved into the presentation below. Assigning, not adding, clears
  // what an earlier presentation left; the bags add to it later.
  _accumulatedHard = claimedReward.PackReward.HardCurrency();
  _accumulatedSoft = claimedReward.PackReward.SoftCurrency();
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the handler. This
  // strong hold is what keeps the weak locks in the callbacks succeeding until the completion has
  // run.
  ShowFixedPrize(std::make_shared<Presentation>(
      Presentation{std::move(claimedReward), std::move(completion), shared_from_this()}));
}

void RewardHandler::ShowFixedPrize(const PresentationPtr& presentation) {
  const metagame::PackReward& reward = presentation->reward.PackReward;
  const bool hasCurrency = reward.HardCurrency() != 0 || reward.SoftCurrency() != 0;
  // Five gems and no items show a screen only with alwaysShowFixedPrizes; otherwise they still
  // count in the totals. Chests or skins alone do not bring this screen up.
  const bool show = !reward.Items().empty() || (hasCurrency && _services.alwaysShowFixedPrizes);
  const std::shared_ptr<main_hub::IBagOpenViewController> screen =
      show && _rootController ? _services.createBagOpenViewController() : nullptr;
  if (!screen) {
    ShowNextPendingBag(presentation);
    return;
  }
  screen->SetupWithoutBag();
  screen->ShowFinalPrizes(reward.AsBagPrize(), [weak = weak_from_this(), close = Closer(screen), presentation] {
    close();
    if (const std::shared_ptr<RewardHandler> self = weak.lock()) self->ShowNextPendingBag(presentation);
  });
  _rootController->PresentViewController(screen);
}

void RewardHandler::ShowNextPendingBag(const PresentationPtr& presentation) {
  const metagame::PackReward& reward = presentation->reward.PackReward;
  // The reward's chests only open the gate and are not counted down: the repetition ends when the
  // client has no pending chest.
  const std::shared_ptr<main_hub::IBagOpenViewController> screen =
      !reward.Chests().empty() && _rootController && _services.bagsClient->HasPendingChest()
          ? _services.createBagOpenViewController()
          : nullptr;
  if (!screen) {
    ShowNextSkin(presentation);
    return;
  }
  const std::weak_ptr<RewardHandler> weak = weak_from_this();
  // Goes into the screen through Setup, so it holds the screen weakly. Totals are raised before
  // the event, so they already include this prize when subscribers hear of it.
  const auto success = [weak, shown = std::weak_ptr<main_hub::IBagOpenViewController>(screen),
                        presentation](const metagame::BagPrize& prize) {
    const std::shared_ptr<RewardHandler> self = weak.lock();
    const std::shared_ptr<main_hub::IBagOpenViewController> live = shown.lock();
    if (!self || !live) return;
    self->_accumulatedHard += prize.HardCurrency();
    self->_accumulatedSoft += prize.SoftCurrency();
    self->_bagOpened.Raise(prize);
    live->ShowDrawnPrizes(prize, [weak, close = Closer(live), presentation] {
      close();
      if (const std::shared_ptr<RewardHandler> next = weak.lock()) next->ShowNextPendingBag(presentation);
    });
  };
  // The screen stays open: the player leaves it.
  const auto failure = [weak](const std::string& code) {
    if (const std::shared_ptr<RewardHandler> self = weak.lock()) {
      self->_services.wireframe.ShowMessage(self->_services.texts.GetLocalizedString(kGenericErrorKey, {code}),
                                            nullptr);
    }
  };
  const int32_t rerolls = _services.bagsConfig.GetChestsRerolls(reward);
  screen->Setup(
      [client = _services.bagsClient, success, failure, rerolls] {
        // The bag comes back at once, for the screen to show, while the prize arrives later
        // through the success callback. Without a bag the screen gets an empty name and the same
        // rerolls.
        const std::optional<metagame::MatchBag> bag = client->CollectPendingChest(success, failure);
        return bag ? main_hub::BagData(*bag, rerolls) : main_hub::BagData(std::string(), rerolls);
      },
      [client = _services.bagsClient](const metagame::BagPrize& prize) {
        client->ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  _rootController->PresentViewController(screen);
}

void RewardHandler::ShowNextSkin(const PresentationPtr& presentation) {
  std::vector<std::string>& skins = presentation->reward.NewSkins;
  if (skins.empty()) {
    if (presentation->completion) presentation->completion(_accumulatedHard, _accumulatedSoft);
    // This may be the last hold on the handler: nothing of it is used after.
    presentation->presenter.reset();
    return;
  }
  const std::string skinId = skins.front();
  // Taken off the list before the reveal is tried, so the retry below and the dismiss callback
  // both go on to the next skin instead of repeating this one.
  skins.erase(skins.begin());
  const assets::TemplateField& presenter = _services.bagAssetsFactory.GetNewCharacterPresenter();
  economy::NewCharacterTimelinePlayer* reveal =
      presenter && _services.itemAssetsFactory
          ? _services.world.Instantiate<economy::NewCharacterTimelinePlayer>(*presenter)
          : nullptr;
  if (reveal == nullptr) {
    core::Logger::LogError("No new-character presenter or item art to reveal the skin {Skin}", skinId);
    ShowNextSkin(presentation);
    return;
  }
  reveal->LinkAudioPlayer(_services.metagameAudioPlayer);
  const metagame::SkinConfigPtr skin = _services.skinConfigCollection.GetSkinConfig(skinId);
  // A skin without a config gives an empty item id, and the reveal still runs with the skin id.
  reveal->Setup(skin ? skin->EquippableItemId() : std::string(), ActiveDeckItemIds(_services.inventoryCache),
                *_services.itemAssetsFactory, false, skinId);
  reveal->SetDismissCallback([weak = weak_from_this(), presentation] {
    if (const std::shared_ptr<RewardHandler> self = weak.lock()) self->ShowNextSkin(presentation);
  });
}

}  // namespace screens
