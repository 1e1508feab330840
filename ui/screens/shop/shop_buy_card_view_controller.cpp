/*
 * Shows one shop card with its price, attribute bars and buy button, and animates each purchase.
 * The controller forwards card data to the view and stands between the view's buttons and the
 * owner's callbacks: a buy goes straight through, a close first plays the exit effect. Flights are
 * pooled in the view, an inactive game object marking a free one. While presented, the controller
 * also listens for the shop client's LoadingShop signal and goes back when it comes; Dismiss ends
 * that.
 */
#include "ui/screens/shop/shop_buy_card_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/ui_extensions.h"

namespace shop {

namespace {

// Calling an empty std::function throws, and the callbacks and completions here may be empty.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- ShopBuyCardView ----

void ShopBuyCardView::SetupCard(const std::string& cardName, int32_t price, assets::SpritePromisePtr sprite,
                                gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel, int32_t copiesOwned,
                                int32_t copiesForNextLevel, bool isNew, bool isEquipped, const Attributes& attributes) {
  engine::World& world = GetWorld();
  economy::SetText(_cardName, cardName);
  const std::string priceText = economy::GroupedNumber(world, price);
  economy::SetText(_cardPrice, priceText);
  // Both price labels always get the same text, so UnlockPurchase can switch buttons without
  // touching the price.
  economy::SetText(_cardPriceDisabled, priceText);
  economy::SetText(_maxLevelText, economy::Localized(world, "level_max_label", maxLevel));
  economy::SetColor(_rarityBackground, shared::UIExtensions::GetUiTagColor(rarity));
  economy::SetText(_rarityText, economy::ToUpperLocalized(world, economy::RarityName(world, rarity)));
  if (economy::ItemCardView* card = _cardCellView.Get()) {
    // The maximum-level flag is worked out here: level 9 of 9 sets it, 8 of 9 does not. `sprite`
    // is moved away and cannot be used after this call.
    card->SetupDeckPopupCard(rarity, std::move(sprite), isNew, isEquipped, attributes, level, level == maxLevel,
                             copiesOwned, copiesForNextLevel, false);
  }
}

void ShopBuyCardView::SetupCardPrice(int32_t price) {
  const std::string priceText = std::to_string(price);
  economy::SetText(_cardPrice, priceText);
  economy::SetText(_cardPriceDisabled, priceText);
}

void ShopBuyCardView::UpdateCardsToDraw(int32_t count) {
  economy::SetText(_cardsToDraw, " " + economy::Localized(GetWorld(), "segmented_offers_purchases_left", count));
}

void ShopBuyCardView::UnlockPurchase(bool canPurchase) {
  // Exactly one of the two buttons is visible at a time.
  economy::SetVisible(_enabledBuyButton, canPurchase);
  economy::SetVisible(_disabledBuyButton, !canPurchase);
}

// Rebuilds the bars from scratch, so it may be called again for another card. The lists must be in
// the same order: entry i of `current` is drawn against entry i of `maxLevel`.
void ShopBuyCardView::SetupAttributes(const Attributes& current, const Attributes& maxLevel) {
  // Cleared before the holder is checked, so that even without a holder no bars of the previous
  // card stay listed for SetMaxStatsVisible.
  _attributeViewsMap.clear();
  engine::GameObject* holder = _attributeHolder.Get();
  if (!holder) return;
  economy::DestroyChildren(*holder);
  for (size_t i = 0; i < current.size(); ++i) {
    const assets::ItemAttributeData& now = current[i];
    const gameplay_data::AttributeIdentifierType type = now.GetAttributeIdentifierType();
    // The first bar built for a type wins. The type is entered only after its bar exists, so an
    // entry whose bar could not be made does not block a later one of the same type.
    if (!now.IsRelevantToDisplay() || _attributeViewsMap.contains(type)) continue;
    // The bars pair the lists by index; a shorter maximum list has nothing to pair.
    if (i >= maxLevel.size()) {
      core::Logger::LogWarning("The deal card's attribute {Index} has no maximum-level value: no bar", i);
      // With four current values and three maximums, indexes 0 to 2 can get bars and index 3 is
      // only logged.
      continue;
    }
    auto* bar = GetWorld().Instantiate<economy::UpgradeableAttributeView>(_attributeTemplate, holder);
    if (!bar) continue;
    const assets::ItemAttributeData& top = maxLevel[i];
    bar->SetupAttribute(now.GetAttributeSprite(), now.Name(), now.Description(), now.GetDisplayValue(),
                        top.GetDisplayValue(), now.GetStartValueNormalized(), top.GetStartValueNormalized());
    _attributeViewsMap[type] = bar;
  }
}

void ShopBuyCardView::SetCallbacks(Action close, Action buy) {
  _onCloseCallback = std::move(close);
  _onBuyCallback = std::move(buy);
}

// Lets quick purchases overlap. Three buys during the first flight's time use three flights; a
// fourth after one has landed reuses that one, so the pool grows only to the largest number in the
// air at once.
void ShopBuyCardView::PlayBuyAnimation(Action completion) {
  ShopBuyCardAnimation* flight = nullptr;
  for (const engine::Weak<ShopBuyCardAnimation>& weak : _animAvailable) {
    ShopBuyCardAnimation* pooled = weak.Get();
    if (pooled && !pooled->GetGameObject().ActiveSelf()) {
      flight = pooled;
      break;
    }
  }
  if (!flight) {
    flight = GetWorld().Instantiate<ShopBuyCardAnimation>(_animBuy, _animBuyParent.Get());
    if (!flight) {
      // Without a flight the completion still runs, so a caller waiting for it is not left
      // hanging.
      Call(completion);
      return;
    }
    // A new flight joins the pool inactive, like a landed one, and both are then started by the
    // same lines.
    flight->GetGameObject().SetActive(false);
    _animAvailable.emplace_back(flight);
  }
  // Must come before Play, which can complete at once when there is no effect. Activated
  // afterwards, such a flight would stay active and never count as free again.
  flight->GetGameObject().SetActive(true);
  flight->Play(0.0, [weak = engine::Weak<ShopBuyCardAnimation>(flight), completion = std::move(completion)] {
    // Freed before `completion` runs, so a completion that starts another purchase animation can
    // reuse this flight. The weak reference covers a flight destroyed before it lands.
    if (ShopBuyCardAnimation* landed = weak.Get()) landed->GetGameObject().SetActive(false);
    Call(completion);
  });
}

void ShopBuyCardView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void ShopBuyCardView::TransitionExit(double delay, Action completion) {
  // The exit has no effect of its own: it uses the entry's player with the flag set to true, so
  // changing that effect changes both.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void ShopBuyCardView::OnBuyCard() { Call(_onBuyCallback); }

void ShopBuyCardView::OnClose() { Call(_onCloseCallback); }

// The maximum values show only while the pointer is held; the matching pointer-up hides them
// again.
void ShopBuyCardView::OnPointerDownSeeMaxStats() { SetMaxStatsVisible(true, kHeldAlpha); }

void ShopBuyCardView::OnPointerUpSeeMaxStats() { SetMaxStatsVisible(false, kReleasedAlpha); }

void ShopBuyCardView::SetMaxStatsVisible(bool visible, float alpha) {
  economy::SetColor(_seeMaxStatsImage, engine::Color{0.0f, 0.0f, 0.0f, alpha});
  for (const auto& [type, weak] : _attributeViewsMap) {
    if (economy::UpgradeableAttributeView* bar = weak.Get()) bar->SetMaxStatsVisible(visible);
  }
}

// Lists landed flights as well as those in the air; only destroyed ones are left out.
std::vector<ShopBuyCardAnimation*> ShopBuyCardView::Flights() const {
  std::vector<ShopBuyCardAnimation*> flights;
  for (const engine::Weak<ShopBuyCardAnimation>& weak : _animAvailable) {
    if (ShopBuyCardAnimation* flight = weak.Get()) flights.push_back(flight);
  }
  return flights;
}

// Read from the holder's children, not from the map, so the bars come in child order.
std::vector<economy::UpgradeableAttributeView*> ShopBuyCardView::Bars() const {
  std::vector<economy::UpgradeableAttributeView*> bars;
  engine::GameObject* holder = _attributeHolder.Get();
  if (!holder) return bars;
  for (engine::GameObject* child : holder->Children()) {
    if (auto* bar = child->GetComponent<economy::UpgradeableAttributeView>()) bars.push_back(bar);
  }
  return bars;
}

// ---- ShopBuyCardViewController ----

ShopBuyCardViewController::ShopBuyCardViewController(engine::World& world, const std::string& viewTemplate,
                                                     metagame::IShopClient& shopClient,
                                                     shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _shopClient(shopClient), _wallet(wallet) {}

// The view gets wrappers instead of the owner's callbacks, so a close passes through the exit
// effect and nothing reaches a destroyed controller.
void ShopBuyCardViewController::SetCallbacks(Action close, Action buy) {
  _onCloseCallback = std::move(close);
  _onBuyCallback = std::move(buy);
  const std::weak_ptr<bool> alive = _alive;
  if (ShopBuyCardView* view = TView()) {
    view->SetCallbacks(
        [this, alive] {
          if (!alive.expired()) OnCloseClicked();
        },
        [this, alive] {
          if (!alive.expired()) OnBuyClicked();
        });
  }
}

// Leaves the attribute bars alone; SetupAttributes fills them in a separate call.
void ShopBuyCardViewController::SetupCard(const std::string& cardName, int32_t price, assets::SpritePromisePtr sprite,
                                          gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel,
                                          int32_t copiesOwned, int32_t copiesForNextLevel, int32_t copiesLeft,
                                          bool isNew, bool isEquipped, bool canPurchase, const Attributes& attributes) {
  ShopBuyCardView* view = TView();
  if (!view) return;
  view->SetupCard(cardName, price, std::move(sprite), rarity, level, maxLevel, copiesOwned, copiesForNextLevel, isNew,
                  isEquipped, attributes);
  view->UpdateCardsToDraw(copiesLeft);
  view->UnlockPurchase(canPurchase);
}

// Refreshes just the price, the purchases left and the button; the name, level and copies stay as
// SetupCard last drew them.
void ShopBuyCardViewController::SetupCardPrice(int32_t price, int32_t copiesLeft, bool canPurchase) {
  ShopBuyCardView* view = TView();
  if (!view) return;
  view->SetupCardPrice(price);
  view->UpdateCardsToDraw(copiesLeft);
  view->UnlockPurchase(canPurchase);
}

void ShopBuyCardViewController::SetupAttributes(const Attributes& current, const Attributes& maxLevel) {
  if (ShopBuyCardView* view = TView()) view->SetupAttributes(current, maxLevel);
}

void ShopBuyCardViewController::PlayBuyAnimation(Action completion) {
  if (ShopBuyCardView* view = TView()) {
    view->PlayBuyAnimation(std::move(completion));
  } else {
    // With no view there is nothing to animate, yet the caller's next step must still run.
    Call(completion);
  }
}

void ShopBuyCardViewController::OnBuyClicked() { Call(_onBuyCallback); }

void ShopBuyCardViewController::OnCloseClicked() {
  if (ShopBuyCardView* view = TView()) {
    view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      // The controller may be gone by the time the exit effect ends, so `alive` is tested before
      // the member callback is read.
      if (!alive.expired()) Call(_onCloseCallback);
    });
  }
}

void ShopBuyCardViewController::Present() {
  ShopBuyCardView* view = TView();
  if (!view) return;
  if (_wallet) _wallet->AddOnView(*view);
  // The earlier subscription is dropped first, so after a repeated Present one LoadingShop signal
  // still calls Back only once.
  _loadingShop.Reset();
  _loadingShop = _shopClient.LoadingShop().Subscribe([this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) Back();
  });
  view->TransitionEnter(0.0, nullptr);
}

void ShopBuyCardViewController::Dismiss() {
  // Ended even when the view is already gone, so a later LoadingShop cannot send a dismissed popup
  // back.
  _loadingShop.Reset();
  ShopBuyCardView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

}  // namespace shop
