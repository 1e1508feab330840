/*
 * Fills the prize popup from a league and a reward, and runs its opening and closing. Setup
 * resolves the bag's look and texts, hands them to the view, wires the close callback and then
 * adds the cards; Present and Close play the transitions. The currency cards share one path that
 * differs by a flag, and consumables have their own template. Without a view, Setup, Present and
 * Dismiss do nothing visible, but Close still reaches the opener.
 */
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/string_extensions.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/consumable_card_view.h"

namespace tournaments {

namespace {

constexpr const char* kDefaultBagNameKey = "bag_shop_cell_title";

}  // namespace

// Adds nothing when the holder is gone, the template gives no object or the object has no
// CurrencyCardView, so a broken template costs a card and not the popup.
void TournamentBagContentView::AddCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity,
                                               bool soft) {
  engine::GameObject* holder = _cardHolder.Get();
  engine::GameObject* object = holder ? GetWorld().Instantiate(_currencyCardTemplate, holder) : nullptr;
  if (auto* card = object ? object->GetComponent<economy::CurrencyCardView>() : nullptr) {
    card->SetupTournamentBagCurrency(std::move(sprite), quantity, soft);
  }
}

void TournamentBagContentView::AddSoftCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity) {
  AddCurrencyCard(std::move(sprite), quantity, true);
}

void TournamentBagContentView::AddHardCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity) {
  AddCurrencyCard(std::move(sprite), quantity, false);
}

void TournamentBagContentView::AddConsumableCard(assets::SpritePromisePtr sprite, const std::string& itemName,
                                                 int32_t quantity) {
  engine::GameObject* holder = _cardHolder.Get();
  engine::GameObject* object = holder ? GetWorld().Instantiate(_consumableCardTemplate, holder) : nullptr;
  if (auto* card = object ? object->GetComponent<economy::ConsumableCardView>() : nullptr) {
    card->SetupTournamentBagCard(std::move(sprite), itemName, quantity);
  }
}

TournamentRankingBagContentViewController::TournamentRankingBagContentViewController(
    engine::World& world, const std::string& viewTemplate, Services services,
    std::shared_ptr<const assets::TournamentAssets> assets, shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate),
      _services(services),
      _assets(std::move(assets)),
      _walletVc(wallet) {}

void TournamentRankingBagContentViewController::Setup(const metagame::TournamentLeague& league,
                                                      const metagame::TournamentReward& reward,
                                                      std::function<void()> closeCallback) {
  using gameplay_data::ItemRarity;
  // Stored before the view check, so that Close can still run it when there is no view.
  _closeCallback = std::move(closeCallback);
  TournamentBagContentView* view = TView();
  if (!view) return;
  metagame::IMetagameLocalization& texts = _services.texts;
  const std::optional<assets::TournamentBagAssets> bag =
      _services.bagAssetsFactory.GetTournamentBagAssets(reward.Rank(), _assets.get());
  // Points into `bag`, which has to stay in scope until the last use below. Null stands for no bag
  // art and leads to the default name, no sprite and an empty description key.
  const assets::BagAssets* bagAssets = bag && bag->bag ? bag->bag.get() : nullptr;
  const bool ownName = bagAssets && bagAssets->overrideBagCellName;
  const std::string nameKey = ownName ? bagAssets->nameKey : kDefaultBagNameKey;
  const metagame::TourConfig tour = _services.toursConfig.GetTourById(league.MatchBagTourId());
  const std::string tourText = core::ToInvariantTitleCase(texts.GetLocalizedString("tour_label", {tour.TourNumber()}));
  // The league name is passed as an argument for both keys, the bag's own and the default one.
  const std::string bagName = texts.GetLocalizedString(nameKey, {league.Name(texts)});
  // The total is capped before it is narrowed: 3000000000 items become 2147483647 instead of
  // wrapping to a negative count.
  const auto totalItems = static_cast<int32_t>(std::min<int64_t>(reward.TotalItems(), INT32_MAX));
  view->SetupForRanking(bagName, tourText, totalItems, reward.GetItemAmount(ItemRarity::RARE),
                        reward.GetItemAmount(ItemRarity::EPIC), reward.GetItemAmount(ItemRarity::UNIQUE),
                        bagAssets ? bagAssets->bagSprite : std::nullopt, ownName,
                        bagAssets ? bagAssets->bagDescriptionKey : "");
  // The weak pointer keeps a late callback from touching a destroyed controller. It locks only if
  // a shared_ptr owns this object; otherwise the callback does nothing.
  view->SetupRankingCallbacks([weak = weak_from_this(), this] {
    if (weak.lock()) Close();
  });
  if (reward.SoftCurrency() > 0) {
    // The card borrows the picture of the shop pack closest to the amount. Without such a pack the
    // card is still added, with no sprite; the amount shown is the reward's own, not the pack's.
    // Hard currency works the same way.
    const std::optional<std::string> pack = _services.shopCache.GetCoinsPackIdClosestTo(reward.SoftCurrency());
    view->AddSoftCurrencyCard(pack ? _services.shopCoinsFactory.GetCellSprite(*pack) : std::nullopt,
                              metagame::MetagameUtils::FormatBigNumber(reward.SoftCurrency()));
  }
  if (reward.HardCurrency() > 0) {
    const std::optional<std::string> pack = _services.shopCache.GetGemsPackIdClosestTo(reward.HardCurrency());
    view->AddHardCurrencyCard(pack ? _services.shopGemsFactory.GetCellSprite(*pack) : std::nullopt,
                              metagame::MetagameUtils::FormatBigNumber(reward.HardCurrency()));
  }
  for (const auto& [itemId, count] : reward.FixedItems()) {
    // Items with a zero or negative count get no card.
    if (count < 1) continue;
    view->AddConsumableCard(_services.itemAssetsFactory.GetItemSprite(itemId),
                            _services.itemAssetsFactory.GetItemName(itemId), count);
  }
}

void TournamentRankingBagContentViewController::Present() {
  TournamentBagContentView* view = TView();
  if (!view) return;
  // The wallet joins the view before the enter transition starts; Dismiss takes it off again.
  if (_walletVc) _walletVc->AddOnView(*view);
  view->TransitionEnter(0.0, nullptr);
}

// Plays no exit; that belongs to Close, which in turn leaves the wallet alone.
void TournamentRankingBagContentViewController::Dismiss() {
  if (TournamentBagContentView* view = TView(); view && _walletVc) _walletVc->RemoveFromView(*view);
}

void TournamentRankingBagContentViewController::Close() {
  // Runs after the exit transition, by which time the controller may be gone, so the weak pointer
  // is tested before _closeCallback is read.
  auto run = [weak = weak_from_this(), this] {
    if (weak.lock() && _closeCallback) {
      // A copy: the opener destroys the popup inside.
      const std::function<void()> close = _closeCallback;
      close();
    }
  };
  if (TournamentBagContentView* view = TView()) {
    view->TransitionExit(0.0, std::move(run));
  } else {
    // Without a view there is no transition to wait for, so the opener is called at once.
    run();
  }
}

}  // namespace tournaments
