/*
 * Fills the settings tab with rows and carries each change to the service that keeps it. Present
 * builds the rows once, some of them only when the remote configuration allows, and each row
 * reports back through a callback that holds the tab weakly. Menus and popups go up through the
 * profile hub, which is also held weakly, so SetProfileHubViewController has to run before they
 * can appear. Language and graphics changes end in the restart action, while music, sound and
 * region changes take no restart.
 */
#include "ui/screens/social/settings_view_controller.h"

#include <algorithm>
#include <any>
#include <cassert>
#include <utility>

#include "assets/arenas/quality_wrapper.h"
#include "core/config/defines.h"
#include "platform/native/url_opener.h"
#include "services/customer_support.h"
#include "services/localization_format.h"
#include "services/localization_manager.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

SettingsViewController::SettingsViewController(engine::World& world, const std::string& viewTemplate,
                                               SettingsServices services)
    : TabBarItemViewController(world, viewTemplate), world_(world), services_(std::move(services)) {
  // The three clients are required; the next line already dereferences the sync client.
  assert(services_.syncClient && services_.bagsClient && services_.playerClient);
  _syncProviders = services_.syncClient->Providers();
  // Both delegates look the manager up on each call and hold the world by reference, so the world
  // must outlive them. Without a manager the language list is empty and English counts as
  // selected.
  BuildTimeLanguagesDelegate = [&world] {
    services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
    return manager ? manager->BuildTimeLanguages() : std::vector<services::LocalizationLanguage>{};
  };
  SelectedLanguageDelegate = [&world] {
    services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
    return manager ? manager->SelectedLanguage() : std::string(services::LocalizationManager::EnglishLangId);
  };
}

// Needs a shared_ptr that already owns the tab, so neither this nor the callback helpers built on
// it can be used in the constructor.
std::weak_ptr<SettingsViewController> SettingsViewController::Self() {
  return std::static_pointer_cast<SettingsViewController>(shared_from_this());
}

// The locked pointer keeps the tab alive for the length of the action, even if the action drops
// the last other owner. Once the tab is gone the returned function does nothing.
std::function<void()> SettingsViewController::WhileAlive(std::function<void(SettingsViewController&)> action) {
  return [self = Self(), action = std::move(action)] {
    if (const std::shared_ptr<SettingsViewController> live = self.lock()) action(*live);
  };
}

SettingsButtonView::Callback SettingsViewController::RowCallback(void (SettingsViewController::*method)(Row&)) {
  return [self = Self(), method](Row& row) {
    if (const std::shared_ptr<SettingsViewController> live = self.lock()) ((*live).*method)(row);
  };
}

// Menu rows ask the tab to open their menu through this, as presenting it takes the screen factory
// and the hub.
SettingsButtonView::MenuOpener SettingsViewController::MenuOpener() {
  return [self = Self()](const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
                         SettingsButtonView::MenuClosed closed) {
    if (const std::shared_ptr<SettingsViewController> live = self.lock()) {
      live->PresentContextMenu(title, options, currentIndex, std::move(closed));
    }
  };
}

std::string SettingsViewController::Text(const std::string& key) const { return economy::Localized(World(), key); }

std::vector<SettingsButtonView*> SettingsViewController::ProviderRows() const {
  std::vector<Row*> rows;
  for (const engine::Weak<Row>& row : _btProvider) {
    if (Row* live = row.Get()) rows.push_back(live);
  }
  return rows;
}

// ---- The tab ----

std::string SettingsViewController::GetName() { return Text("settings_title"); }

std::optional<engine::Sprite> SettingsViewController::GetIcon() {
  const SettingsView* view = TView();
  return view ? view->GetIcon() : std::nullopt;
}

void SettingsViewController::SetProfileHubViewController(const std::shared_ptr<ISettingsProfileHub>& hub) {
  // The per-frame provider refresh is installed here, so it starts with the first hub and not with
  // construction.
  _hub = hub;
  if (SettingsView* view = TView())
    view->Setup(WhileAlive([](SettingsViewController& tab) { tab.RefreshProviders(); }));
}

void SettingsViewController::Present() {
  // The flag is set at the end of BuildRows, so a call that finds no view leaves it unset and the
  // next Present tries again.
  if (_loaded) return;
  BuildRows();
}

void SettingsViewController::PresentViewController(framework::ViewControllerPtr screen) {
  // A screen that the tab itself presents is dismissed and destroyed before the new one goes to
  // the hub. With no live hub the new screen is not shown.
  if (const framework::ViewControllerPtr own = PresentedViewController()) {
    DismissViewController(own);
    own->Destroy();
  }
  if (const std::shared_ptr<ISettingsProfileHub> hub = _hub.lock()) hub->PresentOverHub(std::move(screen));
}

void SettingsViewController::PresentContextMenu(const std::string& title, const std::vector<std::string>& options,
                                                int32_t currentIndex, SettingsButtonView::MenuClosed closed) {
  const std::shared_ptr<SettingsContextMenuViewController> menu =
      services_.viewControllerFactory.CreateSettingsContextMenuViewController(title, options, currentIndex,
                                                                              std::move(closed));
  // When the factory builds no menu, nothing opens and `closed` never runs.
  if (menu) PresentViewController(menu);
}

// ---- Rows ----

void SettingsViewController::BuildRows() {
  SettingsView* view = TView();
  if (!view) return;
  const std::string off = Text("button_off_label");
  const std::string on = Text("button_on_label");
  const core::RemoteConfigPtr remote = services_.configuration.RemoteConfig();
  view->ButtonAdd(Text("settings_music_label"), off, on, services_.preferences.GetMusicEnabled() ? 1 : 0,
                  RowCallback(&SettingsViewController::MusicToggle), false);
  view->ButtonAdd(Text("settings_sfx_label"), off, on, services_.preferences.GetSfxEnabled() ? 1 : 0,
                  RowCallback(&SettingsViewController::SoundFxToggle), false);
  if (remote->EnableStrokeTypeIndicator()) AddStrokeTypeIndicatorRow(*view);
  AddProviderRows(*view);
  if (remote->EnableRedeem()) {
    view->ButtonAdd(Text("settings_redeem_code_label"), RowCallback(&SettingsViewController::OnRedeemCodeClick));
  }
  if (remote->EnableLocalization()) AddLanguageRow(*view);
  // Needs both the switch and a region list already in the cache; both are read at this one
  // moment, since the rows are built once.
  if (remote->EnableCustomRegions() && services_.regionCache.HasRegions()) AddRegionRow(*view);
  AddGraphicsRow(*view);
  view->ButtonAdd(Text("settings_tos_label"), RowCallback(&SettingsViewController::TermsOfServiceClick));
  view->ButtonAdd(Text("settings_pp_label"), RowCallback(&SettingsViewController::PrivacyPolicyClick));
  // Unlike the optional rows above, this one is added in either case and then shown or hidden, so
  // it keeps its place in the list.
  if (Row* support =
          view->ButtonAdd(Text("settings_cs_label"), RowCallback(&SettingsViewController::CustomerSupportClick))) {
    support->SetActive(remote->EnableCustomerSupport());
  }
  // Comes after the last add, because rows added later would get no enter clip from this call.
  view->TransitionEnter(nullptr);
  _loaded = true;
}

void SettingsViewController::AddStrokeTypeIndicatorRow(SettingsView& view) {
  const auto [enabled, stored] = services_.preferences.GetStrokeTypeIndicatorEnabled();
  bool initial = enabled;
  // Without a stored choice the default depends on progress: on below the configured tour, off
  // from that tour up. With a limit of 4, highest unlocked tour 3 starts on and tour 4 starts off.
  // The default is only displayed here, not saved.
  if (!stored) {
    const int32_t tour = services_.toursConfig.GetHighestUnlockedTour(services_.playerCache.MaxTrophies()).TourNumber();
    initial = tour < services_.configuration.RemoteConfig()->DisableDefaultStrokeTypeIndicatorAtTour();
  }
  view.ButtonAdd(Text("stroke_type_indicator_label"), Text("button_off_label"), Text("button_on_label"),
                 initial ? 1 : 0, RowCallback(&SettingsViewController::StrokeTypeIndicatorToggle), false);
}

void SettingsViewController::AddProviderRows(SettingsView& view) {
  for (const ProviderPtr& provider : _syncProviders) {
    if (!provider || !provider->IsEnabled()) continue;
    const bool logged = provider->IsLogged();
    // The last argument is true only for a provider that is logged in now but could not log in
    // again. One that is logged out passes false whatever CanLogin says.
    Row* row = view.ButtonAdd(provider->GetProviderName(), Text("settings_disconnected"), Text("settings_connected"),
                              logged ? 1 : 0, RowCallback(&SettingsViewController::ProviderToggle),
                              !provider->CanLogin() && logged);
    if (!row) continue;
    // The tag ties the row to its provider. Positions would not do, since skipped providers and
    // the rows above shift them.
    row->Tag = provider;
    _btProvider.emplace_back(row);
  }
}

void SettingsViewController::AddLanguageRow(SettingsView& view) {
  // LanguageChange reads the chosen position against a fresh AvailableLanguages list, so the names
  // must keep that list's order.
  const std::vector<services::LocalizationLanguage> languages = AvailableLanguages();
  const std::string selected = SelectedLanguageDelegate ? SelectedLanguageDelegate() : std::string();
  std::vector<std::string> names;
  // Position 0 stays current when the selected language is not among those offered.
  int32_t current = 0;
  for (size_t i = 0; i < languages.size(); ++i) {
    names.push_back(languages[i].DisplayName());
    if (languages[i].Id() == selected) current = static_cast<int32_t>(i);
  }
  view.ButtonAdd(Text("settings_language_label"), std::move(names), current,
                 RowCallback(&SettingsViewController::LanguageChange), MenuOpener());
}

void SettingsViewController::AddRegionRow(SettingsView& view) {
  metagame::RegionCache& regions = services_.regionCache;
  // Runs parallel to `options`, with the automatic entry first, so that RegionChange can turn a
  // position back into a region. Regions A and B give automatic, A, B, and a custom region B makes
  // position 2 current.
  _regionValues = {kAutomaticRegion};
  std::vector<std::string> options = {economy::Localized(World(), "region_auto", GetRegionName(regions.AutoRegion()))};
  for (const std::string& region : regions.Regions()) {
    _regionValues.push_back(region);
    options.push_back(GetRegionName(region));
  }
  int32_t current = 0;
  if (!regions.CustomRegion().empty()) {
    // The search starts after the automatic entry, so a custom region can't match it. A region no
    // longer in the list falls back to position 0.
    const auto found = std::find(_regionValues.begin() + 1, _regionValues.end(), regions.CustomRegion());
    if (found != _regionValues.end()) current = static_cast<int32_t>(found - _regionValues.begin());
  }
  view.ButtonAdd(Text("region_label"), std::move(options), current, RowCallback(&SettingsViewController::RegionChange),
                 MenuOpener());
}

void SettingsViewController::AddGraphicsRow(SettingsView& view) {
  std::vector<std::string> options;
  // Options are added by level from 0 up, so a position in the menu is the quality level itself;
  // GraphicsChange relies on that.
  for (int32_t level = 0; level < assets::QualityWrapper::NumberOfQualities(); ++level) {
    options.push_back(Text("settings_graphics_" + assets::QualityWrapper::QualityName(level)));
  }
  view.ButtonAdd(Text("settings_graphics_label"), std::move(options), assets::QualityWrapper::Level(World()),
                 RowCallback(&SettingsViewController::GraphicsChange), MenuOpener());
}

// ---- Row callbacks ----

bool SettingsViewController::Flip(Row& row) {
  // Any value other than 1 turns into 1, so the result is always 0 or 1. The value changes before
  // ButtonToggleSetup, which has to work from the new state, and that new state is returned.
  row.curValue = row.curValue == 1 ? 0 : 1;
  row.ButtonToggleSetup();
  return row.curValue == 1;
}

void SettingsViewController::MusicToggle(Row& row) {
  // Flip has already changed the row, so the branch follows the new state: a row that was off
  // enables music here.
  if (Flip(row)) {
    services_.preferences.EnableMusic();
  } else {
    services_.preferences.DisableMusic();
  }
}

void SettingsViewController::SoundFxToggle(Row& row) {
  if (Flip(row)) {
    services_.preferences.EnableSfx();
  } else {
    services_.preferences.DisableSfx();
  }
}

void SettingsViewController::StrokeTypeIndicatorToggle(Row& row) {
  if (Flip(row)) {
    services_.preferences.EnableStrokeTypeIndicator();
  } else {
    services_.preferences.DisableStrokeTypeIndicator();
  }
}

void SettingsViewController::OnRedeemCodeClick(Row& /*row*/) {
  const std::shared_ptr<RedeemCodeViewController> popup =
      services_.viewControllerFactory.CreateRedeemCodeViewController();
  if (!popup) return;
  // The callback is handed to the popup itself, so a shared pointer in it could make the popup
  // keep itself alive.
  const std::weak_ptr<RedeemCodeViewController> weakPopup = popup;
  popup->Setup([self = Self(), weakPopup](int32_t coins, int32_t gems) {
    // The popup is taken down before the currency flies in. The two checks are independent: the
    // animation still runs if the popup has already gone.
    if (const std::shared_ptr<RedeemCodeViewController> live = weakPopup.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
    if (const std::shared_ptr<SettingsViewController> tab = self.lock()) tab->RedeemCodeCurrencyAnimation(coins, gems);
  });
  PresentViewController(popup);
}

void SettingsViewController::LanguageChange(Row& row) {
  const std::vector<services::LocalizationLanguage> languages = AvailableLanguages();
  // The list is fetched anew and may be shorter than when the row was built, so the position is
  // checked before use.
  if (row.curValue < 0 || static_cast<size_t>(row.curValue) >= languages.size()) return;
  const std::string& id = languages[static_cast<size_t>(row.curValue)].Id();
  const std::string selected = SelectedLanguageDelegate ? SelectedLanguageDelegate() : std::string();
  // Closing the menu on the language already in use must not restart the game.
  if (id == selected) return;
  // Saved before the restart action runs, so the choice is already stored when the restart begins.
  services_.preferences.SetLanguage(id);
  if (services_.restartAction) services_.restartAction();
}

void SettingsViewController::GraphicsChange(Row& row) {
  // Picking the level already in force changes nothing and avoids a restart.
  if (row.curValue == assets::QualityWrapper::Level(World())) return;
  assets::QualityWrapper::SetQuality(World(), row.curValue);
  if (services_.restartAction) services_.restartAction();
}

void SettingsViewController::RegionChange(Row& row) {
  // Position 0 is the automatic entry, so it drops the custom region, as does a position outside
  // the list. Other positions map through the list that AddRegionRow filled.
  if (row.curValue <= 0 || static_cast<size_t>(row.curValue) >= _regionValues.size()) {
    services_.regionCache.SetCustomRegion("");
  } else {
    services_.regionCache.SetCustomRegion(_regionValues[static_cast<size_t>(row.curValue)]);
  }
}

void SettingsViewController::TermsOfServiceClick(Row& /*row*/) {
  native::UrlOpenerOf(World()).OpenURL(std::string(core::Defines::termsOfServiceURL));
}

void SettingsViewController::PrivacyPolicyClick(Row& /*row*/) {
  native::UrlOpenerOf(World()).OpenURL(std::string(core::Defines::privacyPoliceURL));
}

void SettingsViewController::CustomerSupportClick(Row& /*row*/) {
  services::CustomerSupport::Show(World(), kCustomerSupportPlacement);
}

std::vector<services::LocalizationLanguage> SettingsViewController::AvailableLanguages() const {
  std::vector<services::LocalizationLanguage> languages =
      BuildTimeLanguagesDelegate ? BuildTimeLanguagesDelegate() : std::vector<services::LocalizationLanguage>{};
  const auto& enabled = services_.configuration.RemoteConfig()->EnableLanguages();
  // An empty setting means no filter, not that no language is allowed.
  if (enabled.empty()) return languages;
  // Removes what is not enabled and keeps the build's order: with en, de, fr built in and fr, en
  // enabled, the result is en, fr.
  std::erase_if(languages, [&enabled](const services::LocalizationLanguage& language) {
    return std::find(enabled.begin(), enabled.end(), language.Id()) == enabled.end();
  });
  return languages;
}

std::string SettingsViewController::GetRegionName(const std::string& regionId) const {
  // The dash stands in for a region that is not known, such as an automatic region not yet
  // determined.
  if (regionId.empty()) return "-";
  // Text keys use lower case, so the id EU looks up region_eu.
  return Text("region_" + services::ApplyCaseRule(regionId, services::LocalizationPreprocess::AllLowerCase, ""));
}

void SettingsViewController::RedeemCodeCurrencyAnimation(int32_t coins, int32_t gems) {
  const SettingsView* view = TView();
  if (!view) return;
  const engine::Vector3 origin = view->GetTransform().Position();
  // Only one animation runs: any gems win over coins, and coins are animated when there are none.
  if (gems < 1) {
    // The start value is the cached balance less the reward, so the cache must already include it:
    // a balance of 500 after gaining 100 counts up from 400. The gems branch works the same way.
    services_.currencyAnimator.RunCoinsAnimation(services_.playerCache.SoftCurrency() - coins, coins, origin, nullptr);
  } else {
    services_.currencyAnimator.RunGemsAnimation(services_.playerCache.HardCurrency() - gems, gems, origin, nullptr);
  }
}

}  // namespace social
