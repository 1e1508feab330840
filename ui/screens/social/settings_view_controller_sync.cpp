// The account-sync operations of the settings tab: a provider row's tap, the sync with the backend and its
// popups, the sign-out, the rows' refresh and the account-link chest.

#include <any>
#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/social/settings_view_controller.h"

namespace social {

using metagame::PlayerRecoveryInfo;
using metagame::SyncProviderType;

// A tap on a provider row enters ProviderToggle, which signs the provider out, signs it in, or
// hands a signed-in one to Synchronize. Synchronize links or only looks up, depending on the link
// id in the player cache, and its answer ends in a row refresh, a popup or the link chest. The set
// of waiting types ties the steps together: a type is inserted before its request,
// RefreshProviders skips it meanwhile, and the answer must erase it before refreshing. Callbacks
// hold the controller weakly, so a late answer does nothing to a tab that is gone.
SettingsViewController::PopupFactoryPtr SettingsViewController::NewPopupFactory() {
  return std::make_shared<AccountSyncPopupFactory>(services_.restartAction, services_.viewControllerFactory,
                                                   services_.syncClient);
}

// Other provider types report nothing, so callers pass their type along without checking it first.
void SettingsViewController::SendFacebookSync(SyncProviderType type, bool successful, bool newLink) {
  if (type == SyncProviderType::Facebook) services_.analytics.SyncWithFacebook(kAnalyticsLocation, successful, newLink);
}

// The row is disabled before anything else. Only the sign-out branch enables it again itself; the
// others leave that to RefreshProviders, which runs every frame and skips the row while its sync
// waits.
void SettingsViewController::ProviderToggle(Row& row) {
  row.SetButtonEnabled(false);
  // The pointer form of any_cast gives null instead of throwing when the tag holds another type.
  // The match is exact, so a tag must be stored as a pointer to the provider interface, not to a
  // derived class.
  const ProviderPtr* tagged = std::any_cast<ProviderPtr>(&row.Tag);
  if (!tagged || !*tagged) return;
  // The copy shares ownership, so the callbacks below can use the provider after the row is gone.
  const ProviderPtr provider = *tagged;
  const SyncProviderType type = provider->Type();
  // A second tap while this row's sync waits for its answer starts nothing.
  if (Syncing(type)) return;
  metagame::ISyncClient& sync = *services_.syncClient;
  // Both conditions count: a provider that is signed in but not yet synced goes to Synchronize
  // instead of being signed out.
  if (provider->IsLogged() && sync.IsSynced(type)) {
    if (provider->CanLogout()) {
      // Unlike LogOut, this leaves the stored link id in place, so the next sign-in takes the
      // lookup path of Synchronize and does not link again.
      provider->Logout();
      row.curValue = 0;
      row.ButtonToggleSetup();
      row.SetButtonEnabled(true);
    } else {
      services_.overlayMessages.ShowMessage(
          economy::Localized(World(), "overlay_logout_message", provider->GetProviderName()), nullptr);
    }
  } else if (provider->IsLogged()) {
    // The sign-in counts as successful here whatever the sync brings. A new link is reported
    // later, when its chest's prize arrives.
    SendFacebookSync(type, true, false);
    Synchronize(provider);
  } else if (provider->CanLogin()) {
    const PopupFactoryPtr popups = NewPopupFactory();
    // The mark is set before the call, so a callback that runs inside Login still finds it to
    // erase. Set afterwards, it would stay and keep the row disabled.
    _syncing.insert(type);
    // Success does not erase the mark: Synchronize needs it again, and its own answer removes it.
    // The row thus stays blocked across both steps.
    sync.Login(type, WhileAlive([type, provider](SettingsViewController& tab) {
                 tab.SendFacebookSync(type, true, false);
                 tab.Synchronize(provider);
               }),
               WhileAlive([type, provider, popups](SettingsViewController& tab) {
                 // The mark must go before RefreshProviders, which would otherwise skip this row
                 // and leave it disabled.
                 tab.Answered(type);
                 tab.SendFacebookSync(type, false, false);
                 tab.PresentError(popups, provider, "");
                 tab.RefreshProviders();
               }),
               WhileAlive([type](SettingsViewController& tab) {
                 // A cancelled sign-in is reported as unsuccessful like a failed one, but shows no
                 // popup.
                 tab.Answered(type);
                 tab.SendFacebookSync(type, false, false);
                 tab.RefreshProviders();
               }));
  } else {
    services_.overlayMessages.ShowMessage(
        economy::Localized(World(), "overlay_login_message", provider->GetProviderName()), nullptr);
  }
}

void SettingsViewController::Synchronize(const ProviderPtr& provider) {
  if (!provider) return;
  const SyncProviderType type = provider->Type();
  const PopupFactoryPtr popups = NewPopupFactory();
  const std::weak_ptr<SettingsViewController> self = Self();
  // The answer, with this tab while it lives; the row's sync is over once an answer is in.
  const auto answer = [self, type](auto action) {
    // The wrapper takes whatever arguments come, so one helper serves callbacks with two accounts,
    // a name and bags, or nothing.
    return [self, type, action](auto&&... arguments) {
      const std::shared_ptr<SettingsViewController> tab = self.lock();
      if (!tab) return;
      // Erasing comes before the action because the action may refresh the rows, and a marked row
      // would be passed over.
      tab->Answered(type);
      action(*tab, arguments...);
    };
  };
  const auto two = answer([popups, provider](SettingsViewController& tab, const PlayerRecoveryInfo& first,
                                             const PlayerRecoveryInfo& second) {
    tab.PresentTwoAccounts(popups, provider, first, second);
  });
  // After a sign-in the type is already in the set and this changes nothing; for a tap on a
  // provider that was signed in it is the first mark.
  _syncing.insert(type);
  // Without a stored id the backend is asked to link the provider's user to this player. With one,
  // the lookup below only checks whose account that user is.
  if (services_.playerCache.GetSyncProviderId(type).empty()) {
    services_.syncClient->SyncAccount(
        type, services_.tutorialCache.HasFinishedTutorial(),
        answer([popups, provider, type](SettingsViewController& tab, const PlayerRecoveryInfo& account) {
          // Cancelling must undo the sign-in, hence the LogOut action. No confirm action is
          // needed, as the popup's factory stores the account and restarts by itself.
          tab.PresentAccountFound(popups, provider, account, tab.LogOutAction(type), nullptr);
        }),
        two, answer([](SettingsViewController& tab, const std::string& /*userName*/) { tab.RefreshProviders(); }),
        answer([type](SettingsViewController& tab, const std::string& userName,
                      const std::vector<metagame::MatchBag>& bags) {
          // The name and the pending bags are stored before the chest is shown, since the chest
          // opens a pending bag.
          tab.services_.playerClient->SetupPlayerName(userName);
          tab.services_.bagCache.UpdatePendingChests(bags);
          tab.RefreshProviders();
          if (!bags.empty()) tab.CollectAndShowAccountLinkChest(type);
        }),
        answer([popups, provider](SettingsViewController& tab, const std::string& /*code*/) {
          // The error code is dropped; an empty message makes the factory use its default text.
          tab.PresentError(popups, provider, "");
          tab.RefreshProviders();
        }));
    return;
  }
  services_.syncClient->GetAccount(
      type, answer([popups, provider, type](SettingsViewController& tab, const PlayerRecoveryInfo& account) {
        const std::string& current = tab.services_.playerCache.PlayerId();
        // An account without a player id is reported as a duplicate, a different id is offered for
        // switching, and this player's own id needs only a refresh. The first two leave the row to
        // the next frame's refresh.
        if (account.PlayerId().empty()) {
          tab.PresentError(popups, provider,
                           economy::Localized(tab.World(), "popup_sync_account_duplicate_error_message",
                                              provider->GetProviderName()));
        } else if (account.PlayerId() != current) {
          tab.PresentAccountFound(popups, provider, account, tab.LogOutAction(type), [] {});
        } else {
          tab.RefreshProviders();
        }
      }),
      two, answer([popups, provider](SettingsViewController& tab) {
        tab.PresentError(popups, provider, "");
        tab.RefreshProviders();
      }),
      true);
}

SettingsViewController::AccountAction SettingsViewController::LogOutAction(SyncProviderType type) {
  return WhileAlive([type](SettingsViewController& tab) { tab.LogOut(type); });
}

// Clearing the stored id makes the next sync try to link again instead of looking up the old link.
void SettingsViewController::LogOut(SyncProviderType type) {
  services_.syncClient->Logout(type);
  services_.playerCache.SetSyncProviderId(type, "");
  RefreshProviders();
}

void SettingsViewController::RefreshProviders() {
  if (!TView() || !_loaded) return;
  for (const engine::Weak<Row>& weakRow : _btProvider) {
    Row* row = weakRow.Get();
    if (!row) continue;
    const ProviderPtr* provider = std::any_cast<ProviderPtr>(&row->Tag);
    // A waiting row keeps both its disabled button and its switch position until the answer is in.
    if (!provider || !*provider || Syncing((*provider)->Type())) continue;
    row->SetButtonEnabled(true);
    row->SetToggleStatus((*provider)->IsLogged());
  }
}

void SettingsViewController::DismissPresentedOverHub() {
  if (const std::shared_ptr<ISettingsProfileHub> hub = _hub.lock()) hub->DismissPresentedOverHub();
}

void SettingsViewController::PresentAccountFound(const PopupFactoryPtr& popups, const ProviderPtr& provider,
                                                 const PlayerRecoveryInfo& account, AccountAction cancel,
                                                 AccountAction confirm) {
  if (framework::ViewControllerPtr popup = popups->CreateSyncAccountConfirmationPopup(
          provider, account, std::move(cancel), std::move(confirm), nullptr)) {
    PresentViewController(std::move(popup));
  }
}

// Offers the accounts one after the other. With "one" and "two", cancelling "one" brings up "two"
// and keeps the stored link; only cancelling "two" runs LogOut and clears it. Confirming either
// ends the chain.
void SettingsViewController::PresentTwoAccounts(const PopupFactoryPtr& popups, const ProviderPtr& provider,
                                                const PlayerRecoveryInfo& first, const PlayerRecoveryInfo& second) {
  const SyncProviderType type = provider->Type();
  // The factory runs a cancel action before it signs the provider out, so the second offer is up by then.
  AccountAction offerSecond = WhileAlive([popups, provider, second, type](SettingsViewController& tab) {
    // The hub shows the first popup, so the hub has to dismiss it before the second is presented.
    tab.DismissPresentedOverHub();
    AccountAction cancelSecond = tab.WhileAlive([type](SettingsViewController& live) {
      live.LogOut(type);
      live.DismissPresentedOverHub();
    });
    tab.PresentAccountFound(popups, provider, second, std::move(cancelSecond), [] {});
  });
  PresentAccountFound(popups, provider, first, std::move(offerSecond), [] {});
}

void SettingsViewController::PresentError(const PopupFactoryPtr& popups, const ProviderPtr& provider,
                                          const std::string& message) {
  if (const std::shared_ptr<framework::IGenericPopupViewController> popup =
          popups->CreateSyncAccountErrorPopup(provider, message)) {
    PresentViewController(popup);
  }
}

void SettingsViewController::CollectAndShowAccountLinkChest(SyncProviderType type) {
  const std::shared_ptr<main_hub::IBagOpenViewController> screen =
      services_.viewControllerFactory.CreateBagOpenViewController();
  const SettingsView* view = TView();
  const std::shared_ptr<ISettingsProfileHub> hub = _hub.lock();
  // Leaving here happens before anything is collected, so no bag is opened without a place to show
  // it.
  if (!screen || !view || !hub) return;
  // The position is copied now because the fly-in starts after the bag screen closes, when the
  // view may be gone.
  const engine::Vector3 origin = view->GetTransform().Position();
  // These callbacks are handed to the screen itself; a strong pointer inside them could keep it
  // alive in a cycle.
  const std::weak_ptr<main_hub::IBagOpenViewController> weakScreen = screen;
  const std::weak_ptr<SettingsViewController> self = Self();
  const std::shared_ptr<metagame::IBagsClient> bags = services_.bagsClient;
  screen->Setup(
      [self, weakScreen, bags, origin, type] {
        // The bag comes back at once for the screen to show, while its prize arrives later through
        // the callback.
        const std::optional<metagame::MatchBag> bag = bags->CollectPendingChest(
            [self, weakScreen, origin, type](const metagame::BagPrize& prize) {
              const std::shared_ptr<SettingsViewController> tab = self.lock();
              const std::shared_ptr<main_hub::IBagOpenViewController> opened = weakScreen.lock();
              if (!tab || !opened) return;
              tab->services_.analytics.OpenPendingBag(prize, kAccountLinkBagPrefix);
              tab->SendFacebookSync(type, true, true);
              opened->ShowDrawnPrizes(prize, [self, weakScreen, origin, prize] {
                // The screen is closed before the tab is checked, so it goes away even when the
                // tab no longer exists.
                if (const std::shared_ptr<main_hub::IBagOpenViewController> done = weakScreen.lock()) {
                  done->DismissViewController();
                  done->Destroy();
                }
                const std::shared_ptr<SettingsViewController> live = self.lock();
                if (!live) return;
                const metagame::PlayerCache& player = live->services_.playerCache;
                main_hub::ICurrencyAnimator& wallet = live->services_.currencyAnimator;
                // The cache already includes the prize by now, so the count starts below it: with
                // 125 coins after a prize of 25, it runs from 100 and adds 25.
                wallet.RunCoinsAnimation(player.SoftCurrency() - prize.SoftCurrency(), prize.SoftCurrency(), origin,
                                         nullptr);
                wallet.RunGemsAnimation(player.HardCurrency() - prize.HardCurrency(), prize.HardCurrency(), origin,
                                        nullptr);
              });
            },
            [self](const std::string& code) {
              if (const std::shared_ptr<SettingsViewController> tab = self.lock()) tab->ShowUnexpectedError(code);
            });
        return bag ? main_hub::BagData(*bag, 0) : main_hub::BagData(std::string());
      },
      [bags](const metagame::BagPrize& prize) { bags->ApplyOpeningChestRewards(prize, nullptr); }, nullptr);
  hub->PresentOverHub(screen);
}

void SettingsViewController::ShowUnexpectedError(const std::string& code) {
  services_.wireframe.ShowMessage(economy::Localized(World(), "generic_error", code), nullptr);
}

}  // namespace social
