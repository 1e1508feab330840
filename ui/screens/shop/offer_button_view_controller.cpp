/*
 * Drives one offer's button: the constructor fills the view and wires its events, and from then on
 * control comes in through the view's Updated and Clicked events and through asset callbacks.
 * HandleUpdate runs from the constructor, from Present and on Updated; it keeps the countdown
 * current and ends in a single report guarded by _over. SetupReward tries its steps in order, and
 * a step that takes the icon returns true to stop the search. Dismiss empties _onLoadedSprite, so
 * an outfit picture that arrives late is dropped.
 */
#include "ui/screens/shop/offer_button_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "platform/ui/rect_transform.h"

namespace shop {

namespace {

// Wraps a picture already at hand as a promise, since SetupGeneric takes its picture in that form
// whether or not it still has to load.
assets::SpritePromisePtr Ready(const assets::SpriteField& picture) {
  return std::make_shared<assets::AssetPromise<assets::SpriteAsset>>(picture);
}

// An unknown rarity ranks below every known one.
int32_t RarityRank(gameplay_data::ItemRarity rarity) {
  return rarity == gameplay_data::ItemRarity::UNKNOWN ? -1 : static_cast<int32_t>(rarity);
}

}  // namespace

OfferButtonViewController::OfferButtonViewController(engine::World& world, const std::string& viewTemplate,
                                                     std::shared_ptr<const metagame::IOffer> offer,
                                                     OfferButtonServices services,
                                                     shared::CustomizationPromisePtr<assets::OfferAssets> customization)
    : ViewControllerImplementation(world, viewTemplate),
      _offer(std::move(offer)),
      _services(services),
      _customization(std::move(customization)) {
  OfferButtonView* view = TView();
  view->SetTitle(metagame::LocalizationExtensions::ToUpperLocalized(_services.texts, _offer->HomeTitle()));
  _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCustomizable(_customization, view);
  // Captured beside this because a callback may be held elsewhere after the controller is gone;
  // once _alive is destroyed, the lambdas return without touching this.
  const std::weak_ptr<bool> alive = _alive;
  _clicked = view->Clicked.Subscribe([this, alive] {
    if (!alive.expired()) Clicked.Raise();
  });
  _updated = view->Updated.Subscribe([this, alive] {
    if (!alive.expired()) HandleUpdate();
  });
  // Set before SetupReward, because the callback in SetupSkin drops a picture that finds
  // _onLoadedSprite empty, even one delivered while the request is still being made.
  _onLoadedSprite = [this, alive](const assets::SpriteAsset& picture) {
    if (!alive.expired()) SetSprite(picture);
  };
  SetupReward();
  // Writes the first countdown text. _presented is still false, so the call returns before the
  // end-of-offer report, which needs shared_from_this and could not use it during construction.
  HandleUpdate();
}

OfferButtonViewController::~OfferButtonViewController() {
  CancelDownload();
  // The exchange empties the member before the call, so if Dismiss has already run this action,
  // the destructor does not run it again.
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
  if (_unregisterRacket) std::exchange(_unregisterRacket, nullptr)();
}

void OfferButtonViewController::SetupCallbacks(Action expired, Action soldOut, Action clicked) {
  _callbacks.clear();
  // The binding copies each pair, because the elements of an initializer list are const; the move
  // below takes the action from that copy. An empty action subscribes nothing.
  for (auto [event, action] : {std::pair{&Expired, std::move(expired)}, std::pair{&SoldOut, std::move(soldOut)},
                               std::pair{&Clicked, std::move(clicked)}}) {
    if (action) _callbacks.push_back(event->Subscribe(std::move(action)));
  }
}

void OfferButtonViewController::Present() {
  const std::weak_ptr<bool> alive = _alive;
  _onLoadedSprite = [this, alive](const assets::SpriteAsset& picture) {
    if (!alive.expired()) SetSprite(picture);
  };
  _presented = true;
  HandleUpdate();
}

void OfferButtonViewController::Dismiss() {
  _presented = false;
  _onLoadedSprite = nullptr;
  CancelDownload();
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
}

void OfferButtonViewController::CancelDownload() {
  if (assets::ILoaderView::IsLive(_loaderView)) _loaderView->Cancel(true);
  _loaderView = nullptr;
}

void OfferButtonViewController::HandleUpdate() {
  OfferButtonView* view = TView();
  // _shownRemainingSeconds starts empty and an empty optional differs from every number, so the
  // first call writes the text even when 0 seconds remain.
  if (!view || _over) return;
  // The countdown's text changes once a second: it is formatted only then.
  if (const int64_t remaining = _offer->RemainingTime(); remaining != _shownRemainingSeconds) {
    view->SetRemainingTime(metagame::MetagameUtils::PrettyStringFromSeconds(_services.texts, remaining));
    _shownRemainingSeconds = remaining;
  }
  // Reported once presented, so that a presenter subscribed after the construction hears of it.
  if (!_presented) return;
  const bool expired = metagame::OfferExtensions::Expired(*_offer);
  const bool soldOut = !expired && metagame::OfferExtensions::SoldOut(*_offer);
  if (!expired && !soldOut) return;
  // Set before the event is raised, so a handler that leads back into HandleUpdate returns at the
  // top instead of reporting a second time.
  _over = true;
  view->SetUpdating(false);
  // The home screen drops the button from inside the event.
  const auto keep = shared_from_this();
  (expired ? Expired : SoldOut).Raise();
}

void OfferButtonViewController::SetupReward() {
  // The order of the calls is the priority of the looks. A step returns true once it has claimed
  // the icon, even if its picture is still loading or, for a bag, missing from the art; a missing
  // bag picture gives the fallback icon, not the gem pack.
  if (SetupSkin() || SetupItems() || SetupBags()) return;
  const metagame::PackReward& reward = _offer->Reward();
  if (reward.HasHardCurrency()) {
    const std::optional<std::string> pack = _services.shopCache.GetGemsPackIdClosestTo(reward.HardCurrency());
    SetupPicture(pack ? _services.shopGemsAssets.GetCellSprite(*pack) : std::nullopt, "gem pack");
  } else if (reward.HasSoftCurrency()) {
    const std::optional<std::string> pack = _services.shopCache.GetCoinsPackIdClosestTo(reward.SoftCurrency());
    SetupPicture(pack ? _services.shopCoinsAssets.GetCellSprite(*pack) : std::nullopt, "coin pack");
  } else {
    TView()->SetupFallbackIcon();
  }
}

void OfferButtonViewController::SetupPicture(const assets::SpriteField& picture, const std::string& what) {
  if (!picture) {
    core::Logger::LogWarning("Offer button {Offer}: no {What} picture; the fallback icon shows", _offer->Id(), what);
    TView()->SetupFallbackIcon();
    return;
  }
  TView()->SetupGeneric(Ready(picture));
}

bool OfferButtonViewController::SetupSkin() {
  const metagame::PackReward& reward = _offer->Reward();
  if (reward.Skins().empty()) return false;
  CancelDownload();
  const std::weak_ptr<bool> alive = _alive;
  assets::ILoaderView* loader =
      _services.itemAssets.GetSkinSprite(reward.Skins().front(), [this, alive](const assets::SpriteAsset& picture) {
        // Goes through the member rather than calling SetSprite directly, which is how Dismiss
        // cuts off a request already under way.
        if (!alive.expired() && _onLoadedSprite) _onLoadedSprite(picture);
      });
  if (loader) {
    _loaderView = loader;
    if (engine::GameObject* panel = TView()->_downloadingPanel.Get()) {
      loader->GetTransform().SetParent(&panel->GetTransform(), false);
      if (ui::RectTransform* rect = ui::RectTransform::Of(loader->GetGameObject())) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
      }
    }
  }
  return true;
}

void OfferButtonViewController::SetSprite(const assets::SpriteAsset& picture) {
  if (OfferButtonView* view = TView()) view->SetSkinSprite(picture);
}

bool OfferButtonViewController::SetupItems() {
  const gameplay_data::IItemConfigCollection& items = _services.itemsConfig;
  gameplay_data::ItemConfigPtr highest;
  int32_t highestTour = 0;
  for (const auto& [itemId, count] : _offer->Reward().Items()) {
    if (count < 1) continue;
    if (!items.HasItem(itemId)) {
      core::Logger::LogWarning("Offer button {Offer}: item {Item} is not in the items config", _offer->Id(), itemId);
      continue;
    }
    gameplay_data::ItemConfigPtr config = items.GetItemConfig(itemId);
    // A string ends the search at once, whatever cards came before it: with epic_t1 and then
    // string_x in the reward, the racket shows and the card found first is forgotten.
    if (config->IsString()) {
      const engine::Weak<OfferButtonView> view(TView());
      if (_unregisterRacket) _unregisterRacket();
      _unregisterRacket = assets::AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(
          _services.itemAssets.GetDefaultRacketMeshWithString(itemId), [view](const assets::GameObjectAsset& racket) {
            OfferButtonView* live = view.Get();
            if (engine::GameObject* object = racket.Get(); live && object) live->SetupRacket(*object);
          });
      return true;
    }
    const std::optional<std::string>& unlock = config->MetagameInfo().UnlockTourId();
    // An item without an unlock tour counts as tour 0, so at equal rarity it loses to an item with
    // a higher tour number. With equal ranks and tours 1 and then 3, the second item replaces the
    // first.
    const int32_t tour = unlock ? _services.toursConfig.GetTourById(*unlock).TourNumber() : 0;
    // Rarity first, then the later unlock tour; the first of equals stays.
    const int32_t rank = RarityRank(config->MetagameInfo().Rarity());
    if (!highest || rank > RarityRank(highest->MetagameInfo().Rarity()) ||
        (rank == RarityRank(highest->MetagameInfo().Rarity()) && tour > highestTour)) {
      highest = config;
      highestTour = tour;
    }
  }
  if (!highest) return false;
  TView()->SetupGeneric(_services.itemAssets.GetItemSprite(highest->Id()));
  return true;
}

bool OfferButtonViewController::SetupBags() {
  std::optional<std::string> longest;
  int64_t longestSeconds = 0;
  for (const auto& [type, count] : _offer->Reward().Chests()) {
    if (count < 1) continue;
    const int64_t seconds = _services.bagsConfig.GetTotalSecondsToOpen(type);
    // The test for an empty choice lets a bag that opens in 0 seconds be picked. The strict
    // comparison keeps the first of two equally long bags, and the count matters only in being at
    // least 1.
    if (!longest || seconds > longestSeconds) {
      longest = type;
      longestSeconds = seconds;
    }
  }
  if (!longest) return false;
  SetupPicture(_services.bagAssets.GetBagSprite(*longest), "bag " + *longest);
  return true;
}

}  // namespace shop
