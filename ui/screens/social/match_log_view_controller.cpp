/*
 * Runs the match-history tab: it fetches the battle log once, hands the entries to the list view
 * with a set of tap actions, and answers those taps with replays, sharing, profiles, a deck
 * comparison or card popups. Popups go through one presenter, which holds a single popup at a
 * time; the gems promotion is the exception and opens on top of the string popup. Answers that
 * arrive later hold the controller weakly, so they do nothing once it is gone. Present must run
 * before the list has content, and Dismiss cancels the recorded requests so that an interrupted
 * load can start again.
 */
#include "ui/screens/social/match_log_view_controller.h"

#include <stdexcept>
#include <utility>

#include "assets/effects/volatile_preferences.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "gameplay_data/player_profiles.h"
#include "platform/native/share_sheet.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/progression/ranking_tab_support.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/social/better_attrib_info.h"
#include "ui/screens/team/string_packs.h"

namespace social {

namespace {

using gameplay_data::ItemType;

// Records a request for cancelling; ids at or below 0 were answered inside the call.
template <typename Client>
void RecordRequest(core::RequestCanceler& canceler, const std::shared_ptr<Client>& client, int32_t request) {
  // Skipping these ids keeps finished work out of the canceler. A client that does not implement
  // ICancelableClient is skipped as well, so its request runs to its end.
  if (request <= 0) return;
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(client)) canceler.Add(cancelable, request);
}

}  // namespace

// The services are moved into _d, which the rest of the controller reads from. The cells later
// receive pointers into it, so _d has to stay in place for as long as they are in use.
MatchLogViewController::MatchLogViewController(engine::World& world, const std::string& viewTemplate,
                                               MatchLogServices services)
    : TabBarItemViewController(world, viewTemplate), world_(world), _d(std::move(services)) {}

std::weak_ptr<MatchLogViewController> MatchLogViewController::WeakSelf() {
  // Works only once a shared_ptr owns the controller, so it cannot be called from the constructor.
  // Callbacks keep this weak pointer rather than a strong one, so a slow request or a cell does
  // not prolong the controller's life.
  return std::static_pointer_cast<MatchLogViewController>(shared_from_this());
}

std::string MatchLogViewController::GetName() { return economy::Localized(world_, "match_history"); }

std::optional<engine::Sprite> MatchLogViewController::GetIcon() {
  MatchLogView* view = TView();
  return view ? view->GetIcon() : std::nullopt;
}

void MatchLogViewController::ShowMessage(const std::string& text) { _d.wireframe.ShowMessage(text, nullptr); }

// The controller that popups are presented on: the hub around this tab when there is one,
// otherwise the tab itself. PresentOverHub and DismissAndDestroy both ask here, so a popup is
// closed through the same presenter that opened it.
std::shared_ptr<framework::ViewController> MatchLogViewController::Presenter() {
  if (std::shared_ptr<framework::ViewController> hub = progression::HubOf(*this)) return hub;
  return shared_from_this();
}

// Takes over a fully set-up screen and shows it. A screen that cannot be shown is destroyed here,
// so callers need no cleanup of their own, but they must not count on the screen being alive
// afterwards.
void MatchLogViewController::PresentOverHub(const framework::ViewControllerPtr& screen) {
  if (!screen) return;
  const std::shared_ptr<framework::ViewController> presenter = Presenter();
  // A second tap before the first popup covers the list: one popup at a time.
  if (presenter->PresentedViewController()) {
    screen->Destroy();
    return;
  }
  presenter->PresentViewController(screen);
}

// Builds the close callback for a popup. Callers install it before PresentOverHub, so the popup
// can be closed from the moment it appears.
std::function<void()> MatchLogViewController::DismissAndDestroy(const framework::ViewControllerPtr& screen) {
  return progression::DismissAndDestroy(Presenter(), screen);
}

// ---- The list ----

void MatchLogViewController::Present() {
  // Showing the tab again keeps the list it already has; only Dismiss during a pending load clears
  // this flag.
  if (loaded_) return;
  loaded_ = true;
  // Set before the request because the client may answer inside the call. Set afterwards, it would
  // overwrite the callback's reset, and the next Dismiss would take a finished load for an
  // interrupted one.
  historyPending_ = true;
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  const int32_t request = _d.battleLogClient->GetBattleLogs(
      [self](const metagame::IBattleLogCacheReadonly::History& history) {
        const std::shared_ptr<MatchLogViewController> live = self.lock();
        if (!live) return;
        live->historyPending_ = false;
        // A null history is shown as an empty list. The enter transition comes after the list is
        // filled, so there are cells for it to act on.
        live->PopulateUI(history ? *history : std::vector<metagame::BattleLogEntry>{});
        if (MatchLogView* view = live->TView()) view->TransitionEnter(0.0, nullptr);
      },
      [self](const std::string&) {
        const std::shared_ptr<MatchLogViewController> live = self.lock();
        if (!live) return;
        live->historyPending_ = false;
        live->ShowMessage(economy::Localized(live->world_, "match_history_error_description"));
      });
  RecordRequest(_requestCanceler, _d.battleLogClient, request);
}

void MatchLogViewController::Dismiss() {
  // Reaches the battle log and replay requests recorded through RecordRequest. Profile and friend
  // requests are not recorded here: they run on, and their callbacks check weak pointers instead.
  _requestCanceler.CancelRequests();
  // The cancelled battle log never answers: the next showing asks again.
  if (historyPending_) {
    historyPending_ = false;
    loaded_ = false;
  }
}

void MatchLogViewController::OnApplicationPause(bool paused) {
  // Coming back to the foreground ends the wait that ShareClicked began; going to the background
  // leaves the flag as it is.
  if (!paused) assets::VolatilePreferences::Of(world_).SetWaitingForShareResponse(false);
}

// Wires the list to this controller. Each action locks the weak pointer when tapped, so a cell
// that still holds its actions after the controller has gone does nothing.
void MatchLogViewController::PopulateUI(const std::vector<metagame::BattleLogEntry>& history) {
  MatchLogView* view = TView();
  if (!view) return;
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  MatchLogActions actions;
  actions.replay = [self](const std::string& url) {
    if (auto live = self.lock()) live->ReplayClicked(url);
  };
  actions.share = [self](const std::string& url) {
    if (auto live = self.lock()) live->ShareClicked(url);
  };
  actions.opponent = [self](const std::string& id, const metagame::BattleLogEntry& entry, engine::GameObject& anchor) {
    if (auto live = self.lock()) live->OpponentClicked(id, entry, anchor);
  };
  actions.compare = [self](const metagame::BattleLogEntry& entry) {
    if (auto live = self.lock()) live->CompareClicked(entry);
  };
  actions.card = [self](ItemType type, const metagame::BattleLogItem& card,
                        const std::vector<metagame::BattleLogItem>& deck, bool opponent) {
    if (auto live = self.lock()) live->CardClick(type, card, deck, opponent);
  };
  // Filled by position, so the order must follow the fields of MatchLogCellServices. Apart from
  // the shared catalogue these are plain pointers to what _d holds or refers to, which must
  // outlive the cells.
  MatchLogCellServices services{_d.catalogue, &_d.itemAssets, &_d.attributeFactory, &_d.clock, &_d.assetLoader};
  view->Setup(_d.configuration.RemoteConfig()->EnableReplay(), _d.configuration.RemoteConfig()->EnableConsumables(),
              history, std::move(services), std::move(actions));
}

// ---- Replays ----

void MatchLogViewController::ReplayClicked(const std::string& replayUrl) {
  // The URL is copied into the callback because the cell that passed it may be reused before the
  // answer arrives. Dismiss cancels the request, so a replay does not start after the tab is left.
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  const int32_t request = _d.replayClient->GetReplay(
      replayUrl, _d.localHash,
      [self, replayUrl](const std::shared_ptr<const networking::Replay>& replay) {
        const std::shared_ptr<MatchLogViewController> live = self.lock();
        // An answer without a replay ends here, with no message and no analytics event; the event
        // is sent only when playback is about to start.
        if (!live || !replay) return;
        live->_d.analytics.ReplaySaw(replayUrl);
        live->_d.replayPlayback.PlayFetchedReplay(replay, live->Presenter());
      },
      [self](const std::string& error) {
        if (auto live = self.lock())
          live->ShowMessage(economy::Localized(live->world_, "match_history_replay_fetch_error", error));
      });
  RecordRequest(_requestCanceler, _d.replayClient, request);
}

// Takes the last path segment up to its first dot: "logs/m42.rep.gz" gives "m42.rep.gz", then
// "m42". Without a slash the whole text is the segment, and without a dot the segment is returned
// whole, since find then gives npos.
std::string MatchLogViewController::MatchIdOf(const std::string& replayUrl) {
  const size_t slash = replayUrl.rfind('/');
  const std::string segment = slash == std::string::npos ? replayUrl : replayUrl.substr(slash + 1);
  return segment.substr(0, segment.find('.'));
}

void MatchLogViewController::ShareClicked(const std::string& replayUrl) {
  // Raised before the share sheet opens, so the flag already stands if the sheet sends the app to
  // the background; OnApplicationPause lowers it on return.
  assets::VolatilePreferences::Of(world_).SetWaitingForShareResponse(true);
  const std::string link = core::Defines::ShareReplayURL(MatchIdOf(replayUrl), _d.playerCache.PlayerId());
  native::ShareSheetOf(world_).Share(economy::Localized(world_, "match_history_share_title"),
                                     economy::Localized(world_, "match_history_share_description", link));
  // Logged as soon as the sheet has been requested. No result comes back from Share here, so the
  // event does not tell whether the player went through with it.
  _d.analytics.ReplayShared(link, "");
}

// ---- The opponent ----

void MatchLogViewController::OpenProfile(const std::string& playerId) {
  const std::shared_ptr<IProfileHub> profile = _d.screens.CreateProfilePopupHubViewController(playerId, 0);
  if (!profile) return;
  // The factory returns the profile as an IProfileHub, while presenting needs a ViewController; a
  // profile that is not one is not shown.
  const framework::ViewControllerPtr screen = std::dynamic_pointer_cast<framework::ViewController>(profile);
  if (!screen) return;
  profile->SetCloseCallback(DismissAndDestroy(screen));
  PresentOverHub(screen);
}

void MatchLogViewController::OpponentClicked(const std::string& opponentId, const metagame::BattleLogEntry& entry,
                                             engine::GameObject& anchor) {
  // Bots are turned away first, before the friend check and before a profile is requested for
  // them.
  if (opponentId == gameplay_data::kBotPlayerId) {
    ShowMessage(economy::Localized(world_, "match_history_profile_fetch_error"));
    return;
  }
  // With social features off, or for an existing friend, there is no friend request to offer, so
  // the profile opens directly. Otherwise a tooltip at the tapped name offers both the profile and
  // the request.
  if (!_d.configuration.RemoteConfig()->EnableSocial() || _d.friendsCache.IsFriend(opponentId)) {
    OpenProfile(opponentId);
    return;
  }
  MatchLogView* view = TView();
  if (!view) return;
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  view->OpenTooltip(
      anchor,
      [self, opponentId] {
        if (auto live = self.lock()) live->OpenProfile(opponentId);
      },
      [self, opponentId, entry] {
        if (auto live = self.lock()) live->SendFriendRequest(opponentId, entry);
      },
      !_d.friendsCache.HasSendRequest(opponentId));
}

void MatchLogViewController::SendFriendRequest(const std::string& opponentId, const metagame::BattleLogEntry& entry) {
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  _d.friendsClient->CreateFriendRequest(
      opponentId,
      [self, opponentId, entry] {
        const std::shared_ptr<MatchLogViewController> live = self.lock();
        if (!live) return;
        live->ShowMessage(economy::Localized(live->world_, "social_friend_request_sent"));
        // The event carries the match that led to the request; a tour number of 3 is reported as
        // "Tour3". It is sent only after the request succeeds and while the controller still
        // exists.
        live->_d.analytics.FriendRequestSentThroughMatchLog(
            opponentId, entry.opponentTeamName, entry.opponentTeamTrophies, entry.playerTeamScore,
            entry.opponentTeamScore, "Tour" + std::to_string(entry.tourNumber));
      },
      [self](const std::string& text) {
        if (auto live = self.lock()) live->ShowMessage(text);
      });
}

// ---- Comparing the decks ----

void MatchLogViewController::CompareClicked(const metagame::BattleLogEntry& entry) {
  // Checked here as well as in PresentOverHub, so a second tap does not build a panel and request
  // two profiles only for the panel to be destroyed.
  if (Presenter()->PresentedViewController()) return;
  const std::shared_ptr<team::ComparePlayerViewController> panel =
      _d.screens.CreateMatchLogComparePlayerViewController();
  if (!panel) return;
  panel->Setup(DismissAndDestroy(panel));

  const std::weak_ptr<team::ComparePlayerViewController> weakPanel = panel;
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  // Asks for a profile, then for the picture it names, and gives the sprite to the matching half
  // of the panel. The panel is held weakly, so a picture arriving after it closes is dropped.
  // Capturing this is fine because the lambda itself runs only within CompareClicked; the
  // callbacks inside it use self.
  const auto askAvatar = [this, self, weakPanel](const std::string& playerId, bool player) {
    _d.profileClient->GetPlayerProfile(
        playerId,
        [self, weakPanel, player](const metagame::PlayerProfile& profile) {
          const std::shared_ptr<MatchLogViewController> live = self.lock();
          MatchLogView* view = live ? live->TView() : nullptr;
          if (!live || !view) return;
          progression::RequestPicture(live->_d.pictureClient, live->_requestCanceler, profile.ProviderUserPicURL(),
                                      &view->GetGameObject(), [weakPanel, player](const engine::Sprite& sprite) {
                                        const auto shown = weakPanel.lock();
                                        if (!shown) return;
                                        if (player) {
                                          shown->PlayerAvatarSetup(sprite);
                                        } else {
                                          shown->OpponentAvatarSetup(sprite);
                                        }
                                      });
        },
        nullptr);
  };
  askAvatar(entry.playerTeamId, true);
  askAvatar(entry.opponentTeamId, false);

  struct Side {
    std::optional<engine::Sprite> character;
    engine::Gradient gradient;
    std::vector<assets::ItemAttributeData> attributes;
  };
  // Collects what one half of the panel shows. A deck without a character leaves the sprite empty
  // and the gradient at its default, while the attributes are still worked out from the whole
  // deck.
  const auto side = [this](const std::vector<metagame::BattleLogItem>& deck) {
    Side out;
    const std::shared_ptr<gameplay_data::DeckSlots> slots = LoggedDeckSlots(deck, *_d.catalogue);
    if (const auto character = slots->find(ItemType::Character); character != slots->end()) {
      const std::string& id = *character->second->ItemId();
      out.character = _d.itemAssets.GetCharacterSprite(id);
      out.gradient = _d.itemAssets.GetCharacterColor(id);
    }
    out.attributes = LoggedDeckAttributes(deck, _d.catalogue, _d.attributeFactory);
    for (assets::ItemAttributeData& row : out.attributes)
      row.SetAttributeSprite(_d.viewAssets.GetAbilitySprite(row.AttributeIconName()));
    return out;
  };
  const Side player = side(entry.playerDeck);
  const Side opponent = side(entry.opponentDeck);
  if (entry.victory) {
    panel->ScoreSetupVictory(entry.playerTeamScore, entry.opponentTeamScore);
  } else {
    panel->ScoreSetupDefeat(entry.playerTeamScore, entry.opponentTeamScore);
  }
  // The avatar is passed as nullopt because it comes separately through askAvatar; the panel opens
  // without waiting for it.
  panel->PlayerSetup(std::nullopt, player.character, player.gradient, entry.playerTeamName, entry.playerTeamTrophies);
  panel->OpponentSetup(std::nullopt, opponent.character, opponent.gradient, entry.opponentTeamName,
                       entry.opponentTeamTrophies);
  panel->SetupAttributes(player.attributes, opponent.attributes);
  panel->SetupTournamentCap(entry.IsTournament());
  PresentOverHub(panel);
}

// ---- Card popups ----

void MatchLogViewController::CardClick(ItemType type, const metagame::BattleLogItem& card,
                                       const std::vector<metagame::BattleLogItem>& deck, bool opponent) {
  if (type == ItemType::String) {
    CardClickString(card, deck, opponent);
  } else {
    CardClickEquipment(type, card);
  }
}

void MatchLogViewController::CardClickEquipment(ItemType type, const metagame::BattleLogItem& card) {
  if (!_d.catalogue->HasItem(card.id)) {
    core::Logger::LogWarning("The match log's card {cardId} is not in the catalogue: no popup", card.id);
    return;
  }
  const gameplay_data::ItemConfigPtr config = _d.catalogue->GetItemConfig(card.id);
  team::UpgradeCardViewController::Attributes current, max;
  // Both attribute sets are worked out before any popup is created, so a level the factory rejects
  // with out_of_range leaves nothing half built to clean up.
  try {
    current = _d.attributeFactory.GetItemRelevantAttributes(*config, card.level);
    max = _d.attributeFactory.GetItemRelevantAttributes(*config, config->GetMaxLevel());
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("The match log's card {cardId} has no attributes at level {level}: no popup ({error})",
                             card.id, card.level, std::string(error.what()));
    return;
  }
  const std::shared_ptr<team::UpgradeCardViewController> popup =
      type == ItemType::Character ? _d.screens.CreateUpgradeCharacterNoWalletViewController()
                                  : _d.screens.CreateUpgradeCardNoWalletViewController();
  if (!popup) return;
  // The current values are passed twice: this popup only informs, so there is no next level to
  // compare with, just the maximum.
  popup->SetupAttributes(current, current, max);
  popup->SetupInfoOnlyCard(_d.itemAssets.GetItemName(card.id), _d.itemAssets.GetItemSprite(card.id),
                           config->MetagameInfo().Rarity(), config->GetDisplayLevel(card.level),
                           config->GetDisplayMaxLevel(), current);
  popup->SetCallbacks(DismissAndDestroy(popup));
  PresentOverHub(popup);
}

std::vector<economy::ShopConsumableInfo> MatchLogViewController::GetConsumablesInfo(const std::string& stringId) const {
  return team::StringPacksOf(_d.shopCache, _d.itemAssets, stringId);
}

void MatchLogViewController::CardClickString(const metagame::BattleLogItem& card,
                                             const std::vector<metagame::BattleLogItem>&, bool showMyStrings) {
  // The log may name a string the catalogue does not hold, so this is asked before the config is
  // looked up.
  if (!_d.catalogue->HasItem(card.id)) {
    core::Logger::LogWarning("The match log's string {cardId} is not in the catalogue: no popup", card.id);
    return;
  }
  const gameplay_data::ItemConfigPtr config = _d.catalogue->GetItemConfig(card.id);
  const std::string& id = config->Id();
  const bool rookie = id == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  const std::shared_ptr<economy::ConsumableInfoViewController> popup =
      rookie ? _d.screens.CreateRookieConsumableInfoViewController(_d.wallet, showMyStrings)
             : _d.screens.CreateConsumableInfoViewController(_d.wallet, showMyStrings);
  if (!popup) return;
  // Ownership is read once, when the popup opens. BuyPack receives that result as hadCard,
  // whatever the count is by the time a pack is bought.
  const int32_t owned = _d.inventoryCache.GetCopiesOwned(id);
  const bool hasCard = owned > 0;
  const std::weak_ptr<MatchLogViewController> self = WeakSelf();
  // The popup keeps the buy callback, so a strong pointer inside it would make the popup own
  // itself and never be freed.
  const std::weak_ptr<economy::ConsumableInfoViewController> weakPopup = popup;
  popup->SetupConsumable(
      _d.itemAssets.GetItemName(id), _d.itemAssets.GetStringDescription(id), owned, id, _d.itemAssets,
      _d.inventoryCache, GetConsumablesInfo(id),
      [self, weakPopup, hasCard](const economy::ShopConsumableInfo& pack) {
        if (auto live = self.lock()) live->BuyPack(pack, weakPopup, hasCard);
      },
      false, false, !config->IsConsumable());
  popup->SetupAttributes(_d.attributeFactory.GetConsumableRelevantAttributes(*config));
  popup->SetCallbacks(DismissAndDestroy(popup), nullptr);
  PresentOverHub(popup);
}

void MatchLogViewController::BuyPack(const economy::ShopConsumableInfo& pack,
                                     const std::weak_ptr<economy::ConsumableInfoViewController>& popup, bool hadCard) {
  // Copied out of the pack because the purchase callback below runs when the shop answers,
  // possibly after the pack is gone.
  const std::string stringId = pack.cellId;
  const int32_t quantity = pack.cellQuantity;
  const int32_t price = pack.cellPrice;
  // Both lambdas capture by reference, including locals of this method, so they are valid only
  // while the broker's call is running and must not be stored.
  shared::PurchaseBroker(_d.playerCache, _d.shopCache)
      .ShopPurchaseWithHardCurrency(
          price,
          [&] {
            telemetry::IAnalytics& analytics = _d.analytics;
            _d.shopClient->BuyConsumableWithId(
                pack.packId,
                [&analytics, stringId, quantity, price, hadCard] {
                  analytics.BuyConsumable(stringId, quantity, price, kLocation, !hadCard);
                  analytics.GemsVariation(-price, std::string(kGemsVariationPrefix) + kLocation);
                },
                nullptr);
            const bool isString = _d.catalogue->HasItem(stringId) && _d.catalogue->GetItemConfig(stringId)->IsString();
            // The popup is refreshed right after the purchase is requested, without waiting for
            // the success callback, and only if it is still open.
            if (const auto live = popup.lock())
              live->UpdateInformation(quantity, _d.inventoryCache.GetCopiesOwned(stringId), isString);
          },
          [&](int32_t missingGems) {
            _d.analytics.CancelBuyConsumable(stringId, price, kNotEnoughGems, kLocation);
            // Reached when gems are short; the offer needs the string popup as its presenter, so
            // it is skipped if that has closed.
            if (const auto live = popup.lock()) DisplayGemsPromotionPopup(*live, missingGems, kLocation);
          });
}

void MatchLogViewController::DisplayGemsPromotionPopup(economy::ConsumableInfoViewController& stringPopup,
                                                       int32_t missingGems, const std::string& location) {
  const std::shared_ptr<economy::GemsPromotionViewController> gems =
      _d.screens.CreateGemsPromotionNoWalletViewController();
  if (!gems) return;
  gems->SetupView(missingGems, location);
  // The promotion holds its own callbacks, so capturing it strongly would keep it alive for good.
  const std::weak_ptr<economy::GemsPromotionViewController> weakGems = gems;
  gems->SetupCallbacks(
      [weakGems] {
        if (auto live = weakGems.lock()) {
          live->DismissViewController();
          live->Destroy();
        }
      },
      nullptr);
  // Presented on the string popup, not through PresentOverHub: the hub is already presenting that
  // popup, so the promotion would be destroyed there.
  stringPopup.PresentViewController(gems);
}

}  // namespace social
