/*
 * Lets a test run the home tab against fakes and then act as the player. The screens factory at
 * the end logs through the fakes it builds and keeps the latest one in a public field; callbacks
 * set by the tab wait there until the test runs them. Season and quests buttons come from
 * functions the test plugs in, and the free-item buttons are real controllers that need `texts`
 * first. The offer presenter stands apart, with its own list of calls and no stored callbacks. The
 * hub popup factory reuses several of these fakes.
 */
#pragma once

// Recording stand-ins of what the home tab opens: the full-slots popup
// "SlotsFull", the name change "ChangeName", the profile hub
// "Profile(<player>, <tab>)" and the inbox hub "Inbox" (each keeps the
// actions it was handed for the test to run), the season and quests
// buttons' controllers as the test builds them, the replay players made,
// the bag opening "BagOpen", the bag-content popup "BagContent", the gems
// promotion "GemsPromotion", the free-coins and free-strings buttons (real
// ones over their templates once `texts` is set), the offer buttons
// "Offer(<unique id>)", "PiggyBankButton" and "DoubleLossButton", the
// champion-badge popup "ChampionBadge", the season screen "BattlePass(<tab>)"
// and the quests popup "Quests"; and the hub's offer screens as a log of
// calls. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/main_hub_offer_presenter.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/quests_button_view_controller.h"
#include "ui/screens/main_hub/season_button_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_main_hub {

// Keeps both player choices side by side; running one does not clear the other, so a test can run
// either or both.
class RecordingBagSlotsFullPopup final : public RecordingPopup, public main_hub::IBagSlotsFullViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(Action confirmAction, Action closeAction) override {
    confirm = std::move(confirmAction);
    close = std::move(closeAction);
  }
  Action confirm, close;
};

// The common fake for screens whose only contract is a close callback: the name change, the
// profile hub and the inbox. The popup's name is what tells them apart.
class RecordingClosablePopup final : public RecordingPopup, public main_hub::IClosableViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetCloseCallback(std::function<void()> callback) override { close = std::move(callback); }
  std::function<void()> close;
};

// Keeps its callbacks; Open runs the open callback as a presentation would.
class RecordingBagOpenScreen final : public RecordingPopup, public main_hub::IBagOpenViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // Stores the callbacks and runs none, so the opening advances only when the test calls them.
  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) override {
    open = std::move(openCallback);
    close = std::move(closeCallback);
    postPresent = std::move(postPresentCallback);
  }
  // Accepts the bag but records nothing, so neither the log nor a field shows which bag was set,
  // or whether this or SetupWithoutBag was used.
  void SetupMetagameBag(std::string) override {}
  void SetupWithoutBag() override {}
  // Replaces both the prize and the dismiss action. When ShowFinalPrizes follows, it overwrites
  // them in turn, so LeavePrizes acts on whichever was shown last.
  void ShowDrawnPrizes(metagame::BagPrize prize, Action dismissAction) override {
    Note("ShowDrawnPrizes");
    drawn = std::move(prize);
    dismiss = std::move(dismissAction);
  }
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismissAction) override {
    Note("ShowFinalPrizes");
    drawn = std::move(prize);
    dismiss = std::move(dismissAction);
  }
  // Answers true whatever SetShowLeagueRewards was given, so code that asks takes the
  // league-rewards path.
  bool ShowLeagueRewards() const override { return true; }
  void SetShowLeagueRewards(bool) override {}
  // The player leaves the prizes: the close callback, then the dismiss action.
  void LeavePrizes() {
    // The close callback needs a prize, so it is skipped when none was shown. The stored values
    // are not cleared, and a second LeavePrizes runs the callbacks again.
    if (close && drawn) close(*drawn);
    // Read after the close callback has run, so if that callback shows further prizes, it is their
    // dismiss action that runs here.
    if (dismiss) dismiss();
  }

  OpenCallback open;
  CloseCallback close;
  Action postPresent, dismiss;
  // Optional so that "no prizes shown yet" can be told from an empty prize.
  std::optional<metagame::BagPrize> drawn;
};

// Its view holds two buttons: "BagContentActive" (a rectangle) and
// "BagContentClose" (an image).
class RecordingBagContentPopup final : public RecordingPopup, public main_hub::IBagContentViewController {
 public:
  RecordingBagContentPopup(engine::World& world, std::string name, TabLog log)
      : RecordingPopup(world, std::move(name), std::move(log)) {
    // Without a view both button pointers stay null. The in-class null initialisers run before
    // this body, so they do not undo what is set here.
    if (framework::View* view = View()) {
      activeButton = shared::UiChild(view->GetGameObject(), "BagContentActive", {0.0f, 0.0f}, {120.0f, 40.0f});
      closeButton = shared::UiChild(view->GetGameObject(), "BagContentClose", {200.0f, 300.0f}, {40.0f, 40.0f});
      // Only the close button gets an image here; code that looks for one on the active button
      // will not find it from this setup.
      closeButton->AddComponent<ui::Image>();
    }
  }
  // Keeps its own copies of the view info and the type, so a test can read them after the caller's
  // values are gone. The bags config is ignored and nothing is noted about this call, so tests
  // check the fields rather than the log.
  void Setup(main_hub::BagContentViewInfo viewInfo, const metagame::IBagsConfig&, const std::string& type,
             int32_t slotIndex, bool anotherOpening, Action forceOpenAction, Action closeAction,
             Action startOpenAction) override {
    info = std::move(viewInfo);
    bagType = type;
    slot = slotIndex;
    another = anotherOpening;
    forceOpen = std::move(forceOpenAction);
    close = std::move(closeAction);
    startOpen = std::move(startOpenAction);
  }
  engine::GameObject* GetActiveButton() const override { return activeButton; }
  engine::GameObject* GetCloseButton() const override { return closeButton; }
  main_hub::BagContentViewInfo info;
  std::string bagType;
  // Starts at -1, which no zero-based index uses, so a test can tell "Setup not called" from slot
  // 0.
  int32_t slot = -1;
  bool another = false;
  Action forceOpen, close, startOpen;
  // Non-owning pointers to objects under the view; they must not be used once the view's objects
  // are destroyed.
  engine::GameObject* activeButton = nullptr;
  engine::GameObject* closeButton = nullptr;
};

// Its view has a rectangle, which the home view places. The actions are
// copied before they run: the removal destroys the button.
class RecordingOfferButton final : public RecordingPopup, public main_hub::IOfferButtonViewController {
 public:
  RecordingOfferButton(engine::World& world, std::string name, TabLog log)
      : RecordingPopup(world, std::move(name), std::move(log)) {
    // Added during construction so that the rectangle exists by the time the home view receives
    // the button. When there is no view, nothing is added.
    if (framework::View* view = View()) view->GetGameObject().AddComponent<ui::RectTransform>();
  }
  void SetupCallbacks(Action expiredAction, Action soldOutAction, Action clickedAction) override {
    expired = std::move(expiredAction);
    soldOut = std::move(soldOutAction);
    clicked = std::move(clickedAction);
  }
  // The by-value parameter is what makes the copy: Run(button->expired) keeps its own action even
  // if running it frees the button. Being static, the function touches no member afterwards. An
  // empty action does nothing.
  static void Run(Action action) {
    if (action) action();
  }
  Action expired, soldOut, clicked;
};

class RecordingChampionBadgePopup final : public RecordingPopup, public main_hub::IChampionBadgePopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // The location goes into the log rather than a field, so "Setup(home)" is how a test sees where
  // the popup was opened from.
  void Setup(std::function<void()> closeAction, const std::string& location) override {
    Note("Setup(" + location + ")");
    close = std::move(closeAction);
  }
  std::function<void()> close;
};

class RecordingBattlePassScreen final : public RecordingPopup, public main_hub::IBattlePassViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupCallbacks(std::function<void()> closeAction) override { close = std::move(closeAction); }
  // Empty until SetupCallbacks is called; the test runs it to act as the player closing the
  // screen.
  std::function<void()> close;
};

class RecordingQuestsPopup final : public RecordingPopup, public main_hub::IQuestsPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(Action questsBagOpen, Action closeAction) override {
    bag = std::move(questsBagOpen);
    close = std::move(closeAction);
  }
  // Notes that an animator was supplied but does not keep it, so the animator's lifetime does not
  // matter to this fake.
  void SetCurrencyAnimator(main_hub::ICurrencyAnimator&) override { Note("SetCurrencyAnimator"); }
  Action bag, close;
};

// Writes "ShowSpecialOffer(<unique id>, <location>, <with reference>)",
// "ShowPiggyBankOffer(<location>)" or "ShowDoubleLossOffer".
class RecordingOfferPresenter final : public main_hub::IMainHubOfferPresenter {
 public:
  // Both callbacks are dropped, here and in the other Show methods, so code waiting for an offer
  // to finish will not hear back from this presenter.
  void ShowSpecialOffer(engine::Transform* reference, const metagame::SpecialOfferPackData& offer,
                        const std::string& location, Callback, Callback) override {
    Note("ShowSpecialOffer", reference, offer, location);
  }
  void ShowRemoteOffer(engine::Transform* reference, const metagame::RemoteOffer& offer, const std::string& location,
                       Callback, Callback) override {
    Note("ShowRemoteOffer", reference, offer, location);
  }
  void ShowArenaOffer(engine::Transform* reference, const metagame::ArenaOfferPackData& offer,
                      const std::string& location, Callback, Callback) override {
    Note("ShowArenaOffer", reference, offer, location);
  }
  void ShowPiggyBankOffer(const std::string& location, Callback, Callback) override {
    calls.push_back("ShowPiggyBankOffer(" + location + ")");
  }
  void ShowDoubleLossOffer(Callback) override { calls.push_back("ShowDoubleLossOffer"); }
  // Separate from the TabLog the popups write to, so a test can check the order within each list
  // but not between the two.
  std::vector<std::string> calls;

 private:
  void Note(const std::string& what, engine::Transform* reference, const metagame::IOffer& offer,
            const std::string& location) {
    // Records whether a reference was given, not which one: "ShowSpecialOffer(o1, home,
    // reference)" with it and "ShowSpecialOffer(o1, home)" without. The brackets round the
    // conditional are needed because + binds tighter than ?:.
    calls.push_back(what + "(" + offer.UniqueId() + ", " + location + (reference ? ", reference)" : ")"));
  }
};

// Ignores the replay and never calls the completion callback, so anything that waits for a replay
// to end stays waiting.
class RecordingReplayPlayer final : public services::IReplayPlayer {
 public:
  void PlayReplay(const std::string&, const std::string&, std::function<void()>) override {}
};

// Fields hold the latest object of their kind and are overwritten by the next creation. The world
// is held by reference and must outlive this object.
class RecordingMainMenuScreens final : public main_hub::IMainMenuScreens {
 public:
  using SeasonMaker = std::function<std::shared_ptr<main_hub::SeasonButtonViewController>(
      main_hub::SeasonButtonView*, const framework::ViewController&)>;
  using QuestsMaker = std::function<std::shared_ptr<main_hub::QuestsButtonViewController>(
      main_hub::QuestsButtonView*, const framework::ViewController&)>;

  RecordingMainMenuScreens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}

  std::shared_ptr<main_hub::SeasonButtonViewController> CreateSeasonButtonViewController(
      main_hub::SeasonButtonView* view, const framework::ViewController& hub) override {
    // Returns null when the test plugged in no maker; calling an empty std::function would throw
    // instead. The result is not stored, so a test that needs the controller must keep it inside
    // its maker.
    return season ? season(view, hub) : nullptr;
  }
  std::shared_ptr<main_hub::QuestsButtonViewController> CreateQuestsButtonViewController(
      main_hub::QuestsButtonView* view, const framework::ViewController& hub) override {
    return quests ? quests(view, hub) : nullptr;
  }
  std::shared_ptr<main_hub::IBagSlotsFullViewController> CreateBagSlotsFullViewController() override {
    return slotsFull = std::make_shared<RecordingBagSlotsFullPopup>(world_, "SlotsFull", log_);
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController*) override {
    // Shares one field with the profile and inbox: opening the profile and then the inbox leaves
    // `closable` on the inbox. A test that still wants the profile must copy the pointer in
    // between.
    return Closable("ChangeName");
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController&,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    return Closable("Profile(" + playerId + ", " + std::to_string(tab) + ")");
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateInboxHubViewController(framework::ViewController&) override {
    return Closable("Inbox");
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return bagOpen = std::make_shared<RecordingBagOpenScreen>(world_, "BagOpen", log_);
  }
  std::shared_ptr<main_hub::IBagContentViewController> CreateBagContentViewController(
      shared::IWalletViewController*) override {
    return bagContent = std::make_shared<RecordingBagContentPopup>(world_, "BagContent", log_);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override {
    return gemsPromotion = std::make_shared<RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
  }
  std::shared_ptr<main_hub::FreeCoinsButtonViewController> CreateFreeCoinsButtonViewController() override {
    // The check guards the dereference below. `texts` has to be set before the tab asks for its
    // buttons, since setting it later does not create the ones already refused.
    if (!texts) return nullptr;
    return std::make_shared<main_hub::FreeCoinsButtonViewController>(world_, main_hub::kFreeCoinsButtonViewBuilder,
                                                                     *texts);
  }
  std::shared_ptr<main_hub::FreeStringsButtonViewController> CreateFreeStringsButtonViewController() override {
    if (!texts) return nullptr;
    return std::make_shared<main_hub::FreeStringsButtonViewController>(world_, main_hub::kFreeStringsButtonViewBuilder,
                                                                       *texts);
  }
  std::shared_ptr<main_hub::IOfferButtonViewController> CreateOfferButtonViewController(
      const metagame::IOffer& offer) override {
    // The popup name carries the id, so offer "o1" becomes "Offer(o1)", while the piggy-bank and
    // double-loss buttons have fixed names.
    return OfferButton("Offer(" + offer.UniqueId() + ")");
  }
  std::shared_ptr<main_hub::IOfferButtonViewController> CreatePiggyBankButtonViewController() override {
    return OfferButton("PiggyBankButton");
  }
  std::shared_ptr<main_hub::IOfferButtonViewController> CreateDoubleLossOfferButtonViewController() override {
    return OfferButton("DoubleLossButton");
  }
  std::shared_ptr<main_hub::IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController&) override {
    return championBadge = std::make_shared<RecordingChampionBadgePopup>(world_, "ChampionBadge", log_);
  }
  std::shared_ptr<main_hub::IBattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason&, shared::IWalletViewController*, main_hub::BattlePassTab tab) override {
    // The tab is written as its enum number, so a tab whose value is 1 gives "BattlePass(1)".
    // Reordering BattlePassTab would change the lines tests expect. The season is not recorded.
    return battlePass = std::make_shared<RecordingBattlePassScreen>(
               world_, "BattlePass(" + std::to_string(static_cast<int32_t>(tab)) + ")", log_);
  }
  std::shared_ptr<main_hub::IQuestsPopupViewController> CreateQuestsViewController(
      framework::ViewController&) override {
    return questsPopup = std::make_shared<RecordingQuestsPopup>(world_, "Quests", log_);
  }
  std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer() override {
    // Players are counted but not kept, so the count is what shows a test that one was requested.
    ++replayPlayers;
    return std::make_shared<RecordingReplayPlayer>();
  }

  // Must be set before the tab is built with its season button; the same holds for `quests` and
  // its button.
  SeasonMaker season;
  QuestsMaker quests;
  // Set: real free-coins and free-strings buttons; else none.
  metagame::IMetagameLocalization* texts = nullptr;
  // The last offer button made, of any kind.
  std::shared_ptr<RecordingOfferButton> offerButton;
  std::shared_ptr<RecordingChampionBadgePopup> championBadge;
  std::shared_ptr<RecordingBattlePassScreen> battlePass;
  std::shared_ptr<RecordingQuestsPopup> questsPopup;
  std::shared_ptr<RecordingBagSlotsFullPopup> slotsFull;
  std::shared_ptr<RecordingClosablePopup> closable;
  std::shared_ptr<RecordingBagOpenScreen> bagOpen;
  std::shared_ptr<RecordingBagContentPopup> bagContent;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  int replayPlayers = 0;

 private:
  // When several buttons are made in a row, `offerButton` reaches only the last. Tests with more
  // than one offer must save each pointer as it is made.
  std::shared_ptr<RecordingOfferButton> OfferButton(const std::string& name) {
    return offerButton = std::make_shared<RecordingOfferButton>(world_, name, log_);
  }
  std::shared_ptr<RecordingClosablePopup> Closable(const std::string& name) {
    return closable = std::make_shared<RecordingClosablePopup>(world_, name, log_);
  }

  engine::World& world_;
  const TabLog log_;
};

}  // namespace testing_main_hub
