/*
 * Runs the sign-up screen: fills the view from the tournament, refreshes it on the view's Updated
 * event, and leads the player from the sign-up button to the server request. The button first goes
 * through a currency check, which ends in a confirmation popup or an offer to cover missing coins
 * with gems. Agreeing to either leads to an optional registration form and then to SignUp, where
 * one flag blocks a second request until the first is answered. The selected league is shared by
 * these steps and must be set before any of them. Popups are handled by callbacks that hold weak
 * references, so they may outlast this screen.
 */
#include "ui/screens/tournaments/tournament_sign_up_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/metagame_utils.h"
#include "services/localization_format.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"

namespace tournaments {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using metagame::TournamentState;
using Sound = assets::ButtonSoundType;

// Wraps a callback so that it does nothing once this controller is gone, and passes its arguments
// through otherwise. It needs a shared_ptr that already owns the controller, so it cannot be used
// during construction, where weak_from_this is still empty and the callback would never run. The
// return type is deduced, so this definition must stay above its uses.
template <typename Call>
auto TournamentSignUpViewController::WhileAlive(Call call) {
  return [weak = weak_from_this(), call = std::move(call)](auto&&... arguments) {
    if (weak.lock()) call(std::forward<decltype(arguments)>(arguments)...);
  };
}

TournamentSignUpViewController::TournamentSignUpViewController(
    engine::World& world, const std::string& viewTemplate, TournamentSignUpServices services,
    std::shared_ptr<const metagame::Tournament> tournament,
    shared::CustomizationPromisePtr<assets::TournamentAssets> customization)
    : ViewControllerImplementation<TournamentSignUpView>(world, viewTemplate),
      _s(std::move(services)),
      _tournament(std::move(tournament)),
      _tournamentAssetsPromise(std::move(customization)) {
  // Set-up happens inside the constructor, before a shared_ptr owns the object. That is why
  // SetupView binds its handlers to plain `this` and keeps the subscriptions in members instead of
  // using WhileAlive.
  SetupView();
}

TournamentSignUpViewController::~TournamentSignUpViewController() { Unregister(); }

void TournamentSignUpViewController::Unregister() {
  // The member is emptied before the call, so the unregistering runs once even though both Dismiss
  // and the destructor ask for it.
  if (assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

std::shared_ptr<const assets::TournamentAssets> TournamentSignUpViewController::Customization() const {
  return _tournamentAssetsPromise->AssetOrDefault();
}

std::string TournamentSignUpViewController::Text(std::string_view key,
                                                 const services::LocalizationArguments& arguments) const {
  return _s.texts.GetLocalizedString(key, arguments);
}

// Presents a screen, or logs which one is missing and returns false. Callers that must set a popup
// up before showing it pass nullptr here on failure, just to get the same log line.
bool TournamentSignUpViewController::PresentOnHub(const framework::ViewControllerPtr& screen, const char* what) {
  if (!screen) {
    core::Logger::LogError("The screen factory gave the sign-up screen no {screen}", std::string(what));
    return false;
  }
  _s.mainHub.PresentViewController(screen);
  return true;
}

// Takes a weak reference because the popup stores the callback that calls this; a strong one there
// would keep the popup alive through itself. The local shared_ptr holds the screen between
// dismissal and Destroy, even if the hub drops its own reference. A screen already freed is
// ignored.
void TournamentSignUpViewController::CloseOnHub(const std::weak_ptr<framework::IViewController>& screen) {
  const std::shared_ptr<framework::IViewController> shown = screen.lock();
  if (!shown) return;
  _s.mainHub.DismissViewController(shown);
  shown->Destroy();
}

// ---- Set-up and refresh ----

void TournamentSignUpViewController::SetupView() {
  TournamentSignUpView* view = TView();
  if (!view) return;
  // Handlers are bound before the view is filled, so an event raised during the set-up below is
  // not missed.
  _signUpClicked = view->SignUpClicked.Subscribe([this] { SignUpClicked(); });
  _leagueSelected =
      view->LeagueSelected.Subscribe([this](const metagame::TournamentLeague& league) { SelectLeague(league); });
  _rewardSelected =
      view->RewardSelected.Subscribe([this](const metagame::TournamentReward& reward) { ShowReward(reward); });
  _rulesClicked = view->RulesClicked.Subscribe([this] { ShowRules(); });
  _updated = view->Updated.Subscribe([this] { UpdateView(); });
  // Has to come before SetLeagues, whose cells read the sprite callback and the localizer as they
  // are built. The lambdas capture the factories rather than this controller, and the bag art
  // callback is made from the customization as it stands now.
  view->Setup(
      [&views = _s.viewAssetsFactory](const std::string& type) {
        return views.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(type));
      },
      _s.bagAssetsFactory.GetTournamentSmallBagSpriteCallback(Customization()),
      [&items = _s.itemAssetsFactory](const std::string& id) { return items.GetItemSprite(id); }, _s.texts);
  view->SetQualificationRounds(_tournament->QualificationRounds());
  view->SetFinalRound(_tournament->FinalRound());
  // The pointers lead into the tournament, which this controller co-owns; _selectedLeague is one
  // of them. The cells have to exist before UpdateLeague runs, or there would be none to mark as
  // selected.
  std::vector<const metagame::TournamentLeague*> leagues;
  for (const metagame::TournamentLeague& league : _tournament->Leagues()) leagues.push_back(&league);
  view->SetLeagues(leagues);
  _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCustomizable(
      _tournamentAssetsPromise,
      static_cast<assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>>*>(view));
  if (_tournament->HasIntermediateRound()) view->SetIntermediateRound(_tournament->IntermediateRound());
  const std::string& playerLeague = PlayerLeagueType();
  // First choice is the tournament league suggested for the player's own league. An unknown league
  // throws and is logged here, so the screen still opens.
  try {
    UpdateLeague(_tournament->GetSuggestedLeague(_s.eventsConfig.GetLeagueInfoBySubleague(playerLeague).LeagueType()));
  } catch (const std::out_of_range&) {
    core::Logger::LogError("No tournament league holds the player's league {league}", playerLeague);
  }
  // Covers both ways the first attempt can fail, the exception and a null suggestion, which
  // UpdateLeague ignores. If this gives no league either, the screen stays up but RequestSignUp
  // refuses to go on.
  if (!_selectedLeague) UpdateLeague(_tournament->GetSuggestedLeague(""));
  UpdateView();
}

const std::string& TournamentSignUpViewController::PlayerLeagueType() const {
  return _tournament->GetPlayerLeagueType(_s.leagueCache);
}

bool TournamentSignUpViewController::CanEnroll(const metagame::TournamentLeague& league) const {
  return _tournament->CanEnrollToLeague(league.Type(), PlayerLeagueType(), _s.eventsConfig);
}

// Ignores null and the league already selected, so a repeated click does not rebuild the prize
// list. The fields of the previous league are otherwise replaced one by one, which is why a new
// league-dependent text belongs here rather than in UpdateView.
void TournamentSignUpViewController::UpdateLeague(const metagame::TournamentLeague* league) {
  TournamentSignUpView* view = TView();
  if (!league || league == _selectedLeague || !view) return;
  _selectedLeague = league;
  view->SetSelectedLeague(league);
  view->SetEntryFee(league->EntryCost());
  view->SetMatchRegistrationFee(league->MatchRegistrationFee());
  view->SetMatchReward(league->MatchReward());
  // The rewards are gathered in a local list and handed over only when complete. If reading them
  // throws, the view gets an empty list, so it shows neither half a list nor the previous league's
  // prizes.
  try {
    std::vector<metagame::TournamentReward> rewards;
    for (const metagame::TournamentReward& reward : league->GetRewards()) rewards.push_back(reward);
    view->SetRewards(std::move(rewards));
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Tournament league {league} without rewards: {error}", league->Type(),
                           std::string(error.what()));
    view->SetRewards({});
  }
  view->SetCapLevel(_s.eventsConfig.GetLeagueInfo(league->Type()).CapLevel());
  view->SetBlockedLeagueText(CanEnroll(*league) ? std::string() : GetBlockedLeagueText(*league));
}

// Chooses among four texts by two questions: whether the player's maximum league counts, and
// whether the allowed range is a single league. A range from 3 to 3 passes one argument, 3; a
// range from 3 to 5 uses a "from_to" key and passes both ends.
std::string TournamentSignUpViewController::GetBlockedLeagueText(const metagame::TournamentLeague& league) const {
  const auto& range = league.SignUpAllowedLeagueRange();
  const bool maxLeague = _tournament->SignUpWithPlayerMaxLeague();
  std::string text;
  if (range.Min() == range.Max()) {
    text = Text(maxLeague ? "tournaments_max_league_open" : "tournaments_league_open", {range.Min()});
  } else {
    text = Text(maxLeague ? "tournaments_max_league_open_from_to" : "tournaments_league_open_from_to",
                {range.Min(), range.Max()});
  }
  return services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, "");
}

// The click is reported even when the league is already selected, as the check for repeats sits in
// UpdateLeague. The reference is stored as a pointer there, so it must be one of this tournament's
// own leagues.
void TournamentSignUpViewController::SelectLeague(const metagame::TournamentLeague& league) {
  _s.analytics.ClickedTournamentLeague(*_tournament, league, CanEnroll(league));
  UpdateLeague(&league);
}

// Runs on each Updated event as well as after set-up and after a failed sign-up, so it sets what
// changes with time: state, countdowns and the button. It must stay cheap and give the same result
// when repeated.
void TournamentSignUpViewController::UpdateView() {
  TournamentSignUpView* view = TView();
  if (!view) return;
  TournamentState state;
  try {
    state = _tournament->State();
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Tournament {id} without a final round: {error}", _tournament->Id(),
                           std::string(error.what()));
    // Without a state nothing below can be decided, so the view keeps what it last showed.
    return;
  }
  view->SetState(state);
  view->SetEntryOver(state == TournamentState::ClosedForRegistration || state == TournamentState::Finished);
  view->SetTimeToOpenRegistration(_tournament->TimeToOpenRegistration());
  if (const metagame::TournamentRound* round = _tournament->DisplayRound()) view->SetDisplayRound(*round);
  // The waiting flag has to be part of this test. With the state alone, the next refresh would
  // enable the button again while a request is still under way.
  view->SetSignUpEnabled(!_waitingForSignUp && state == TournamentState::OpenForRegistration);
  view->SetCurrentTournament(*_tournament);
}

// ---- Life ----

void TournamentSignUpViewController::Present() {
  TournamentSignUpView* view = TView();
  if (!view) return;
  // The tournament is marked as seen when the entry transition completes, not when it starts, and
  // not at all if the controller is gone by then.
  view->TransitionEnter(0.0, WhileAlive([this] { _s.eventsCache.SeenTournament(*_tournament); }));
}

// Unregisters from the customization promise right away instead of waiting for the destructor,
// which may come later if something still holds the controller.
void TournamentSignUpViewController::Dismiss() {
  if (TournamentSignUpView* view = TView()) view->TransitionExit(0.0, nullptr);
  Unregister();
}

// ---- Prizes and rules ----

void TournamentSignUpViewController::ShowReward(const metagame::TournamentReward& reward) {
  // Reported before the league check, so the click counts even when no league is selected and no
  // popup can open.
  _s.analytics.ClickedTournamentReward(*_tournament, reward, kRewardLocation);
  if (!_selectedLeague) return;
  std::shared_ptr<TournamentRankingBagContentViewController> popup =
      _s.viewControllerFactory.CreateTournamentRankingBagPopupController(_s.walletVc, Customization());
  if (!popup) {
    PresentOnHub(nullptr, "prize popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->Setup(*_selectedLeague, reward, WhileAlive([this, weak] { CloseOnHub(weak); }));
  PresentOnHub(popup, "prize popup");
}

void TournamentSignUpViewController::ShowRules() {
  _s.analytics.ClickedTournamentRules(*_tournament);
  std::shared_ptr<ITournamentRulesViewController> rules =
      _s.viewControllerFactory.CreateTournamentRulesViewController(Customization());
  if (!rules) {
    PresentOnHub(nullptr, "rules popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = rules;
  // The popup is set up before it is presented, so its close callback is in place by the time the
  // player can use it.
  rules->Setup(*_tournament, WhileAlive([this, weak] { CloseOnHub(weak); }));
  PresentOnHub(rules, "rules popup");
}

// ---- Sign-up ----

void TournamentSignUpViewController::SignUpClicked() {
  // A click that arrives while a request is pending is dropped before any popup opens. SignUp
  // repeats the test, because time passes while the popups are open.
  if (_waitingForSignUp) return;
  RequestSignUp(std::nullopt);
}

void TournamentSignUpViewController::RequestSignUp(const Metadata& metadata) {
  if (!_selectedLeague) {
    core::Logger::LogError("Tournament {id} offers no league to sign up to", _tournament->Id());
    return;
  }
  const shared::PurchaseBroker broker(_s.playerCache, _s.shopCache);
  // Affordable fees go on to the confirmation, shortfalls to the coin offer. Both lambdas capture
  // by reference and are valid only during this call. The broker's arguments arrive as gem cost,
  // missing coins, missing gems, while ShowBuyCoins takes missing coins first; all are int32_t, so
  // the compiler would not notice a swap.
  broker.ShopPurchaseWithSoftCurrency(
      _selectedLeague->EntryCost(), [&] { ConfirmSignUp(metadata); },
      [&](int32_t, int32_t gemsCost, int32_t missingCoins, int32_t missingGems) {
        ShowBuyCoins(missingCoins, gemsCost, missingGems);
      });
}

// Requires a selected league, which RequestSignUp has checked. A tournament's own confirmation
// popup is tried first and the generic one is the fallback, so a broken custom template costs the
// look but not the sign-up.
void TournamentSignUpViewController::ConfirmSignUp(const Metadata& metadata) {
  const metagame::TournamentLeague& league = *_selectedLeague;
  _s.analytics.ClickedEnterTournament(*_tournament, league);
  std::shared_ptr<framework::IGenericPopupViewController> popup;
  const std::shared_ptr<const assets::TournamentAssets> customization = Customization();
  if (customization && customization->RegisterConfirmationPopup()) {
    popup = _s.viewControllerFactory.CreateTournamentConfirmationPopupViewController(
        *customization->RegisterConfirmationPopup());
    if (!popup) {
      core::Logger::LogError("Tournament {id}: its sign-up confirmation cannot be built; the standard one is shown",
                             _tournament->Id());
    }
  }
  if (!popup) popup = _s.viewControllerFactory.CreateGenericPopupViewController();
  if (!popup) {
    PresentOnHub(nullptr, "confirmation popup");
    return;
  }
  const std::string name = league.Name(_s.texts);
  std::string message = league.FreeEntry() ? Text("tournaments_confirm_free_sign_message", {name})
                                           : Text("tournaments_confirm_sign_message",
                                                  {name, metagame::MetagameUtils::FormatBigNumber(league.EntryCost())});
  // The closing-time note is added only below the limit: a remaining time equal to it adds
  // nothing, and neither does a tournament that gives no closing time.
  const std::optional<int64_t> timeToClose = _tournament->TimeToCloseRegistration();
  if (timeToClose && *timeToClose < kTimeSpanToAlertSignUpSeconds) {
    message += "\n\n" + Text("tournaments_sign_time_left_message",
                             {metagame::MetagameUtils::SimplePrettyStringFromSeconds(_s.texts, *timeToClose)});
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  // Shared by the "no" button and the close button, so both count as cancelling. The league is
  // tested again because this runs later, when the player answers.
  auto close = WhileAlive([this, weak] {
    CloseOnHub(weak);
    if (_selectedLeague) _s.analytics.CancelEnterTournament(*_tournament, *_selectedLeague, kCancelledConfirmation);
  });
  popup->SetupTwoButtons(
      GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
          Text("tournaments_confirm_sign_title", {name}), message),
      GenericPopupFactory::CreateConfirmButton(Text("popup_button_no"), close, GenericPopupButtonStyle::kRed,
                                               Sound::kCancel),
      GenericPopupFactory::CreateConfirmButton(Text("popup_button_yes"), WhileAlive([this, weak, metadata] {
                                                 CloseOnHub(weak);
                                                 OnSignUpConfirmed(false, metadata);
                                               }),
                                               GenericPopupButtonStyle::kBlue, Sound::kConfirm),
      GenericPopupFactory::CreateCloseButton(close, Sound::kBack));
  PresentOnHub(popup, "confirmation popup");
}

// Shows the registration form if the customization names one, and leaves the request to the form's
// callback. When there is no form, or it cannot be shown, the sign-up goes ahead at once with the
// data already at hand.
void TournamentSignUpViewController::OnSignUpConfirmed(bool useGems, const Metadata& metadata) {
  const std::shared_ptr<const assets::TournamentAssets> customization = Customization();
  if (customization && customization->RegisterPopup() &&
      SetupExtraRegisterPopup(*customization->RegisterPopup(), useGems, metadata)) {
    return;
  }
  SignUp(useGems, metadata);
}

// Returns true once the form is on the hub, which tells the caller not to sign up itself. A thrown
// error and a null result both end in the same false, so a faulty form does not keep the player
// out. Closing the form without submitting sends no request.
bool TournamentSignUpViewController::SetupExtraRegisterPopup(const std::string& viewTemplate, bool useGems,
                                                             const Metadata& metadata) {
  std::shared_ptr<TournamentRegisterPopupViewController> form;
  try {
    form = _s.viewControllerFactory.CreateTournamentRegisterPopupViewController(viewTemplate, _s.mainHub);
  } catch (const std::exception& error) {
    core::Logger::LogError("Tournament registration form {template} cannot be built: {error}", viewTemplate,
                           std::string(error.what()));
  }
  if (!form) {
    core::Logger::LogError("Tournament {id}: no registration form {template}; signing up without it", _tournament->Id(),
                           viewTemplate);
    return false;
  }
  const std::weak_ptr<framework::IViewController> weak = form;
  form->SetupCallbacks(WhileAlive([this, weak, useGems, metadata](const metagame::PlayerTournamentMetadata& values) {
                         // Copied first: closing the form destroys the event's argument.
                         const metagame::PlayerTournamentMetadata collected = CheckedMetadata(values);
                         CloseOnHub(weak);
                         SignUp(useGems, ConcatTournamentMetadata(metadata, collected));
                       }),
                       WhileAlive([this, weak] { CloseOnHub(weak); }));
  return PresentOnHub(form, "registration form");
}

void TournamentSignUpViewController::SignUp(bool useGems, const Metadata& metadata) {
  if (!_selectedLeague || _waitingForSignUp) return;
  // Set before the request goes out: if the client answered during the call, setting it afterwards
  // would leave the flag up and the button disabled.
  _waitingForSignUp = true;
  // Disables the button immediately instead of leaving it clickable until the next UpdateView.
  if (TournamentSignUpView* view = TView()) view->SetSignUpEnabled(false);
  // The callback holds this shared copy so that the tournament, and with it the league reference,
  // stays valid even if the screen is destroyed before the answer arrives.
  const std::shared_ptr<const metagame::Tournament> tournament = _tournament;
  const metagame::TournamentLeague& league = *_selectedLeague;
  telemetry::IAnalytics& analytics = _s.analytics;
  // WhileAlive is not used for success because a completed entry must be reported even after the
  // screen has closed; `this` is touched only after the lock succeeds. The failure callback has
  // nothing to do without a screen, so it is wrapped. The metadata pointer is null when there is
  // none, and otherwise points at the caller's object.
  _s.eventsClient->SignUpToTournament(
      league, useGems, metadata ? &*metadata : nullptr,
      [weak = weak_from_this(), this, tournament, &league, &analytics](int32_t softCost, int32_t hardCost) {
        // The analytics outlive the screen; the cache's observers may replace it before this runs.
        analytics.EnteredTournament(*tournament, league, softCost, hardCost);
        if (weak.lock()) _waitingForSignUp = false;
      },
      WhileAlive([this](const std::string& code) { SignUpFailed(code); }));
}

void TournamentSignUpViewController::SignUpFailed(const std::string& code) {
  // Cleared before UpdateView, which reads it; in the other order the button would stay disabled
  // on this refresh. The button comes back only if registration is still open.
  _waitingForSignUp = false;
  UpdateView();
  _s.wireframe.ShowMessage(Text("generic_error", {code}), nullptr);
}

// If one side is absent the other is returned unchanged, and if both are, the result is absent
// too. Otherwise the new entries are joined to a copy, so neither input is altered.
TournamentSignUpViewController::Metadata TournamentSignUpViewController::ConcatTournamentMetadata(
    const Metadata& metadata, const Metadata& newMetadata) {
  if (!metadata) return newMetadata;
  if (!newMetadata) return metadata;
  metagame::PlayerTournamentMetadata merged = *metadata;
  metagame::PlayerTournamentMetadataExtensionMethods::Concat(merged, &*newMetadata);
  return merged;
}

// Keeps entries with a non-empty key and a string, number or boolean value; null, arrays and
// objects are logged and dropped. From name "x", age 20 and a list of tags, the name and age
// remain. If nothing remains the result is empty but still present, so SignUp passes a pointer
// rather than null.
metagame::PlayerTournamentMetadata TournamentSignUpViewController::CheckedMetadata(
    const metagame::PlayerTournamentMetadata& metadata) {
  metagame::PlayerTournamentMetadata::Map kept;
  for (const auto& [key, value] : metadata.Values()) {
    if (key.empty() || !(value.is_string() || value.is_number() || value.is_boolean())) {
      core::Logger::LogError("Tournament registration entry {key} dropped: not a plain value", key);
      continue;
    }
    kept[key] = value;
  }
  metagame::PlayerTournamentMetadata checked;
  checked.SetValues(std::move(kept));
  return checked;
}

// ---- Currency shortfall ----

void TournamentSignUpViewController::ShowBuyCoins(int32_t missingCoins, int32_t gemsCost, int32_t missingGems) {
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> popup =
      _s.viewControllerFactory.CreateBuyCoinsPopupViewController(_s.walletVc);
  if (!popup) {
    PresentOnHub(nullptr, "buy-coins popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->SetupView(missingCoins, gemsCost);
  popup->SetupCallbacks(WhileAlive([this, weak, missingGems] {
                          CloseOnHub(weak);
                          // With 200 coins missing at a cost of 10 gems, a player who has the gems
                          // arrives with missingGems 0 and goes straight on, paying with gems;
                          // this popup takes the place of the confirmation. A player 4 gems short
                          // is sent to ShowBuyGems(4) instead.
                          if (missingGems < 1) {
                            OnSignUpConfirmed(true, std::nullopt);
                          } else {
                            ShowBuyGems(missingGems);
                          }
                        }),
                        WhileAlive([this, weak] {
                          CloseOnHub(weak);
                          if (_selectedLeague) {
                            _s.analytics.CancelEnterTournament(*_tournament, *_selectedLeague, kNotEnoughCurrency);
                          }
                        }),
                        nullptr);
  PresentOnHub(popup, "buy-coins popup");
}

// Closing the promotion only returns to the sign-up screen. Nothing here resumes the sign-up, so
// the player presses the button again and the currency check runs anew with the current balance.
void TournamentSignUpViewController::ShowBuyGems(int32_t missingGems) {
  std::shared_ptr<main_hub::IGemsPromotionViewController> promotion =
      _s.viewControllerFactory.CreateGemsPromotionViewController(_s.walletVc);
  if (!promotion) {
    PresentOnHub(nullptr, "gems promotion");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = promotion;
  promotion->SetupView(missingGems, kSignUpLocation);
  promotion->SetupCallbacks(WhileAlive([this, weak] { CloseOnHub(weak); }), nullptr);
  PresentOnHub(promotion, "gems promotion");
}

}  // namespace tournaments
