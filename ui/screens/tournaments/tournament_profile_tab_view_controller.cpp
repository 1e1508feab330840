/*
 * Fetches the viewed player's profile once, fills the tab's view from it and reacts to taps on the
 * team. Present starts the request; OnProfile stores the profile and a level-capped deck in two
 * optionals, which the fill steps and tap handlers check, so those do nothing until an answer has
 * arrived. Taps build popups through the screen factory and hand them to PresentOverHub, and a
 * purchase runs from the string popup's callback into BuyPack. Callbacks into the tab hold a weak
 * `_alive` token and test it first. SetupTabItemView has to supply the player id before Present.
 */
#include "ui/screens/tournaments/tournament_profile_tab_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "services/localization_format.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/team/profile_deck_copy.h"
#include "ui/screens/team/string_packs.h"

namespace tournaments {

namespace {

using gameplay_data::ItemType;
using StringPopup = economy::ConsumableInfoViewController;

// "N0", or "-" for nothing.
std::string CoinsText(int64_t coins) { return coins == 0 ? "-" : services::FormatLocalizedText("{0:N0}", {coins}); }

// The lock keeps the popup alive across both calls, even if dismissing it drops the last other
// owner. A popup that is already gone is skipped.
template <typename Popup>
void DismissAndDestroy(const std::weak_ptr<Popup>& popup) {
  if (std::shared_ptr<Popup> live = popup.lock()) {
    live->DismissViewController();
    live->Destroy();
  }
}

}  // namespace

TournamentProfileTabViewController::TournamentProfileTabViewController(engine::World& world,
                                                                       const std::string& viewTemplate,
                                                                       TournamentProfileTabServices services,
                                                                       int32_t capLevel,
                                                                       shared::IWalletViewController* wallet)
    : main_hub::TabBarItemViewController<TournamentProfileTabView>(world, viewTemplate),
      _services(std::move(services)),
      _capLevel(capLevel),
      _walletVc(wallet) {
  // Reads the texts from the member, because the `services` parameter has been moved from by now.
  if (TournamentProfileTabView* view = TView()) view->SetupLabels(_services.texts);
}

// The view's callbacks capture a raw `this`, so they are cleared here while the tab is still
// whole. Copies held elsewhere are stopped by `_alive`, which expires when the members are
// destroyed after this body.
TournamentProfileTabViewController::~TournamentProfileTabViewController() {
  if (TournamentProfileTabView* view = TView()) view->SetupCallbacks(nullptr, nullptr);
}

std::string TournamentProfileTabViewController::GetName() {
  return _services.texts.GetLocalizedString("profile_label", {});
}

// Relies on shared_from_this, so the tab must already be owned by a shared_ptr; it cannot be
// called from the constructor.
void TournamentProfileTabViewController::Present() {
  if (_loaded) return;
  if (TournamentProfileTabView* view = TView()) view->ShowLoading(true);
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  const std::weak_ptr<bool> alive = _alive;
  // Turns the weak references into an owning pointer for the length of one answer, so the tab
  // cannot be destroyed halfway through OnProfile. It gives null once the tab is gone.
  auto tabOf = [weak, alive]() -> std::shared_ptr<TournamentProfileTabViewController> {
    if (alive.expired()) return nullptr;
    return std::static_pointer_cast<TournamentProfileTabViewController>(weak.lock());
  };
  // Set before the request because the answer may arrive inside the call below. The flag means
  // "asked", not "answered", so showing the tab again while a request is pending does not send a
  // second one.
  _loaded = true;
  _services.profileClient->GetPlayerProfile(
      _playerId,
      [tabOf](const metagame::PlayerProfile& profile) {
        if (auto tab = tabOf()) tab->OnProfile(profile);
      },
      [tabOf, &wireframe = _services.wireframe, &texts = _services.texts](const std::string& /*code*/) {
        // The wireframe and texts are captured as references to the services themselves, not to
        // the tab's members. The tab is only tested for being alive, so no toast appears for a tab
        // that has closed.
        if (!tabOf()) return;
        wireframe.ShowMessage(texts.GetLocalizedString(kFetchErrorKey, {}), nullptr);
      });
}

void TournamentProfileTabViewController::OnProfile(const metagame::PlayerProfile& profile) {
  try {
    // Capping comes first because it can throw. On a throw neither optional has been assigned, so
    // the fill steps and tap handlers stay inactive. With a cap of 9, a level 12 card is kept at 9
    // and a level 5 card stays at 5.
    _playerDeck = profile.ActiveDeck().Cap(_capLevel);
  } catch (const std::out_of_range& error) {
    // A team the catalogue cannot show: handled as a failed answer.
    core::Logger::LogWarning("The tournament profile of {PlayerId} holds an unknown item: {Error}", _playerId,
                             error.what());
    _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kFetchErrorKey, {}), nullptr);
    return;
  }
  _playerProfile = profile;
  // Compares the viewed id with the cached local one; the view uses the result to decide whether
  // the copy button is offered.
  const bool isLocalPlayer = _playerId == _services.playerCache.PlayerId();
  TournamentProfileTabView* view = TView();
  if (!view) return;
  const std::weak_ptr<bool> alive = _alive;
  // Bound only now that the deck is stored, so a tap has a team to act on. Each callback tests
  // `alive` before using the raw `this`.
  view->SetupCallbacks(
      [this, alive](int32_t deckIndex) {
        if (!alive.expired()) CopyDeck(deckIndex);
      },
      [this, alive](ItemType type) {
        if (!alive.expired()) DeckItemSelected(type);
      });
  view->Setup(isLocalPlayer);
  view->ShowLoading(false);
  // These three steps read `_playerProfile` and `_playerDeck`, so they must follow the assignments
  // above. The enter transition comes last and therefore starts on filled content.
  SetupProfile();
  SetupStats();
  SetupTeam();
  view->TransitionEnter(nullptr);
}

void TournamentProfileTabViewController::SetupProfile() {
  TournamentProfileTabView* view = TView();
  if (!view || !_playerProfile) return;
  const metagame::PlayerProfile& profile = *_playerProfile;
  std::string league;
  std::optional<engine::Sprite> sprite;
  // A player without a league leaves the name empty and the sprite unset; both are still passed
  // on, so the view receives the same call either way.
  if (const auto& info = profile.League()) {
    league = _services.texts.GetLocalizedString(info->NameKey(), {});
    sprite = _services.viewAssetsFactory.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(info->Type()));
  }
  view->SetupProfile(league, CoinsText(profile.SoftCurrency()), CoinsText(static_cast<int64_t>(profile.TotalEarned())),
                     sprite);
}

void TournamentProfileTabViewController::SetupStats() {
  TournamentProfileTabView* view = TView();
  if (!view || !_playerProfile) return;
  const metagame::PlayerProfile& profile = *_playerProfile;
  using Stat = metagame::PlayerStatType;
  view->SetupStat(Stat::TotalGames, profile.TotalMatches());
  view->SetupStat(Stat::GamesWon, profile.Wins());
  // The ratio is a fraction and is scaled to a percentage before formatting: 0.5 becomes 50. The
  // other figures go to the view as plain numbers.
  view->SetupStat(Stat::WinRatio, services::FormatLocalizedText("{0:00.0}", {profile.WinRatio() * 100.0f}));
  view->SetupStat(Stat::MaxTrophies, profile.MaxTrophies());
  view->SetupStat(Stat::WinStreak, profile.WinStreak());
  view->SetupStat(Stat::MaxWinStreak, profile.MaxWinStreak());
}

void TournamentProfileTabViewController::SetupTeam() {
  TournamentProfileTabView* view = TView();
  if (!view || !_playerDeck) return;
  // The deck passed here is the capped one, so the cells show tournament levels. The consumables
  // switch is read from the remote config at this moment and is not followed afterwards.
  view->SetupDeckCells(*_playerDeck, _services.itemConfigCollection, _services.itemAssetsFactory,
                       _services.attributeFactory, _services.configuration.RemoteConfig()->EnableConsumables());
}

void TournamentProfileTabViewController::CopyDeck(int32_t deckIndex) {
  if (!_playerDeck) return;
  // The result is the id of the first item the local inventory lacks, or empty when the copy was
  // made. The capped levels do not matter here, since only item ids are copied.
  const std::optional<std::string> missing = team::CopyProfileDeck(
      {_services.inventory, *_services.playerClient, _services.analytics}, *_playerDeck, _playerId, deckIndex);
  if (missing) {
    _services.wireframe.ShowMessage(
        _services.texts.GetLocalizedString(kCopyErrorKey, {_services.itemAssetsFactory.GetItemName(*missing)}),
        nullptr);
    return;
  }
  if (TournamentProfileTabView* view = TView()) {
    // `deckIndex` counts from 0 while the text counts from 1, so a copy into index 0 is announced
    // as deck 1.
    view->ShowPasteTooltip(_services.texts.GetLocalizedString(kCopiedKey, {deckIndex + 1}));
  }
}

void TournamentProfileTabViewController::DeckItemSelected(ItemType itemType) {
  if (itemType == ItemType::String) {
    ShowStringInfo();
  } else {
    ShowCardInfo(itemType);
  }
}

void TournamentProfileTabViewController::PresentOverHub(const framework::ViewControllerPtr& popup) {
  // Without a parent the tab presents the popup itself, so it also works outside a hub.
  std::shared_ptr<framework::ViewController> hub = ParentViewController();
  framework::ViewController& over = hub ? *hub : static_cast<framework::ViewController&>(*this);
  // One popup at a time over the hub.
  if (over.Presenting()) {
    // The popup was already built by the caller, so it is destroyed rather than queued. A second
    // tap while one popup is open therefore leaves the first in place.
    popup->Destroy();
    return;
  }
  over.PresentViewController(popup);
}

// Each lookup can come back empty (no deck yet, an empty slot, an id without a config, no popup
// from the factory), and any of these ends the call with nothing shown.
void TournamentProfileTabViewController::ShowCardInfo(ItemType itemType) {
  if (!_playerDeck) return;
  const gameplay_data::PlayerItemInfoPtr item = _playerDeck->TryGetItemInfo(itemType);
  if (!item || !item->ItemId()) return;
  const std::string id = *item->ItemId();
  const gameplay_data::ItemConfigPtr config = _services.itemConfigCollection.GetItemConfig(id);
  if (!config) return;
  std::shared_ptr<team::UpgradeCardViewController> popup =
      itemType == ItemType::Character ? _services.vcFactory.CreateUpgradeCharacterViewController(nullptr)
                                      : _services.vcFactory.CreateUpgradeCardViewController(nullptr);
  if (!popup) return;
  // The level comes from the capped deck, so the attributes and the displayed level match how the
  // card plays in this tournament.
  const std::vector<assets::ItemAttributeData> current =
      _services.attributeFactory.GetItemRelevantAttributes(*config, item->Level());
  popup->SetupInfoOnlyCard(_services.itemAssetsFactory.GetItemName(id), _services.itemAssetsFactory.GetItemSprite(id),
                           config->MetagameInfo().Rarity(), config->GetDisplayLevel(item->Level()),
                           config->GetDisplayMaxLevel(), current);
  // The same list fills the first two places, so they show no difference between them. The last
  // list uses the config's own maximum level, which `_capLevel` does not lower.
  popup->SetupAttributes(current, current,
                         _services.attributeFactory.GetItemRelevantAttributes(*config, config->GetMaxLevel()));
  // The popup stores this callback, so capturing the shared pointer would make the popup own
  // itself and never be freed.
  const std::weak_ptr<team::UpgradeCardViewController> weakPopup = popup;
  popup->SetCallbacks([weakPopup] { DismissAndDestroy(weakPopup); });
  PresentOverHub(popup);
}

void TournamentProfileTabViewController::ShowStringInfo() {
  if (!_playerDeck) return;
  const gameplay_data::PlayerItemInfoPtr item = _playerDeck->TryGetItemInfo(ItemType::String);
  if (!item || !item->ItemId()) return;
  const std::string id = *item->ItemId();
  const gameplay_data::ItemConfigPtr config = _services.itemConfigCollection.GetItemConfig(id);
  if (!config) return;
  // True when another player's profile is viewed; it is passed to whichever of the two popup kinds
  // is built.
  const bool showMyStrings = _playerId != _services.playerCache.PlayerId();
  const bool rookie = id == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  std::shared_ptr<StringPopup> popup =
      rookie ? _services.vcFactory.CreateRookieConsumableInfoViewController(_walletVc, showMyStrings)
             : _services.vcFactory.CreateConsumableInfoViewController(_walletVc, showMyStrings);
  if (!popup) return;
  // Ownership is asked first and an item not held counts as 0 copies. This, like `equipped` below,
  // describes the local player, not the one being viewed.
  const int32_t owned = _services.inventory.HasItem(id) ? _services.inventory.GetCopiesOwned(id) : 0;
  const bool hasCard = owned > 0;
  const gameplay_data::PlayerItemInfoPtr ownString = _services.inventory.ActiveString();
  // The local player may have no active string, so the pointer is tested before its id is
  // compared.
  const bool equipped = ownString && ownString->ItemId() == id;
  const std::weak_ptr<StringPopup> weakPopup = popup;
  const std::weak_ptr<bool> alive = _alive;
  // The purchase callback holds the popup weakly for the same reason as the close callback, and
  // tests `alive` because it calls into the tab.
  popup->SetupConsumable(
      _services.itemAssetsFactory.GetItemName(id), "", owned, id, _services.itemAssetsFactory, _services.inventory,
      GetConsumablesInfo(id),
      [this, alive, weakPopup, hasCard](const economy::ShopConsumableInfo& cell) {
        if (!alive.expired()) BuyPack(cell, weakPopup, hasCard);
      },
      false, equipped, !config->IsConsumable());
  popup->SetupAttributes(_services.attributeFactory.GetConsumableRelevantAttributes(*config));
  popup->SetCallbacks([weakPopup] { DismissAndDestroy(weakPopup); }, nullptr);
  PresentOverHub(popup);
}

void TournamentProfileTabViewController::BuyPack(const economy::ShopConsumableInfo& cell,
                                                 const std::weak_ptr<StringPopup>& popup, bool hasCard) {
  shared::PurchaseBroker broker(_services.playerCache, _services.shopCache);
  // Exactly what happens depends on the gem balance: the first callback buys, the second gets the
  // shortfall. Both capture this function's arguments by reference, so they are valid only until
  // it returns.
  broker.ShopPurchaseWithHardCurrency(
      cell.cellPrice,
      [&] {
        _services.shopClient->BuyConsumableWithId(
            cell.packId,
            [&analytics = _services.analytics, cell, hasCard] {
              // Runs when the purchase is answered, possibly after BuyPack has returned, so `cell`
              // is copied and analytics is reached without going through the tab.
              analytics.BuyConsumable(cell.cellId, cell.cellQuantity, cell.cellPrice, kLocation, !hasCard);
              // Spending is logged as a negative change: a pack costing 50 gems gives -50, under
              // the name "ConsumablePackOnTournamentPlayerProfile".
              analytics.GemsVariation(-cell.cellPrice, std::string(kGemsVariationPrefix) + kLocation);
            },
            nullptr);
        const gameplay_data::ItemConfigPtr config = _services.itemConfigCollection.GetItemConfig(cell.cellId);
        // The popup may have been closed by now, in which case only its refresh is skipped. An id
        // without a config is reported to it as not being a string.
        if (std::shared_ptr<StringPopup> live = popup.lock()) {
          live->UpdateInformation(cell.cellQuantity, _services.inventory.GetCopiesOwned(cell.cellId),
                                  config && config->IsString());
        }
      },
      [&](int32_t missingGems) {
        _services.analytics.CancelBuyConsumable(cell.cellId, cell.cellPrice, kNotEnoughGems, kLocation);
        if (std::shared_ptr<StringPopup> live = popup.lock()) {
          // The cancelled purchase is logged even if the popup is gone, but the promotion needs
          // the live popup as its parent.
          DisplayGemsPromotionPopup(*live, live->GetCurrencyAnimator(), missingGems, kLocation);
        }
      });
}

std::vector<economy::ShopConsumableInfo> TournamentProfileTabViewController::GetConsumablesInfo(
    const std::string& itemId) const {
  return team::StringPacksOf(_services.shopCache, _services.itemAssetsFactory, itemId);
}

// Presents over the given parent instead of through PresentOverHub, because the hub is already
// presenting the string popup and would turn this one away.
void TournamentProfileTabViewController::DisplayGemsPromotionPopup(framework::ViewController& parent,
                                                                   main_hub::ICurrencyAnimator* /*currencyAnimator*/,
                                                                   int32_t missingGems, const std::string& location) {
  std::shared_ptr<main_hub::IGemsPromotionViewController> gems =
      _services.vcFactory.CreateGemsPromotionViewController(_walletVc);
  if (!gems || parent.Presenting()) return;
  gems->SetupView(missingGems, location);
  const std::weak_ptr<main_hub::IGemsPromotionViewController> weakGems = gems;
  gems->SetupCallbacks([weakGems] { DismissAndDestroy(weakGems); }, nullptr);
  parent.PresentViewController(gems);
}

}  // namespace tournaments
