#pragma once

// Recording stand-ins for the progression screens' tests.
// RecordingProgressionFactory builds bare recording screens for the
// profile hub, the ranking bag popup, the divisions ladder and popup, last
// week's standings, the bag opening and the events tab's tournament screens
// ("Tournament(cup-1)", "SignUp(cup-1)", "Loading(bundle)"), keeps each one
// built and what it was built with, and writes what happens to them
// ("Profile(p2).Back", "BagPopup.Dismiss") into a shared log; a switch
// makes a builder answer null. Its teasers are real, over the progression
// view template, with texts that are their keys ("key" or "key(argument)")
// and character cards "card-1", "card-2"... in order of drawing.
// FakePictureClient records each picture
// request and answers it when the test says so (unless it was cancelled or
// its view is gone). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "platform/engine/world.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/progression/event_teaser_view_controller.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/tournaments/event_view_controller.h"

namespace testing_progression {

using Log = std::shared_ptr<std::vector<std::string>>;

inline constexpr const char* kRecordingScreenViewBuilder = "testing.RecordingScreenView";

// Registers the recording screens' view builder.
void RegisterRecordingScreenTemplate(engine::World& world);

class RecordingScreenView : public framework::RegularView {};

// A screen that writes "<name>.Present", ".Dismiss" and ".Back" and runs its
// close action when told to.
class RecordingScreen : public framework::EmptyViewController<RecordingScreenView> {
 public:
  RecordingScreen(engine::World& world, std::string name, Log log);
  void Present() override { Note("Present"); }
  void Dismiss() override { Note("Dismiss"); }
  void Back() override { Note("Back"); }
  const std::string& Name() const { return name_; }
  // The close action given by the opener; false when there is none.
  bool Close();

 protected:
  void Note(const std::string& what) { log_->push_back(name_ + "." + what); }
  std::function<void()> close_;

 private:
  const std::string name_;
  const Log log_;
};

class RecordingProfileHub final : public RecordingScreen, public social::IProfileHub {
 public:
  using RecordingScreen::RecordingScreen;
  void SetCloseCallback(std::function<void()> callback) override { close_ = std::move(callback); }
};

class RecordingBagPopup final : public RecordingScreen, public shared::IBagRankingContentViewController {
 public:
  RecordingBagPopup(engine::World& world, shared::ShopBagsInfo info, Log log);
  void SetCloseFunction(std::function<void()> close) override { close_ = std::move(close); }
  const shared::ShopBagsInfo& Info() const { return info_; }

 private:
  const shared::ShopBagsInfo info_;
};

class RecordingDivisions final : public RecordingScreen, public progression::ILeagueDivisionsViewController {
 public:
  using RecordingScreen::RecordingScreen;
  void Setup(std::function<void()> back_action) override { close_ = std::move(back_action); }
  void Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos, const std::string& league_type) override;
  // The leagues' types and the current type as set up.
  std::vector<std::string> leagues;
  std::string current;
};

class RecordingDivisionsPopup final : public RecordingScreen, public progression::ILeagueDivisionsPopupViewController {
 public:
  using RecordingScreen::RecordingScreen;
  // Writes "DivisionsPopup.SetupChangeLeague(old>new)".
  void SetupChangeLeague(const std::vector<metagame::LeagueInfoHolder>& league_infos,
                         const std::string& old_league_type, const std::string& new_league_type) override;
  void Animate() override { Note("Animate"); }
  void SetupCallback(std::function<void()> exit_action) override { close_ = std::move(exit_action); }
  // The leagues' types as set up.
  std::vector<std::string> leagues;
};

class RecordingLastWeekPopup final : public RecordingScreen, public progression::ILeagueLastWeekPopupViewController {
 public:
  using RecordingScreen::RecordingScreen;
  // Writes "LastWeek.Setup(name, rows, old type)".
  void Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
             std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
             const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
             int32_t demotion, const std::string& old_league_type) override;
  void SetupCallback(std::function<void()> exit_action) override { close_ = std::move(exit_action); }
};

// A bag opening that keeps what it was given: the test runs the open and
// close callbacks and the dismiss action of the prize shown.
class RecordingBagOpen final : public RecordingScreen, public main_hub::IBagOpenViewController {
 public:
  using RecordingScreen::RecordingScreen;
  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) override;
  void SetupMetagameBag(std::string type) override { Note("SetupMetagameBag(" + type + ")"); }
  void SetupWithoutBag() override { Note("SetupWithoutBag"); }
  // Writes "BagOpen.ShowDrawnPrizes".
  void ShowDrawnPrizes(metagame::BagPrize prize, Action dismiss) override;
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismiss) override;
  bool ShowLeagueRewards() const override { return showLeagueRewards_; }
  void SetShowLeagueRewards(bool show) override { showLeagueRewards_ = show; }

  OpenCallback open;
  CloseCallback closeCallback;
  Action postPresent;
  std::optional<metagame::BagPrize> prize;
  Action dismiss;

 private:
  bool showLeagueRewards_ = true;
};

// A hosted screen of the events tab; a loading screen keeps its two actions.
class RecordingEventScreen final : public RecordingScreen, public tournaments::IEventViewController {
 public:
  using RecordingScreen::RecordingScreen;
  std::function<void()> onComplete;
  std::function<void()> onExit;
};

// Texts that are their keys, with the first argument in brackets.
class KeyTexts final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override;
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

class RecordingProgressionFactory final : public progression::IProgressionViewControllerFactory {
 public:
  // The teasers need the progression view builders on `world`.
  RecordingProgressionFactory(engine::World& world, Log log) : world_(world), log_(std::move(log)) {}

  std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string& player_id,
                                                                           int32_t tab) override;
  std::shared_ptr<shared::IBagRankingContentViewController> CreateRankingBagPopupController(
      const shared::ShopBagsInfo& info) override;
  std::shared_ptr<progression::ILeagueDivisionsViewController> CreateLeagueDivisionsViewController() override;
  std::shared_ptr<progression::ILeagueDivisionsPopupViewController> CreateLeagueDivisionsPopupViewController() override;
  std::shared_ptr<progression::ILeagueLastWeekPopupViewController> CreateLeagueLastWeekRankingPopupViewController()
      override;
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override;
  // The real popup over the progression view builders, with key texts.
  std::shared_ptr<progression::IQuestRerollPopupViewController> CreateQuestsRerollPopupViewController() override;
  std::shared_ptr<progression::EventTeaserViewController> CreateEventTeaserViewController() override;
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentViewController(
      std::shared_ptr<const metagame::PlayerTournament> tournament) override;
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentSignUpViewController(
      std::shared_ptr<const metagame::Tournament> tournament) override;
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentLoadingViewController(
      const std::string& bundle_name, std::function<void()> on_complete, std::function<void()> on_exit) override;

  // Every screen built, in order; the profile hubs' tabs asked for.
  std::vector<std::shared_ptr<RecordingProfileHub>> profiles;
  std::vector<int32_t> profileTabs;
  std::vector<std::shared_ptr<RecordingBagPopup>> bagPopups;
  std::vector<std::shared_ptr<RecordingDivisions>> divisions;
  std::vector<std::shared_ptr<RecordingDivisionsPopup>> divisionsPopups;
  std::vector<std::shared_ptr<RecordingLastWeekPopup>> lastWeekPopups;
  std::vector<std::shared_ptr<RecordingBagOpen>> bagOpenings;
  std::vector<std::shared_ptr<progression::QuestRerollPopupViewController>> rerollPopups;
  std::vector<std::shared_ptr<progression::EventTeaserViewController>> teasers;
  std::vector<std::shared_ptr<RecordingEventScreen>> eventScreens;
  int charactersDrawn = 0;
  // Builders answer null while set.
  bool buildNothing = false;

 private:
  std::shared_ptr<RecordingEventScreen> EventScreen(std::string name);

  engine::World& world_;
  const Log log_;
  KeyTexts texts_;
};

class FakePictureClient final : public metagame::IPictureClient, public core::ICancelableClient {
 public:
  struct Request {
    std::string url;
    engine::Weak<engine::GameObject> view;
    Callback callback;
    int32_t timeout = 0;
    bool cancelled = false;
    bool answered = false;
  };

  ui::Sprite GetCoachSprite() const override { return ui::Sprite::Named("coach"); }
  std::optional<ui::Sprite> GetCachedPicture(const std::string&) const override { return std::nullopt; }
  ui::Sprite GetCachedPictureOrPlaceholder(const std::string&) const override { return GetPlaceholderPicture(); }
  // Recorded; ids from 1.
  int32_t GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject> view, Callback callback,
                     int32_t requestTimeout) override;
  ui::Sprite GetPlaceholderPicture() const override { return ui::Sprite::Named("placeholder"); }
  void CancelRequest(int32_t request) override;

  // Answers request `index` (from 0) with the picture named after its URL (the
  // placeholder for an empty URL) unless cancelled, answered or its view is gone.
  void Answer(size_t index);
  // Every request not answered yet, in order.
  void AnswerAll();
  std::vector<Request> requests;
};

}  // namespace testing_progression
