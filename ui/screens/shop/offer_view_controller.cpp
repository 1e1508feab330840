/*
 * Connects one offer to its view. Setup runs once during construction: it creates the contents,
 * registers contents and view for the art, writes the texts, price and reward, subscribes to the
 * view's events and makes a first HandleUpdate pass. After that the view's Updated event drives
 * HandleUpdate until the offer expires or sells out, an end that is reported only once Present has
 * run. Dismiss and the destructor share one unregister function, which runs at most once.
 */
#include "ui/screens/shop/offer_view_controller.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/shared/ui_extensions.h"

namespace shop {

// Runs Setup inside this class's own constructor, where virtual calls reach the versions here and
// not a derived class's; hence the deferring overload below.
OfferViewController::OfferViewController(engine::World& world, const std::string& viewTemplate,
                                         const metagame::IOffer& offer, OfferViewServices services,
                                         shared::CustomizationPromisePtr<assets::OfferAssets> customization,
                                         bool smallLayout)
    : OfferViewController(world, viewTemplate, offer, services, std::move(customization), smallLayout, DeferSetup{}) {
  Setup();
}

OfferViewController::OfferViewController(engine::World& world, const std::string& viewTemplate,
                                         const metagame::IOffer& offer, OfferViewServices services,
                                         shared::CustomizationPromisePtr<assets::OfferAssets> customization,
                                         bool smallLayout, DeferSetup)
    : ViewControllerImplementation(world, viewTemplate),
      _offer(offer),
      _services(services),
      _smallLayout(smallLayout),
      _customization(std::move(customization)) {
  // Checks the member, since the parameter has been moved from by now.
  assert(_customization);
}

OfferViewController::~OfferViewController() {
  if (_unregisterCustomization) _unregisterCustomization();
}

// The order matters: texts are set before Value and RemainingTime localize, the contents are
// stored before SetupReward uses them, and they enter the view before Title asks for their layout.
void OfferViewController::Setup() {
  OfferView& view = *TView();
  view.SetTexts(_services.texts);
  OfferContentsView* contents = _smallLayout ? _services.contentsFactory.CreateSmallContentsView(_offer)
                                             : _services.contentsFactory.CreateBigContentsView(_offer);
  _contents = contents;
  // The art reaches the contents and the view only while they exist.
  const engine::Weak<OfferContentsView> weakContents(contents);
  const engine::Weak<OfferView> weakView(&view);
  const auto unregisterContents = assets::AssetPromiseExtensionMethods::ApplyToCallback<OfferCustomization>(
      _customization, [weakContents](const OfferCustomization& assets) {
        if (OfferContentsView* live = weakContents.Get()) live->SetCustomization(assets);
      });
  view.SetContentView(*contents);
  view.Title(_offer.Title());
  // Registered after Title because art already at hand is applied during this call, and its hiding
  // of title parts has to come last.
  const auto unregisterView = assets::AssetPromiseExtensionMethods::ApplyToCallback<OfferCustomization>(
      _customization, [weakView](const OfferCustomization& assets) {
        if (OfferView* live = weakView.Get()) live->SetCustomization(assets);
      });
  _unregisterCustomization = [unregisterContents, unregisterView] {
    unregisterContents();
    unregisterView();
  };
  // An offer without its own description gets one composed from its reward, in the form that suits
  // the layout.
  if (metagame::OfferExtensions::HasDescription(_offer)) {
    view.Description(_offer.Description());
  } else {
    view.Description(_smallLayout ? OfferUtils::FormatSmallPrizeDescription(_offer.Reward(), DescriptionSources())
                                  : OfferUtils::FormatBigPrizeDescription(_offer.Reward(), DescriptionSources()));
  }
  view.Value(_offer.Value());
  view.Footnote(_offer.Footnote());
  SetupBuyInfo();
  SetupReward();
  // The controller may outlive its view's events, never the other way round.
  _subscriptions.push_back(view.Clicked.Subscribe([this] { Clicked.Raise(); }));
  _subscriptions.push_back(view.Updated.Subscribe([this] { HandleUpdate(); }));
  _subscriptions.push_back(view.Closed.Subscribe([this] { Closed.Raise(); }));
  _subscriptions.push_back(view.InfoClicked.Subscribe([this] { HandleOfferInfoClicked(); }));
  _subscriptions.push_back(contents->InfoClicked.Subscribe([this](const std::string& key) { HandleInfoClicked(key); }));
  // Fills the countdown and counters before the first frame. With _presented still false it can't
  // raise Expired or SoldOut, which no caller could have subscribed to yet.
  HandleUpdate();
}

OfferDescriptionSources OfferViewController::DescriptionSources() const {
  return {_services.texts,       _services.itemAssets,  _services.bagAssets,
          _services.skinsConfig, _services.toursConfig, _services.shopCache};
}

void OfferViewController::Present() {
  OfferView* view = TView();
  if (!view) return;
  _presented = true;
  // With no delay both effects start together, and nothing waits for them: Presented may be raised
  // while they still run.
  view->TransitionEnter(0.0, nullptr);
  SetupBuyInfo();
  Presented.Raise();
}

void OfferViewController::Dismiss() {
  // The exchange empties the member before the call, so a second Dismiss or the destructor finds
  // nothing to run.
  if (_unregisterCustomization) std::exchange(_unregisterCustomization, nullptr)();
}

void OfferViewController::SetupBuyInfo() {
  OfferView* view = TView();
  if (!view) return;
  const metagame::BuyInfo& price = _offer.BuyInfo();
  view->CurrencyCost(price.Currency());
  view->HardCurrencyCost(price.HardCurrency());
  view->SoftCurrencyCost(price.SoftCurrency());
}

void OfferViewController::SetupReward() {
  const metagame::PackReward& reward = _offer.Reward();
  OfferContentsView& contents = Contents();
  metagame::IMetagameLocalization& texts = _services.texts;
  if (reward.HasSoftCurrency()) {
    // The picture is borrowed from the shop pack closest in amount. If there is no such pack, the
    // reward is still added, just without a sprite.
    const std::optional<std::string> pack = _services.shopCache.GetCoinsPackIdClosestTo(reward.SoftCurrency());
    contents.AddSoftReward(pack ? _services.shopCoinsAssets.GetCellSprite(*pack) : std::nullopt, reward.SoftCurrency());
  }
  if (reward.HasHardCurrency()) {
    const std::optional<std::string> pack = _services.shopCache.GetGemsPackIdClosestTo(reward.HardCurrency());
    contents.AddHardReward(pack ? _services.shopGemsAssets.GetCellSprite(*pack) : std::nullopt, reward.HardCurrency());
  }
  bool showAmount = false;
  // One type with more than one bag turns amounts on for all types: counts of 1 and 3 pass true
  // for both, counts of 1 and 1 pass false.
  for (const auto& [type, count] : reward.Chests()) showAmount = showAmount || count > 1;
  const std::string tourText =
      OfferUtils::FormatBagsTourDescription(texts, _services.toursConfig, reward.ChestsTourId());
  for (const std::string& type : OfferUtils::OrderByPrice(reward.OrderedChests(), _services.shopCache)) {
    // The lookup relies on each ordered type being a key of Chests(). A count below 1 is then
    // skipped without a warning.
    const int32_t count = reward.Chests().at(type);
    if (count < 1) continue;
    const assets::BagAssetsPtr bag = _services.bagAssets.GetBagAssetsByType(type);
    if (!bag) {
      core::Logger::LogWarning("Offer {Offer}: bag {Type} has no bag art", _offer.Id(), type);
      continue;
    }
    // The description is formatted for a single bag because the real count is passed as its own
    // argument.
    contents.AddBagReward(OfferUtils::FormatBagPrizeDescription(texts, _services.bagAssets, type, 1), bag->bagSprite,
                          tourText, count, showAmount);
  }
  for (const auto& [itemId, count] : reward.Items()) {
    if (count < 1) continue;
    if (!_services.itemsConfig.HasItem(itemId)) {
      core::Logger::LogWarning("Offer {Offer}: item {Item} is not in the items config", _offer.Id(), itemId);
      continue;
    }
    const gameplay_data::ItemConfigPtr config = _services.itemsConfig.GetItemConfig(itemId);
    const std::string name = _services.itemAssets.GetItemName(itemId);
    // Consumables go through the virtual AddRacketReward, which a double row turns into a card;
    // other items become cards directly.
    if (config->IsConsumable()) {
      AddRacketReward(itemId, count, name, _services.itemAssets.GetItemSprite(itemId), *config);
    } else {
      AddCard(itemId, count, name, _services.itemAssets.GetItemSprite(itemId), *config);
    }
  }
  for (const std::string& skinId : reward.Skins()) {
    if (!_services.skinsConfig.HasSkin(skinId)) {
      core::Logger::LogWarning("Offer {Offer}: skin {Skin} is not in the skins config", _offer.Id(), skinId);
      continue;
    }
    const metagame::SkinConfigPtr skin = _services.skinsConfig.GetSkinConfig(skinId);
    const std::string displayName = texts.GetLocalizedString(
        skin->SkinLocalizationKey(), {_services.itemAssets.GetItemName(skin->EquippableItemId())});
    contents.AddSkinReward(skin->EquippableItemId(), skinId, displayName, _services.itemAssets);
  }
  SetupInfoButton();
}

void OfferViewController::AddRacketReward(const std::string& itemId, int32_t count, const std::string& name,
                                          assets::SpritePromisePtr picture, const gameplay_data::ItemConfig&) {
  assets::IItemAssetsFactory& items = _services.itemAssets;
  // The mesh is requested through a callback, not here. The item id is copied into it, while the
  // factory is captured by reference and has to outlive the callback.
  Contents().AddConsumableReward([&items, itemId] { return items.GetDefaultRacketMeshWithString(itemId); }, itemId,
                                 name, std::move(picture), count);
}

void OfferViewController::AddCard(const std::string& itemId, int32_t count, const std::string& name,
                                  assets::SpritePromisePtr picture, const gameplay_data::ItemConfig& config) {
  Contents().AddCardReward(itemId, name, std::move(picture),
                           shared::UIExtensions::GetUiGradient(config.MetagameInfo().Rarity()), count);
}

std::optional<std::string> OfferViewController::FirstString() const {
  for (const auto& [itemId, count] : _offer.Reward().Items()) {
    if (_services.itemsConfig.HasItem(itemId) && _services.itemsConfig.GetItemConfig(itemId)->IsString()) {
      return itemId;
    }
  }
  return std::nullopt;
}

void OfferViewController::SetupInfoButton() {
  OfferView& view = *TView();
  // Skins win over strings, the same precedence that HandleOfferInfoClicked follows when the
  // button is pressed. With neither, the empty text hides the info view.
  if (_offer.Reward().HasSkins()) {
    view.InfoDetails(_services.texts.GetLocalizedString("label_skin_details", {}));
    view.InfoType(OfferView::InfoButtonType::Skin);
  } else if (FirstString()) {
    view.InfoDetails(_services.texts.GetLocalizedString("label_string_details", {}));
    view.InfoType(OfferView::InfoButtonType::String);
  } else {
    view.InfoDetails("");
    view.InfoType(OfferView::InfoButtonType::None);
  }
}

void OfferViewController::HandleUpdate() {
  OfferView* view = TView();
  if (!view || !view->Updating()) return;
  const int32_t remaining = metagame::OfferExtensions::RemainingPurchases(_offer);
  const bool soldOut = metagame::OfferExtensions::SoldOut(_offer);
  const bool expired = metagame::OfferExtensions::Expired(_offer);
  view->RemainingTime(_offer.RemainingTime());
  view->PurchasesLeft(remaining, _offer.PurchaseLimit());
  // A footnote of the offer's own was written in Setup and is kept. Otherwise a one-time offer
  // gets a fixed message and others the remaining count, rewritten on each pass.
  if (!metagame::OfferExtensions::HasFootnote(_offer)) {
    view->Footnote(
        metagame::OfferExtensions::OneTime(_offer)
            ? _services.texts.GetLocalizedString("arena_pack_limited_offer_message", {})
            : _services.texts.GetLocalizedString("segmented_offers_purchases_left_alternative", {remaining}));
  }
  view->SoldOut(soldOut);
  // Before Present nobody listens yet: the end is raised on the first frame after it.
  if (!_presented || (!expired && !soldOut)) return;
  // Stopping first makes the end a single report: later frames raise no Updated, and the guard at
  // the top returns. The counters and sold-out mark are already written, so the view keeps its
  // final state. When both conditions hold, SoldOut is not raised at all.
  view->SetUpdating(false);
  if (expired) {
    Expired.Raise();
  } else {
    SoldOut.Raise();
  }
}

void OfferViewController::HandleOfferInfoClicked() {
  if (const std::optional<std::string> skin = _offer.Reward().SkinReward()) {
    OpenedSkinDetails.Raise(*skin);
  } else if (const std::optional<std::string> string = FirstString()) {
    OpenedStringDetails.Raise(*string);
  }
}

// The key is tried as a skin id first, then as an item id. One that is neither a known skin nor a
// string item is ignored.
void OfferViewController::HandleInfoClicked(const std::string& key) {
  if (_services.skinsConfig.HasSkin(key)) {
    OpenedSkinDetails.Raise(key);
  } else if (_services.itemsConfig.HasItem(key) && _services.itemsConfig.GetItemConfig(key)->IsString()) {
    OpenedStringDetails.Raise(key);
  }
}

// ---- DoubleOfferViewController ----

DoubleOfferViewController::DoubleOfferViewController(engine::World& world, const std::string& viewTemplate,
                                                     const metagame::IOffer& offer, OfferViewServices services,
                                                     shared::CustomizationPromisePtr<assets::OfferAssets> customization,
                                                     Side side)
    : OfferViewController(world, viewTemplate, offer, services, std::move(customization), true, DeferSetup{}) {
  // By now virtual calls reach this class's AddRacketReward, so consumables are added as cards.
  // Run from the base constructor, Setup would add rackets.
  Setup();
  SetDirection(side);
}

void DoubleOfferViewController::SetDirection(Side side) {
  // If the template's view is not a DoubleOfferView, the cast yields null and nothing moves.
  if (auto* view = dynamic_cast<DoubleOfferView*>(TView())) view->SetBgAlignment(side);
}

}  // namespace shop
