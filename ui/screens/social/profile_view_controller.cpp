/*
 * Fetches one player's profile, hands it to ProfileView as text and sprites, and answers the
 * view's presses with popups, deck copies and purchases. Present sends the request, and OnProfile
 * stores the answer, wires the callbacks, fills the view and, for the player's own profile, starts
 * observing the caches. The methods that draw or open details from _profile return early while it
 * is empty. Callbacks that may run later test the _alive token or a weak pointer before they touch
 * the controller, view or popup. Dismiss and the destructor withdraw the observers and cancel
 * picture requests.
 */
#include "ui/screens/social/profile_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/clipboard.h"
#include "services/localization_format.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/team/profile_deck_copy.h"
#include "ui/screens/team/string_packs.h"

namespace social {

namespace {

using gameplay_data::ItemType;
using StringPopup = economy::ConsumableInfoViewController;

// "N0", or "-" for nothing.
std::string AmountText(int64_t amount) { return amount == 0 ? "-" : services::FormatLocalizedText("{0:N0}", {amount}); }

template <typename Popup>
std::function<void()> DismissAndDestroy(const std::shared_ptr<Popup>& popup) {
  // The callback is handed to the popup it closes, so a shared pointer here could make the popup
  // keep itself alive.
  return [weak = std::weak_ptr<Popup>(popup)] {
    // The local shared pointer holds the popup through both calls, even if dismissing it releases
    // the presenter's reference.
    if (std::shared_ptr<Popup> live = weak.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  };
}

}  // namespace

ProfileViewController::ProfileViewController(engine::World& world, const std::string& viewTemplate,
                                             ProfileServices services, std::string playerId)
    : main_hub::TabBarItemViewController<ProfileView>(world, viewTemplate),
      _services(std::move(services)),
      _playerId(std::move(playerId)) {}

ProfileViewController::~ProfileViewController() {
  RemoveObservers();
  _requestCanceler.CancelRequests();
  // These callbacks carry a raw pointer to the controller, so they are replaced with empty ones in
  // case the view outlasts it.
  if (ProfileView* view = TView()) view->SetupCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr);
}

std::string ProfileViewController::GetName() { return _services.texts.GetLocalizedString("profile_label", {}); }

std::optional<engine::Sprite> ProfileViewController::GetIcon() {
  const ProfileView* view = TView();
  return view ? view->GetIcon() : std::nullopt;
}

std::string ProfileViewController::ShortPlayerId(const std::string& playerId) {
  // Keeps what precedes the first hyphen: "1a2b-3c4d" gives "1a2b". Without a hyphen, find returns
  // npos and the whole id is kept.
  return playerId.substr(0, playerId.find('-'));
}

std::string ProfileViewController::WinRatioText(float winRatio) {
  // The ratio is a fraction, shown as a percentage with one decimal: 0.456 becomes 45.6. Exactly 1
  // is handled apart so that it reads 100 rather than 100.0.
  if (winRatio == 1.0f) return "100";
  return services::FormatLocalizedText("{0:00.0}", {winRatio * 100.0f});
}

void ProfileViewController::Present() {
  // Presenting the tab again returns here and keeps what is drawn. The flag is set before the
  // request goes out, so a second call during the wait does not send another.
  if (_loaded) return;
  if (ProfileView* view = TView()) view->ShowLoading(true);
  _loaded = true;
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  const std::weak_ptr<bool> alive = _alive;
  // Finds the tab again when the answer arrives. The shared pointer it returns keeps the tab alive
  // while the handler runs, and null means the answer is dropped.
  auto tabOf = [weak, alive]() -> std::shared_ptr<ProfileViewController> {
    if (alive.expired()) return nullptr;
    return std::static_pointer_cast<ProfileViewController>(weak.lock());
  };
  _services.profileClient->GetPlayerProfile(
      _playerId,
      [tabOf](const metagame::PlayerProfile& profile) {
        if (auto tab = tabOf()) tab->OnProfile(profile);
      },
      [tabOf](const std::string& /*code*/) {
        if (auto tab = tabOf()) tab->ShowFetchError();
      });
}

void ProfileViewController::ShowFetchError() {
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kFetchErrorKey, {}), nullptr);
}

void ProfileViewController::OnProfile(const metagame::PlayerProfile& profile) {
  ProfileView* view = TView();
  if (!view) return;
  const bool own = Own();
  // Must be stored before the calls below: SetupProfile, SetupStats and AskPicture return without
  // doing anything while _profile is empty, and the deck is read straight from it.
  _profile = profile;
  const std::weak_ptr<bool> alive = _alive;
  // Wraps a member function so that the token is tested before the raw pointer is used. Forwarding
  // whatever arguments come lets one helper serve handlers that take nothing, a deck index or an
  // item type.
  auto guarded = [this, alive](auto call) {
    return [this, alive, call](auto&&... args) {
      if (!alive.expired()) (this->*call)(std::forward<decltype(args)>(args)...);
    };
  };
  view->SetupCallbacks(guarded(&ProfileViewController::ChangeName), guarded(&ProfileViewController::CopyDeck),
                       guarded(&ProfileViewController::DeckItemSelected),
                       guarded(&ProfileViewController::ViewTeamStats), guarded(&ProfileViewController::CopyPlayerID));
  view->Setup(own, _services.tutorialCache.HasChangedTutorialName());
  view->ShowLoading(false);
  SetupProfile();
  SetupStats();
  view->SetupDeckCells(_profile->ActiveDeck(), _services.itemConfigs, _services.itemAssets, _services.attributeFactory,
                       _services.configuration.RemoteConfig()->EnableConsumables());
  SetupCopyTooltip();
  const engine::Weak<ProfileView> weakView(view);
  // The picture may arrive long after the rest or within this very call, so the view is reached
  // through a weak pointer and filled separately.
  AskPicture([weakView](const engine::Sprite& sprite) {
    if (ProfileView* live = weakView.Get()) live->SetupPicture(sprite);
  });
  // Only the player's own profile is mirrored in the local caches; another player's stays as
  // fetched. The observers are kept in members because RemoveObservers needs the same objects to
  // unregister them.
  if (own) {
    _playerObserver =
        core::MakeCacheObserver<metagame::IPlayerCacheReadonly>([this, alive](const metagame::IPlayerCacheReadonly&) {
          if (!alive.expired()) UpdateProfile();
        });
    _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
        [this, alive](const metagame::IInventoryCacheReadonly&) {
          if (!alive.expired()) SetupCopyTooltip();
        });
    _services.playerCache.AddCacheObserverCallback(_playerObserver, false);
    _services.inventory.AddCacheObserverCallback(_inventoryObserver, false);
  }
  // Played last, when the content is already in place.
  view->TransitionEnter();
}

void ProfileViewController::AskPicture(const std::function<void(const engine::Sprite&)>& callback) {
  ProfileView* view = TView();
  if (!view || !_profile) return;
  // The view's object is passed along even when the picture is meant for the team stats popup; the
  // callback decides where the sprite goes.
  const int32_t request =
      _services.pictureClient->GetPicture(_profile->ProviderUserPicURL(), &view->GetGameObject(), callback, 0);
  // 0: answered inside the call, nothing to cancel.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_services.pictureClient);
      cancelable && request != 0) {
    _requestCanceler.Add(cancelable, request);
  }
}

void ProfileViewController::SetupProfile() {
  ProfileView* view = TView();
  if (!view || !_profile) return;
  const metagame::PlayerProfile& profile = *_profile;
  std::string league;
  std::optional<engine::Sprite> sprite;
  // Without a league, both the name and the sprite stay empty.
  if (const auto& info = profile.League()) {
    league = _services.texts.GetLocalizedString(info->NameKey(), {});
    sprite = _services.viewAssets.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(info->Type()));
  }
  // The id is given only for the player's own profile; the empty text makes the view hide the id
  // panel for others.
  const std::string shortId =
      Own() ? _services.texts.GetLocalizedString(kPlayerIdKey, {ShortPlayerId(_playerId)}) : std::string();
  view->SetupProfile(shortId, profile.Name(), AmountText(profile.Trophies()), AmountText(profile.SoftCurrency()),
                     AmountText(static_cast<int64_t>(profile.TotalEarned())), league, sprite, profile.IsEarlyAccess());
}

void ProfileViewController::SetupStats() {
  ProfileView* view = TView();
  if (!view || !_profile) return;
  const metagame::PlayerProfile& profile = *_profile;
  using Stat = metagame::PlayerStatType;
  view->SetupStat(Stat::TotalGames, profile.TotalMatches());
  view->SetupStat(Stat::GamesWon, profile.Wins());
  // The ratio is turned into text here because it needs its own format; the other values are
  // passed as they come.
  view->SetupStat(Stat::WinRatio, WinRatioText(profile.WinRatio()));
  view->SetupStat(Stat::MaxTrophies, profile.MaxTrophies());
  view->SetupStat(Stat::WinStreak, profile.WinStreak());
  view->SetupStat(Stat::MaxWinStreak, profile.MaxWinStreak());
}

// Redraws the header after the player cache changes, leaving statistics and deck alone. Name,
// trophies and coins come from the player cache and the league name from the league cache; the
// league icon and the early-access mark come from the stored profile.
void ProfileViewController::UpdateProfile() {
  ProfileView* view = TView();
  if (!view || !_profile || !Own()) return;
  const metagame::IPlayerCacheReadonly& player = _services.playerCache;
  // The stored profile is replaced by a copy carrying the new name, so later readers such as
  // ViewTeamStats show it too.
  _profile = metagame::PlayerProfileUtils::CloneWithNameOverride(*_profile, player.Name());
  std::optional<engine::Sprite> sprite;
  if (const auto& info = _profile->League()) {
    sprite = _services.viewAssets.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(info->Type()));
  }
  view->SetupProfile(_services.texts.GetLocalizedString(kPlayerIdKey, {ShortPlayerId(_playerId)}), player.Name(),
                     AmountText(player.Trophies()), AmountText(player.SoftCurrency()),
                     AmountText(static_cast<int64_t>(player.TotalEarned())),
                     _services.texts.GetLocalizedString(_services.leagueCache.NameKey(), {}), sprite,
                     _profile->IsEarlyAccess());
}

void ProfileViewController::RemoveObservers() {
  if (_playerObserver) _services.playerCache.RemoveObserverCallback(_playerObserver);
  if (_inventoryObserver) _services.inventory.RemoveObserverCallback(_inventoryObserver);
  // Clearing the pointers lets this run twice, as happens when Dismiss is followed by the
  // destructor.
  _playerObserver = nullptr;
  _inventoryObserver = nullptr;
}

void ProfileViewController::Dismiss() {
  RemoveObservers();
  _requestCanceler.CancelRequests();
}

void ProfileViewController::CopyPlayerID() {
  ProfileView* view = TView();
  if (!view) return;
  // The clipboard gets the bare short id, without the localized label shown in the panel.
  engine::ClipboardOf(view->GetWorld()).SetText(ShortPlayerId(_playerId));
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kPlayerIdCopiedKey, {}), nullptr);
}

void ProfileViewController::ChangeName() {
  if (std::shared_ptr<ChangePlayerNameViewController> popup =
          _services.screens.CreateChangePlayerNameViewController(_services.wallet)) {
    PresentOverHub(popup);
  }
}

// Shows a popup over the parent controller, or over this one when there is no parent. Callers
// finish setting the popup up first, because it may be destroyed here instead of shown.
void ProfileViewController::PresentOverHub(const framework::ViewControllerPtr& popup) {
  std::shared_ptr<framework::ViewController> hub = ParentViewController();
  framework::ViewController& over = hub ? *hub : static_cast<framework::ViewController&>(*this);
  // One popup at a time over the hub: presenting over a presented one throws.
  if (over.Presenting()) {
    // The popup was already created by the caller and will not be presented, so it has to be
    // destroyed here.
    popup->Destroy();
    return;
  }
  over.PresentViewController(popup);
}

// ---- Deck actions ----

void ProfileViewController::DeckItemSelected(ItemType itemType) {
  if (itemType == ItemType::String) {
    ShowStringInfo();
  } else {
    ShowCardInfo(itemType);
  }
}

void ProfileViewController::ShowCardInfo(ItemType itemType) {
  if (!_profile) return;
  const gameplay_data::PlayerItemInfoPtr item = _profile->ActiveDeck().TryGetItemInfo(itemType);
  if (!item || !item->ItemId()) return;
  const std::string id = *item->ItemId();
  const gameplay_data::ItemConfigPtr config = _services.itemConfigs.GetItemConfig(id);
  if (!config) return;
  std::vector<assets::ItemAttributeData> current, max;
  // Attributes are read before the popup is created, so a level outside the tables ends the method
  // with nothing to clean up.
  try {
    current = _services.attributeFactory.GetItemRelevantAttributes(*config, item->Level());
    max = _services.attributeFactory.GetItemRelevantAttributes(*config, config->GetMaxLevel());
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("The profile's card {cardId} has no attributes at its level: no popup ({error})", id,
                             std::string(error.what()));
    return;
  }
  // Characters have a popup of their own; every other type that reaches this point shares one.
  // Both are the variants made without a wallet, as nothing is bought from here.
  const std::shared_ptr<team::UpgradeCardViewController> popup =
      itemType == ItemType::Character ? _services.screens.CreateUpgradeCharacterNoWalletViewController()
                                      : _services.screens.CreateUpgradeCardNoWalletViewController();
  if (!popup) return;
  popup->SetupInfoOnlyCard(_services.itemAssets.GetItemName(id), _services.itemAssets.GetItemSprite(id),
                           config->MetagameInfo().Rarity(), config->GetDisplayLevel(item->Level()),
                           config->GetDisplayMaxLevel(), current);
  // The current attributes fill the first two sets, as no upgrade is on offer; only the third
  // holds the values at the top level.
  popup->SetupAttributes(current, current, max);
  popup->SetCallbacks(DismissAndDestroy(popup));
  PresentOverHub(popup);
}

std::vector<economy::ShopConsumableInfo> ProfileViewController::GetConsumablesInfo(const std::string& stringId) const {
  return team::StringPacksOf(_services.shopCache, _services.itemAssets, stringId);
}

void ProfileViewController::ShowStringInfo() {
  if (!_profile) return;
  const gameplay_data::PlayerItemInfoPtr item = _profile->ActiveDeck().TryGetItemInfo(ItemType::String);
  if (!item || !item->ItemId()) return;
  const std::string id = *item->ItemId();
  const gameplay_data::ItemConfigPtr config = _services.itemConfigs.GetItemConfig(id);
  if (!config) return;
  // True on another player's profile, false on the own one.
  const bool showMyStrings = !Own();
  const bool rookie = id == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  const std::shared_ptr<StringPopup> popup =
      rookie ? _services.screens.CreateRookieConsumableInfoViewController(_services.wallet, showMyStrings)
             : _services.screens.CreateConsumableInfoViewController(_services.wallet, showMyStrings);
  if (!popup) return;
  // The count is asked for only when the item is held; otherwise it is 0, which also makes hasCard
  // false.
  const int32_t owned = _services.inventory.HasItem(id) ? _services.inventory.GetCopiesOwned(id) : 0;
  const bool hasCard = owned > 0;
  const gameplay_data::PlayerItemInfoPtr ownString = _services.inventory.ActiveString();
  // Compares with the string in the player's own inventory, not the one in the viewed profile's
  // deck. An active string without an id compares unequal.
  const bool equipped = ownString && ownString->ItemId() == id;
  const std::weak_ptr<StringPopup> weakPopup = popup;
  const std::weak_ptr<bool> alive = _alive;
  popup->SetupConsumable(
      _services.itemAssets.GetItemName(id), _services.itemAssets.GetStringDescription(id), owned, id,
      _services.itemAssets, _services.inventory, GetConsumablesInfo(id),
      [this, alive, weakPopup, hasCard](const economy::ShopConsumableInfo& pack) {
        if (!alive.expired()) BuyPack(pack, weakPopup, hasCard);
      },
      false, equipped, !config->IsConsumable());
  popup->SetupAttributes(_services.attributeFactory.GetConsumableRelevantAttributes(*config));
  popup->SetCallbacks(DismissAndDestroy(popup), nullptr);
  PresentOverHub(popup);
}

void ProfileViewController::BuyPack(const economy::ShopConsumableInfo& pack, const std::weak_ptr<StringPopup>& popup,
                                    bool hasCard) {
  // Copied out of the pack because the purchase callback below captures them by value and may run
  // when the pack is no longer there.
  const std::string stringId = pack.cellId;
  const int32_t quantity = pack.cellQuantity;
  const int32_t price = pack.cellPrice;
  // The broker takes two continuations: the first sends the purchase, the second is told how many
  // gems are missing and offers more.
  shared::PurchaseBroker(_services.playerCache, _services.shopCache)
      .ShopPurchaseWithHardCurrency(
          price,
          [&] {
            _services.shopClient->BuyConsumableWithId(
                pack.packId,
                [&analytics = _services.analytics, stringId, quantity, price, hasCard] {
                  // The last argument is true when the player held no copy of this string as the
                  // popup opened.
                  analytics.BuyConsumable(stringId, quantity, price, kLocation, !hasCard);
                  // Spending is reported as a negative change: a price of 50 is logged as -50.
                  analytics.GemsVariation(-price, std::string(kGemsVariationPrefix) + kLocation);
                },
                nullptr);
            const gameplay_data::ItemConfigPtr config = _services.itemConfigs.GetItemConfig(stringId);
            if (const std::shared_ptr<StringPopup> live = popup.lock()) {
              // Runs right after the purchase is sent, outside its success callback, with the
              // count the inventory holds at that moment. The config may be null, hence the test
              // before IsString.
              live->UpdateInformation(quantity, _services.inventory.GetCopiesOwned(stringId),
                                      config && config->IsString());
            }
          },
          [&](int32_t missingGems) {
            _services.analytics.CancelBuyConsumable(stringId, price, kNotEnoughGems, kLocation);
            if (const std::shared_ptr<StringPopup> live = popup.lock()) {
              // The offer is presented over the string popup itself. The hub is normally
              // presenting that popup already, so PresentOverHub would destroy the offer instead
              // of showing it.
              DisplayGemsPromotionPopup(*live, missingGems, kLocation);
            }
          });
}

void ProfileViewController::DisplayGemsPromotionPopup(framework::ViewController& presenter, int32_t missingGems,
                                                      const std::string& location) {
  const std::shared_ptr<economy::GemsPromotionViewController> gems =
      _services.screens.CreateGemsPromotionViewController(_services.wallet);
  if (!gems) return;
  // The same one-popup rule as in PresentOverHub: an offer that cannot be shown is destroyed.
  if (presenter.Presenting()) {
    gems->Destroy();
    return;
  }
  gems->SetupView(missingGems, location);
  gems->SetupCallbacks(DismissAndDestroy(gems), nullptr);
  presenter.PresentViewController(gems);
}

void ProfileViewController::ViewTeamStats() {
  if (!_profile) return;
  const gameplay_data::Deck& deck = _profile->ActiveDeck();
  const gameplay_data::PlayerItemInfoPtr character = deck.TryGetItemInfo(ItemType::Character);
  // The popup draws the character's sprite and color, so a deck without a character opens nothing.
  if (!character || !character->ItemId()) return;
  std::vector<assets::ItemAttributeData> attributes;
  int32_t power = 0;
  // Both totals are computed before the popup exists, so a deck that fails to add up needs no
  // cleanup.
  try {
    attributes = assets::DeckExtensions::GetDeckAttributes(deck, _services.attributeFactory);
    power = assets::DeckExtensions::GetDeckPower(deck, _services.attributeFactory);
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("The team of {PlayerId} does not add up: no team stats ({error})", _playerId,
                             std::string(error.what()));
    return;
  }
  const std::shared_ptr<ProfileTeamStatsViewController> popup =
      _services.screens.CreateProfileTeamStatsViewController();
  if (!popup) return;
  popup->Setup(DismissAndDestroy(popup));
  const std::weak_ptr<ProfileTeamStatsViewController> weakPopup = popup;
  // Asks for the picture again for the popup's avatar. The answer may come at once or after the
  // popup has closed, hence the weak pointer.
  AskPicture([weakPopup](const engine::Sprite& sprite) {
    if (auto live = weakPopup.lock()) live->SetupPlayerAvatar(sprite);
  });
  // Taken by reference so that the sprites end up in the vector passed to the popup below; a copy
  // would lose them.
  for (assets::ItemAttributeData& attribute : attributes) {
    attribute.SetAttributeSprite(_services.viewAssets.GetAbilitySprite(attribute.AttributeIconName()));
  }
  const std::string& id = *character->ItemId();
  // Figures come from the viewed profile, except the slowdown factor, which is read from the local
  // player cache.
  popup->Setup(_services.itemAssets.GetCharacterSprite(id), _services.itemAssets.GetCharacterColor(id),
               _profile->Name(), power, attributes, _services.playerCache.SlowdownFactor());
  PresentOverHub(popup);
}

// ---- Copy deck ----

void ProfileViewController::SetupCopyTooltip() {
  // Counts the decks in the player's own inventory, because those are the targets of a copy,
  // whoever's profile is open.
  if (ProfileView* view = TView()) view->SetupCopyDeckTooltip(_services.inventory.Decks().size());
}

void ProfileViewController::CopyDeck(int32_t deckIndex) {
  // Only the own decks have copy buttons; an index off them would throw out of the cache.
  if (!_profile || deckIndex < 0 || static_cast<size_t>(deckIndex) >= _services.inventory.Decks().size()) return;
  // A returned value is the id of an item that stands in the way, and its name goes into the error
  // message. An empty result leads on to the confirmation.
  const std::optional<std::string> missing =
      team::CopyProfileDeck({_services.inventory, *_services.playerClient, _services.analytics}, _profile->ActiveDeck(),
                            _playerId, deckIndex);
  if (missing) {
    _services.wireframe.ShowMessage(
        _services.texts.GetLocalizedString(kCopyErrorKey, {_services.itemAssets.GetItemName(*missing)}), nullptr);
    return;
  }
  if (ProfileView* view = TView()) {
    // Deck indices start at 0 but the message counts from 1, so index 2 is announced as deck 3.
    view->ShowPasteTooltip(_services.texts.GetLocalizedString(kCopiedKey, {static_cast<int64_t>(deckIndex) + 1}));
  }
}

}  // namespace social
