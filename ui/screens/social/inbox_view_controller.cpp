/*
 * Connects an inbox page to the hub, the claims and bags clients and the player's caches. The
 * constructor hands the view its mailbox and texts, Present opens the page and subscribes to its
 * requests, and Dismiss undoes that. Each frame the view's update compares the hub's presented
 * controller with this tab's parent, and _focused then decides whether a loaded page is shown or
 * hidden. Claims run as a chain of callbacks that hold the tab weakly: request, reward animations,
 * bag screen, message, reload.
 */
#include "ui/screens/social/inbox_view_controller.h"

#include <map>
#include <utility>

#include "core/json/json_object_extensions.h"
#include "services/localization_manager.h"
#include "services/mailbox_pages.h"
#include "services/web_view.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

InboxViewController::InboxViewController(engine::World& world, const std::string& view_template, InboxServices services,
                                         services::Mailbox* mailbox, std::function<void()> loadCallback)
    : main_hub::TabBarItemViewController<InboxView>(world, view_template),
      services_(std::move(services)),
      mailbox_(mailbox),
      loadCallback_(std::move(loadCallback)),
      languageDictionary_(BuildLanguageDictionary(world)) {
  InboxView* view = TView();
  if (!view) return;
  // Both are set before Present can open the page, because the web view is built from the
  // dictionary as it stands at that moment.
  view->Mailbox = mailbox_;
  view->LanguageDictionary = languageDictionary_;
  // This subscription and backHome_ are made once and last through Dismiss; the others are made by
  // Present and reset by Dismiss.
  pageLoadFinished_ = view->OnPageLoadFinished.Subscribe([this](bool success) {
    // A failed load marks nothing read: the badge stays for mails nobody saw.
    if (!success) return;
    // UpdateFocus rather than Show: a page that finishes loading under another screen stays hidden
    // until the tab has focus again.
    UpdateFocus(kFocusFadeSeconds);
    if (loadCallback_) loadCallback_();
    // Counted after the callback has marked the mails read, so the badge shows what is left, not
    // the old number.
    UpdateCount();
  });
  backHome_ = view->OnBackHome.Subscribe([this] { Back(); });
}

std::string InboxViewController::BuildLanguageDictionary(engine::World& world) const {
  std::map<std::string, std::string> texts;
  if (services::LocalizationManager* manager = services::LocalizationManager::Instance(world)) {
    if (const services::LocalizationTable* strings = manager->GetCurrentLanguageStrings()) {
      texts.insert(strings->begin(), strings->end());
    }
  }
  if (assets::IItemAssetsFactory* names = services_.itemAssetsFactory) {
    for (const gameplay_data::ItemConfigPtr& item : services_.itemsConfig.GetAllItemsList()) {
      // Assignment, not insert: where an item id equals a string key, the item's name wins.
      texts[item->Id()] = economy::Localized(world, names->GetItemNameKey(item->Id()));
    }
  }
  core::Json dictionary = core::Json::object();
  for (auto& [key, text] : texts) dictionary[key] = std::move(text);
  return dictionary.dump();
}

std::weak_ptr<InboxViewController> InboxViewController::Self() {
  // shared_from_this throws while no shared_ptr owns the object, so this cannot be called from the
  // constructor; the lambdas there capture this instead.
  return std::static_pointer_cast<InboxViewController>(shared_from_this());
}

void InboxViewController::Present() {
  InboxView* view = TView();
  if (!view) return;
  loadingPresented_ = services_.wireframe.PresentedLoading().Subscribe([this] { OnLoadingPresented(); });
  loadingDismissed_ = services_.wireframe.DismissedLoading().Subscribe([this] { OnLoadingDismissed(); });
  // All four must hold for the page to open; an empty EnabledDelegate counts as off. Otherwise the
  // disabled content is shown and no web view is built here.
  if (mailbox_ && services::WebView::IsSupported(view->GetWorld()) && EnabledDelegate && EnabledDelegate()) {
    view->SetEnabled(true);
    view->Open();
  } else {
    view->SetEnabled(false);
  }
  claimReward_ = view->OnClaimReward.Subscribe([this](const std::string& id) { ClaimRewards(id); });
  openNews_ = view->OnOpenNews.Subscribe([this](const std::string& path) { ShowInboxMessage(path); });
  update_ = view->OnUpdate.Subscribe([this] { CheckFocus(); });
}

void InboxViewController::Dismiss() {
  loadingPresented_.Reset();
  loadingDismissed_.Reset();
  claimReward_.Reset();
  openNews_.Reset();
  update_.Reset();
  if (InboxView* view = TView()) view->DestroyWebView();
}

void InboxViewController::Back() { services_.mainHub.ShowInitialTab(); }

void InboxViewController::UpdateCount() {
  InboxMenuTabBarItemView* item = tabItem_.Get();
  if (!item) return;
  const int count = UnreadCountDelegate ? UnreadCountDelegate() : 0;
  // A count of 0 or less hides the badge; 12 shows "12".
  if (count < 1) {
    item->DeactivateBadge();
  } else {
    item->ActivateBadge(std::to_string(count));
  }
}

void InboxViewController::CheckFocus() {
  const framework::ViewControllerPtr parent = ParentViewController();
  // Without a parent the tab counts as not on top, so the page hides.
  const bool onTop = parent && services_.mainHub.PresentedViewController() == parent;
  SetFocused(onTop);
}

void InboxViewController::SetFocused(bool focused) {
  // CheckFocus calls this on every update, so only a change may pass; otherwise Show would start
  // again each frame.
  if (focused == _focused) return;
  _focused = focused;
  UpdateFocus(kFocusFadeSeconds);
}

void InboxViewController::UpdateFocus(float time) {
  if (_focused) {
    OnFocus(time);
  } else {
    OnLostFocus();
  }
}

void InboxViewController::OnFocus(float time) {
  if (InboxView* view = TView()) view->Show(time);
}

void InboxViewController::OnLostFocus() {
  if (InboxView* view = TView()) view->Hide();
}

void InboxViewController::OnLoadingPresented() {
  // Close, not Hide: the web view is dropped and the spinner goes too, so OnLoadingDismissed
  // starts from a new page.
  if (InboxView* view = TView()) view->Close();
}

void InboxViewController::OnLoadingDismissed() {
  if (InboxView* view = TView()) view->Open();
}

void InboxViewController::ShowInboxMessage(const std::string& path) {
  services_.analytics.ClickedNews(path);
  InboxView* view = TView();
  // The article's address is the main page's with the path added, so path "abc" loads the main
  // address followed by "/abc".
  if (view && mailbox_) view->Load(services::NewsArticleUri(mailbox_->GetMainHtmlUri(), path));
}

void InboxViewController::ClaimRewards(const std::string& id) {
  services_.analytics.ClickedClaim(id);
  if (InboxView* view = TView()) view->Hide();
  // The answer may come after the tab is destroyed. The callbacks then find no tab and show
  // nothing.
  const std::weak_ptr<InboxViewController> self = Self();
  services_.claimsClient->ClaimRewards(
      id,
      [self](const metagame::PackReward& reward) {
        const auto tab = self.lock();
        if (!tab) return;
        tab->GiveSoftCurrencyReward(reward);
        tab->GiveHardCurrencyReward(reward);
        tab->GiveItemsReward(reward);
        tab->GiveChestReward(reward);
        tab->ShowMessageThenReload("claim_reward_claimed");
      },
      [self] {
        if (const auto tab = self.lock()) tab->ShowMessageThenReload("claim_reward_failed");
      },
      [self] {
        if (const auto tab = self.lock()) tab->ShowMessageThenReload("claim_reward_already_claimed");
      });
}

void InboxViewController::ShowMessageThenReload(const std::string& key) {
  InboxView* view = TView();
  if (!view) return;
  const std::weak_ptr<InboxViewController> self = Self();
  services_.wireframe.ShowMessage(economy::Localized(view->GetWorld(), key), [self] {
    const auto tab = self.lock();
    if (!tab) return;
    // Loads the main page, whichever page the claim came from, so the list reflects the claim's
    // outcome.
    if (InboxView* page = tab->TView()) page->Load();
  });
}

void InboxViewController::GiveSoftCurrencyReward(const metagame::PackReward& reward) {
  InboxView* view = TView();
  // The cache already holds the reward when this runs, so the animation starts at the balance less
  // the reward: with 150 coins after a reward of 50 it starts at 100 and adds 50. The gems below
  // work the same way.
  if (!view || reward.SoftCurrency() <= 0) return;
  services_.mainHub.CurrencyAnimator().RunCoinsAnimation(services_.playerCache.SoftCurrency() - reward.SoftCurrency(),
                                                         reward.SoftCurrency(), view->GetTransform().Position(),
                                                         nullptr);
}

void InboxViewController::GiveHardCurrencyReward(const metagame::PackReward& reward) {
  InboxView* view = TView();
  if (!view || reward.HardCurrency() <= 0) return;
  services_.mainHub.CurrencyAnimator().RunGemsAnimation(services_.playerCache.HardCurrency() - reward.HardCurrency(),
                                                        reward.HardCurrency(), view->GetTransform().Position(),
                                                        nullptr);
}

// The claims client put the items in the inventory cache; nothing shows them here.
void InboxViewController::GiveItemsReward(const metagame::PackReward& /*reward*/) {}

void InboxViewController::GiveChestReward(const metagame::PackReward& reward) {
  // The reward only says whether to start; the cache says whether to go on. Bags that were pending
  // before the claim are therefore opened as well, and the chain ends when none is left.
  if (!reward.Chests().empty() && services_.bagCache.HasPendingChest()) OpenPendingChest(reward);
}

// Opens one pending bag on its own screen. The first callback asks the bags client for the chest
// and gives the screen the bag; when the prize arrives it is shown, and once that is over the
// screen is dismissed and destroyed and GiveChestReward looks for the next bag. With three bags
// pending, three screens are made in turn, never two at once.
void InboxViewController::OpenPendingChest(const metagame::PackReward& reward) {
  const std::shared_ptr<main_hub::IBagOpenViewController> screen = services_.mainHub.CreateBagOpenViewController();
  if (!screen) return;
  // The screen keeps these callbacks, so a shared pointer inside them would keep the screen alive
  // through itself.
  const std::weak_ptr<main_hub::IBagOpenViewController> weakScreen = screen;
  const std::weak_ptr<InboxViewController> self = Self();
  const std::shared_ptr<metagame::IBagsClient> bags = services_.bagsClient;
  screen->Setup(
      [self, weakScreen, bags, reward] {
        const std::optional<metagame::MatchBag> bag = bags->CollectPendingChest(
            [self, weakScreen, reward](const metagame::BagPrize& prize) {
              const auto opened = weakScreen.lock();
              if (!opened) return;
              opened->ShowDrawnPrizes(prize, [self, weakScreen, reward] {
                const auto tab = self.lock();
                const auto done = weakScreen.lock();
                if (!tab || !done) return;
                tab->services_.mainHub.DismissViewController(
                    std::dynamic_pointer_cast<framework::ViewController>(done));
                done->Destroy();
                // Only after the old screen is gone, so the next one is not created beside it.
                tab->GiveChestReward(reward);
              });
            },
            [self](const std::string& code) {
              if (const auto tab = self.lock()) tab->ShowUnexpectedError(code);
            });
        return bag ? main_hub::BagData(*bag, 0) : main_hub::BagData(std::string());
      },
      [bags](const metagame::BagPrize& prize) { bags->ApplyOpeningChestRewards(prize, nullptr); }, nullptr);
  services_.mainHub.PresentViewController(std::dynamic_pointer_cast<framework::ViewController>(screen));
}

void InboxViewController::ShowUnexpectedError(const std::string& code) {
  InboxView* view = TView();
  if (!view) return;
  // No callback: unlike the claim messages, this one does not reload the page.
  services_.wireframe.ShowMessage(
      economy::Localized(view->GetWorld(), "generic_error", services::LocalizationArguments{code}), nullptr);
}

}  // namespace social
