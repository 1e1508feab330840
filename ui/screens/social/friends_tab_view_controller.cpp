/*
 * Connects the friends tab to its services: it loads the list, answers presses from the rows, and
 * opens popups and other screens in the main hub. Present subscribes to the friends client and
 * Dismiss undoes that and cancels the tracked requests, so the two belong in pairs. Callbacks that
 * need the tab hold it weakly and do without it once it is gone. Screens close through CloseInHub,
 * and linking an account can lead on to the chest screen.
 */
#include "ui/screens/social/friends_tab_view_controller.h"

#include <optional>
#include <utility>

#include "assets/effects/volatile_preferences.h"
#include "core/config/defines.h"
#include "platform/native/share_sheet.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

using metagame::PlayerOnlineStatus;

// The profile hub's first tab: the player's profile.
constexpr int32_t kProfileTab = 0;

// A client that does not implement the cancelable interface gives an empty pointer here. The
// result is weak, so tracking a request does not keep its client alive.
template <typename Client>
std::weak_ptr<core::ICancelableClient> Cancelable(const std::shared_ptr<Client>& client) {
  return std::dynamic_pointer_cast<core::ICancelableClient>(client);
}

}  // namespace

// The provider is looked up through services_, not the parameter, which has been moved from by
// then. Members are initialised in declaration order, so services_ has to be declared ahead of
// _facebookProvider.
FriendsTabViewController::FriendsTabViewController(engine::World& world, const std::string& viewTemplate,
                                                   FriendsTabServices services)
    : main_hub::TabBarItemViewController<FriendsTabView>(world, viewTemplate),
      world_(world),
      services_(std::move(services)),
      _facebookProvider(services_.syncClient->GetProviderByType(metagame::SyncProviderType::Facebook)) {}

// Works only while a shared pointer owns the controller, so it cannot be used from the
// constructor.
std::weak_ptr<FriendsTabViewController> FriendsTabViewController::Self() {
  return std::static_pointer_cast<FriendsTabViewController>(shared_from_this());
}

void FriendsTabViewController::Present() {
  if (FriendsTabView* view = TView()) view->Setup(*this);
  const std::weak_ptr<FriendsTabViewController> self = Self();
  services_.friendsClient->SubscribeToFriendInfoChanged([self](bool failed, const std::string& text) {
    const std::shared_ptr<FriendsTabViewController> tab = self.lock();
    if (!tab) return;
    // On failure the text is the message to show; neither the analytics event nor the list update
    // follows.
    if (failed) {
      tab->services_.wireframe.ShowMessage(text, nullptr);
      return;
    }
    // The device's sign-in, which may differ from the account the player record links.
    const std::string loggedId = tab->_facebookProvider ? tab->_facebookProvider->GetLoggedId() : std::string();
    tab->services_.analytics.EnteredFriendsTab(tab->FriendsNum(), tab->IsFacebookConnected(), loggedId);
    if (FriendsTabView* view = tab->TView()) view->UpdateList();
  });
  services_.friendsClient->SubscribeToNumRemoteFriendRequestUpdate([self](int32_t count) {
    const std::shared_ptr<FriendsTabViewController> tab = self.lock();
    // A count that arrives while no receiver is registered is dropped.
    if (tab && tab->_numRequestsUpdate) tab->_numRequestsUpdate(count);
  });
  services::IFriendInviteRequestHandler& invites = services_.inviteHandler;
  if (invites.HasPendingInvite()) {
    const std::string friendId = invites.GetPendingInvite();
    // Cleared before the request goes out, so presenting the tab again does not send the same
    // invite twice. The id was copied above and is unaffected.
    invites.ClearPendingInvite();
    services_.friendsClient->CreateFriendRequestFromInvite(friendId, [self] {
      if (const std::shared_ptr<FriendsTabViewController> tab = self.lock()) tab->DisplayRequests();
    });
  }
  // Comes after both subscriptions, so an answer that arrives at once still finds its receiver.
  services_.friendsClient->FriendListLoad(true);
}

void FriendsTabViewController::Dismiss() {
  services_.friendsClient->UnsubscribeToNumFriendRequestUpdate();
  services_.friendsClient->UnsubscribeFromFriendInfoChanged();
  _requestCanceler.CancelRequests();
  // A fresh canceler, so the next Present starts with nothing tracked.
  _requestCanceler = core::RequestCanceler();
}

void FriendsTabViewController::OnApplicationPause(bool paused) {
  main_hub::TabBarItemViewController<FriendsTabView>::OnApplicationPause(paused);
  // Returning to the app ends the wait that CreateInvite began.
  if (!paused) assets::VolatilePreferences::Of(world_).SetWaitingForShareResponse(false);
}

void FriendsTabViewController::LeaderboardPlayerPictureGet(const std::string& url, PictureResult result) {
  FriendsTabView* view = TView();
  const int32_t request = services_.pictureClient->GetPicture(
      url, engine::Weak<engine::GameObject>(view ? &view->GetGameObject() : nullptr),
      [url, result = std::move(result)](const ui::Sprite& picture) {
        // The url goes back with the picture, so a receiver with several requests can tell which
        // one was answered.
        if (result) result(url, picture);
      },
      0);
  _requestCanceler.Add(Cancelable(services_.pictureClient), request);
}

// Looks the friend up afresh and then either opens the match popup or explains through the tooltip
// why not. The finish action runs for the player's own id, after a loaded friend has been handled,
// and on an error even if the tab is gone. A friend loaded after the tab is gone is dropped
// without it.
void FriendsTabViewController::Play(const std::string& playerId, Tooltip tooltip, Action finish) {
  auto finished = [finish] {
    if (finish) finish();
  };
  // The player's own row is answered on the spot, with no request.
  if (playerId == services_.playerCache.PlayerId()) {
    if (tooltip) tooltip(economy::Localized(world_, "social_friends_play_you"));
    finished();
    return;
  }
  const std::weak_ptr<FriendsTabViewController> self = Self();
  const int32_t request = services_.friendsClient->LoadFriend(
      playerId, true,
      [self, tooltip, finished](const metagame::FriendInfo& info) {
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (!tab) return;
        // Captures by reference, so it must not be kept beyond this callback.
        auto tell = [&](const char* key) {
          if (tooltip) tooltip(economy::Localized(tab->world_, key, info.Name));
        };
        switch (info.Status) {
          case PlayerOnlineStatus::Playing:
          case PlayerOnlineStatus::Finding:
            tell("social_friends_play_match");
            break;
          case PlayerOnlineStatus::Offline:
            tell("social_friends_play_offline");
            break;
          case PlayerOnlineStatus::Online:
            // Only a friend who is Online and not muted gets the popup; Online with Mute set gives
            // the mute text instead.
            if (info.Mute) {
              tell("social_friends_play_mute");
            } else {
              tab->services_.mainHub.FriendlyMatchPopupSetupAndPlay(info.PlayerId);
            }
            break;
        }
        finished();
      },
      [self, finished] {
        if (const std::shared_ptr<FriendsTabViewController> tab = self.lock()) {
          tab->services_.wireframe.ShowMessage(economy::Localized(tab->world_, "unknown_error"), nullptr);
        }
        finished();
      });
  // Tracked so that Dismiss can cancel it; an id of 0 is left out.
  if (request != 0) _requestCanceler.Add(Cancelable(services_.friendsClient), request);
}

void FriendsTabViewController::CreateInvite() {
  // Raised before the sheet opens, because OnApplicationPause lowers it on resume. Raised
  // afterwards, it could miss that and stay set.
  assets::VolatilePreferences::Of(world_).SetWaitingForShareResponse(true);
  const std::string link = core::Defines::InviteURL(services_.playerCache.PlayerId());
  native::ShareSheetOf(world_).Share(economy::Localized(world_, "battle_invite_title"),
                                     economy::Localized(world_, "battle_invite_message", link));
  services_.analytics.GeneratedFriendInviteLink(link);
}

void FriendsTabViewController::PresentInHub(framework::ViewControllerPtr screen) {
  if (screen) services_.mainHub.PresentViewController(std::move(screen));
}

// Takes the screen out of the hub first and destroys it second. An empty pointer is expected: the
// close callbacks pass whatever their weak holder still yields.
void FriendsTabViewController::CloseInHub(const framework::ViewControllerPtr& screen) {
  if (!screen) return;
  services_.mainHub.DismissViewController(screen);
  screen->Destroy();
}

void FriendsTabViewController::DisplayRequests() {
  // The close callback needs the popup, which does not exist until the factory has been given that
  // callback. This shared slot bridges the gap and is filled once the popup is made. It is weak
  // because a strong pointer inside the popup's own callback would keep the popup alive for good.
  auto held = std::make_shared<std::weak_ptr<framework::IViewController>>();
  const std::weak_ptr<FriendsTabViewController> self = Self();
  framework::ViewControllerPtr popup =
      services_.viewControllerFactory.CreateFriendRequestsPopupViewController([self, held] {
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (tab) tab->CloseInHub(held->lock());
      });
  *held = popup;
  // Moves the popup away, so the slot must be filled before this.
  PresentInHub(std::move(popup));
}

void FriendsTabViewController::DisplayProfile(const std::string& playerId) {
  // The same late-filled weak slot as in DisplayRequests, for the same reasons.
  auto held = std::make_shared<std::weak_ptr<framework::IViewController>>();
  const std::weak_ptr<FriendsTabViewController> self = Self();
  framework::ViewControllerPtr hub =
      services_.viewControllerFactory.CreateProfileHubViewController(playerId, kProfileTab, [self, held] {
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (tab) tab->CloseInHub(held->lock());
      });
  *held = hub;
  PresentInHub(std::move(hub));
}

void FriendsTabViewController::NumRemoteRequestsGet(CountResult result) {
  services_.friendsClient->GetNumberRemoteFriendRequests(std::move(result));
}

// The callback that FriendsTabView gives its bottom bar lands here and goes back through the view
// to the scroller.
void FriendsTabViewController::GoToPlayer() {
  if (FriendsTabView* view = TView()) view->GoToPlayer();
}

AccountSyncPopupFactory FriendsTabViewController::Popups() {
  return AccountSyncPopupFactory(services_.restartAction, services_.viewControllerFactory, services_.syncClient);
}

// Starts the link and handles each outcome the client reports. Success brings a list of bags, a
// second callback brings accounts to choose from, and a third reports a duplicate. The cancel
// action is wrapped so that an empty one can be called.
void FriendsTabViewController::ConnectFacebook(Action cancel) {
  const std::weak_ptr<FriendsTabViewController> self = Self();
  auto cancelled = [cancel] {
    if (cancel) cancel();
  };
  services_.friendsClient->ConnectAndSyncFacebook(
      [] {},
      [self](const std::vector<metagame::MatchBag>& bags) {
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (!tab) return;
        tab->services_.bagCache.UpdatePendingChests(bags);
        tab->services_.analytics.SyncWithFacebook(kAnalyticsLocation, true, true);
        // With no bags the cache is still updated and the event still sent, but no chest screen
        // opens.
        if (!bags.empty()) tab->CollectAndShowAccountLinkChest();
      },
      [self, cancelled](const std::vector<metagame::PlayerRecoveryInfo>& accounts) {
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (!tab) return;
        tab->services_.analytics.SyncWithFacebook(kAnalyticsLocation, true, false);
        // Two accounts present two popups. They share one cancel action, so it has to bear being
        // run more than once.
        for (const metagame::PlayerRecoveryInfo& account : accounts)
          tab->ShowSyncAccountConfirmation(account, cancelled);
      },
      [self, cancelled] {
        // Run before the tab is checked, so the caller gets its cancel even when the tab is gone.
        cancelled();
        const std::shared_ptr<FriendsTabViewController> tab = self.lock();
        if (!tab) return;
        tab->ShowSyncAccountError(
            economy::Localized(tab->world_, "popup_sync_account_duplicate_error_message", "Facebook"));
        tab->services_.analytics.SyncWithFacebook(kAnalyticsLocation, false, false);
      },
      cancelled);
}

void FriendsTabViewController::ShowSyncAccountConfirmation(const metagame::PlayerRecoveryInfo& account, Action cancel) {
  if (!_facebookProvider) return;
  PresentInHub(Popups().CreateSyncAccountConfirmationPopup(
      _facebookProvider, account, std::move(cancel), [] {}, [] {}));
}

void FriendsTabViewController::ShowSyncAccountError(const std::string& message) {
  if (!_facebookProvider) return;
  // If the popup is not a ViewController the cast yields null, which PresentInHub ignores.
  PresentInHub(std::dynamic_pointer_cast<framework::ViewController>(
      Popups().CreateSyncAccountErrorPopup(_facebookProvider, message)));
}

// Opens the bag screen for the pending chest. The screen's first callback collects the chest, the
// drawn prizes are then shown, and when that ends the screen closes and the wallet animations run.
void FriendsTabViewController::CollectAndShowAccountLinkChest() {
  const std::shared_ptr<main_hub::IBagOpenViewController> screen =
      services_.viewControllerFactory.CreateBagOpenViewController();
  const FriendsTabView* view = TView();
  if (!screen || !view) return;
  // Copied now, so the later animations have a starting point that does not depend on the view
  // still existing.
  const engine::Vector3 origin = view->GetTransform().Position();
  // The screen is handed callbacks that refer back to it, so they hold it weakly to avoid a cycle.
  const std::weak_ptr<main_hub::IBagOpenViewController> weakScreen = screen;
  const std::weak_ptr<FriendsTabViewController> self = Self();
  // Held strongly by the callbacks, so the chest can be collected and applied even if the tab goes
  // away.
  const std::shared_ptr<metagame::IBagsClient> bags = services_.bagsClient;
  screen->Setup(
      [self, weakScreen, bags, origin] {
        const std::optional<metagame::MatchBag> bag = bags->CollectPendingChest(
            [self, weakScreen, origin](const metagame::BagPrize& prize) {
              const std::shared_ptr<FriendsTabViewController> tab = self.lock();
              const std::shared_ptr<main_hub::IBagOpenViewController> opened = weakScreen.lock();
              // The prize is shown, and its event sent, only while both the tab and the screen
              // exist.
              if (!tab || !opened) return;
              tab->services_.analytics.OpenPendingBag(prize, kAccountLinkBagPrefix);
              opened->ShowDrawnPrizes(prize, [self, weakScreen, origin, prize] {
                const std::shared_ptr<FriendsTabViewController> live = self.lock();
                if (!live) return;
                live->CloseInHub(std::dynamic_pointer_cast<framework::ViewController>(weakScreen.lock()));
                const metagame::PlayerCache& player = live->services_.playerCache;
                main_hub::ICurrencyAnimator& wallet = live->services_.mainHub.CurrencyAnimator();
                // The cached balance is taken to include the prize already. With 500 coins, 120 of
                // them from the prize, the animation starts at 380 and adds 120. Gems work the
                // same way.
                wallet.RunCoinsAnimation(player.SoftCurrency() - prize.SoftCurrency(), prize.SoftCurrency(), origin,
                                         nullptr);
                wallet.RunGemsAnimation(player.HardCurrency() - prize.HardCurrency(), prize.HardCurrency(), origin,
                                        nullptr);
              });
            },
            [self](const std::string& code) {
              if (const std::shared_ptr<FriendsTabViewController> tab = self.lock()) {
                tab->services_.wireframe.ShowMessage(economy::Localized(tab->world_, "generic_error", code), nullptr);
              }
            });
        // With no chest to collect, the screen still gets bag data, built from an empty string.
        return bag ? main_hub::BagData(*bag, 0) : main_hub::BagData(std::string());
      },
      [bags](const metagame::BagPrize& prize) { bags->ApplyOpeningChestRewards(prize, nullptr); }, nullptr);
  // Presented last, once Setup has given the screen its callbacks.
  PresentInHub(std::dynamic_pointer_cast<framework::ViewController>(screen));
}

}  // namespace social
