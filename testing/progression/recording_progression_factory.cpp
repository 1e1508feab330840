#include "testing/progression/recording_progression_factory.h"

#include <string>
#include <utility>

#include "ui/screens/progression/quests_view_templates.h"
#include "ui/screens/progression/view_templates.h"

namespace testing_progression {

// Call this for a world before creating a RecordingScreen in it, because the screen's constructor
// asks for its view by this same name.
void RegisterRecordingScreenTemplate(engine::World& world) {
  world.RegisterTemplate(kRecordingScreenViewBuilder,
                         [](engine::GameObject& root) { root.AddComponent<RecordingScreenView>(); });
}

RecordingScreen::RecordingScreen(engine::World& world, std::string name, Log log)
    : framework::EmptyViewController<RecordingScreenView>(world, kRecordingScreenViewBuilder),
      name_(std::move(name)),
      log_(std::move(log)) {}

// Plays the part of the user closing the screen. Returns false when no close callback is set,
// which lets a test tell that case from a close that ran.
bool RecordingScreen::Close() {
  if (!close_) return false;
  // A copy is called, so the running function survives if the callback replaces close_ or releases
  // this screen. close_ itself is not cleared, so a second Close runs it again.
  const std::function<void()> close = close_;
  close();
  return true;
}

RecordingBagPopup::RecordingBagPopup(engine::World& world, shared::ShopBagsInfo info, Log log)
    : RecordingScreen(world, "BagPopup", std::move(log)), info_(std::move(info)) {}

void RecordingDivisions::Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos,
                               const std::string& league_type) {
  // Cleared first, so a repeated Setup replaces the earlier leagues instead of adding to them.
  leagues.clear();
  for (const metagame::LeagueInfoHolder& info : league_infos) leagues.push_back(info.Type());
  current = league_type;
}

void RecordingDivisionsPopup::SetupChangeLeague(const std::vector<metagame::LeagueInfoHolder>& league_infos,
                                                const std::string& old_league_type,
                                                const std::string& new_league_type) {
  leagues.clear();
  for (const metagame::LeagueInfoHolder& info : league_infos) leagues.push_back(info.Type());
  // Going from "A" to "B" is logged as "SetupChangeLeague(A>B)".
  Note("SetupChangeLeague(" + old_league_type + ">" + new_league_type + ")");
}

void RecordingLastWeekPopup::Setup(const std::string& league_name, std::optional<engine::Sprite>,
                                   std::optional<engine::Sprite>, engine::Color,
                                   const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t,
                                   int32_t, const std::string& old_league_type) {
  // Only the league name, the number of entries and the old league type are logged; the sprites,
  // colour and both integers are ignored.
  Note("Setup(" + league_name + ", " + std::to_string(entries.size()) + ", " + old_league_type + ")");
}

// Stores the three callbacks without running any or writing to the log; the test decides when each
// one fires.
void RecordingBagOpen::Setup(OpenCallback openCallback, CloseCallback onClose, Action postPresentCallback) {
  open = std::move(openCallback);
  closeCallback = std::move(onClose);
  postPresent = std::move(postPresentCallback);
}

// Shares prize and dismiss with ShowFinalPrizes, so the later of the two calls overwrites what the
// earlier one stored, and the log tells which came last.
void RecordingBagOpen::ShowDrawnPrizes(metagame::BagPrize shown, Action dismiss_action) {
  Note("ShowDrawnPrizes");
  prize = std::move(shown);
  dismiss = std::move(dismiss_action);
}

void RecordingBagOpen::ShowFinalPrizes(metagame::BagPrize shown, Action dismiss_action) {
  Note("ShowFinalPrizes");
  prize = std::move(shown);
  dismiss = std::move(dismiss_action);
}

std::shared_ptr<social::IProfileHub> RecordingProgressionFactory::CreateProfilePopupHubViewController(
    const std::string& player_id, int32_t tab) {
  if (buildNothing) return nullptr;
  profiles.push_back(std::make_shared<RecordingProfileHub>(world_, "Profile(" + player_id + ")", log_));
  // Pushed together with the profile, so profileTabs[i] is the tab of profiles[i]; the early
  // return above adds to neither.
  profileTabs.push_back(tab);
  return profiles.back();
}

std::shared_ptr<shared::IBagRankingContentViewController> RecordingProgressionFactory::CreateRankingBagPopupController(
    const shared::ShopBagsInfo& info) {
  if (buildNothing) return nullptr;
  bagPopups.push_back(std::make_shared<RecordingBagPopup>(world_, info, log_));
  return bagPopups.back();
}

std::shared_ptr<progression::ILeagueDivisionsViewController>
RecordingProgressionFactory::CreateLeagueDivisionsViewController() {
  if (buildNothing) return nullptr;
  divisions.push_back(std::make_shared<RecordingDivisions>(world_, "Divisions", log_));
  return divisions.back();
}

std::shared_ptr<progression::ILeagueDivisionsPopupViewController>
RecordingProgressionFactory::CreateLeagueDivisionsPopupViewController() {
  if (buildNothing) return nullptr;
  divisionsPopups.push_back(std::make_shared<RecordingDivisionsPopup>(world_, "DivisionsPopup", log_));
  return divisionsPopups.back();
}

std::shared_ptr<progression::ILeagueLastWeekPopupViewController>
RecordingProgressionFactory::CreateLeagueLastWeekRankingPopupViewController() {
  if (buildNothing) return nullptr;
  lastWeekPopups.push_back(std::make_shared<RecordingLastWeekPopup>(world_, "LastWeek", log_));
  return lastWeekPopups.back();
}

std::shared_ptr<main_hub::IBagOpenViewController> RecordingProgressionFactory::CreateBagOpenViewController() {
  if (buildNothing) return nullptr;
  bagOpenings.push_back(std::make_shared<RecordingBagOpen>(world_, "BagOpen", log_));
  return bagOpenings.back();
}

std::shared_ptr<progression::IQuestRerollPopupViewController>
RecordingProgressionFactory::CreateQuestsRerollPopupViewController() {
  if (buildNothing) return nullptr;
  rerollPopups.push_back(std::make_shared<progression::QuestRerollPopupViewController>(
      world_, progression::kQuestRerollPopupViewBuilder, texts_));
  return rerollPopups.back();
}

// Returns the key itself in place of a translation, so tests can compare against keys. Only the
// first argument is shown: key "wins" with a first argument formatted as 5 gives "wins(5)", and
// further arguments are dropped.
std::string KeyTexts::GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) {
  std::string text(key);
  if (!arguments.empty()) text += "(" + services::FormatLocalizedText("{0}", {arguments[0]}) + ")";
  return text;
}

std::shared_ptr<progression::EventTeaserViewController> RecordingProgressionFactory::CreateEventTeaserViewController() {
  if (buildNothing) return nullptr;
  // The sprite maker captures this factory, so the factory must outlive any use of it by the
  // teaser. The counter is raised before use and shared by all teasers: at 2, the next draw is
  // "card-3", whichever teaser asks.
  teasers.push_back(std::make_shared<progression::EventTeaserViewController>(
      world_, progression::kEventTeaserViewBuilder,
      [this] { return engine::Sprite::Named("card-" + std::to_string(++charactersDrawn)); }, texts_));
  return teasers.back();
}

std::shared_ptr<tournaments::IEventViewController> RecordingProgressionFactory::CreateTournamentViewController(
    std::shared_ptr<const metagame::PlayerTournament> tournament) {
  // The id is read before EventScreen checks buildNothing, so the tournament must not be null even
  // when no screen is to be built.
  return EventScreen("Tournament(" + tournament->Id() + ")");
}

std::shared_ptr<tournaments::IEventViewController> RecordingProgressionFactory::CreateTournamentSignUpViewController(
    std::shared_ptr<const metagame::Tournament> tournament) {
  return EventScreen("SignUp(" + tournament->Id() + ")");
}

std::shared_ptr<tournaments::IEventViewController> RecordingProgressionFactory::CreateTournamentLoadingViewController(
    const std::string& bundle_name, std::function<void()> on_complete, std::function<void()> on_exit) {
  std::shared_ptr<RecordingEventScreen> screen = EventScreen("Loading(" + bundle_name + ")");
  // EventScreen gives null under buildNothing, and then both callbacks are dropped.
  if (screen) {
    screen->onComplete = std::move(on_complete);
    screen->onExit = std::move(on_exit);
  }
  return screen;
}

// Common path of the three event screens. It returns the concrete type so that the loading variant
// can attach its callbacks before handing the screen out as an interface.
std::shared_ptr<RecordingEventScreen> RecordingProgressionFactory::EventScreen(std::string name) {
  if (buildNothing) return nullptr;
  eventScreens.push_back(std::make_shared<RecordingEventScreen>(world_, std::move(name), log_));
  return eventScreens.back();
}

int32_t FakePictureClient::GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject> view,
                                      Callback callback, int32_t requestTimeout) {
  requests.push_back({baseUrl, std::move(view), std::move(callback), requestTimeout});
  // The id is the queue size after the push, so ids start at 1 and id n sits at index n - 1.
  return static_cast<int32_t>(requests.size());
}

void FakePictureClient::CancelRequest(int32_t request) {
  // The lower bound is tested first, so zero and negative ids never reach the cast to size_t;
  // unknown ids are ignored. Entries are flagged, not removed, which keeps the other ids valid.
  if (request >= 1 && static_cast<size_t>(request) <= requests.size()) requests[request - 1].cancelled = true;
}

// Completes one request by its zero-based index, so the request with id 1 is Answer(0). An index
// past the end throws from at(). A request that is cancelled, already answered or whose view is
// gone is skipped without a callback.
void FakePictureClient::Answer(size_t index) {
  Request& request = requests.at(index);
  if (request.cancelled || request.answered || !request.view) return;
  // Set before the callback, so a callback that answers the same index again does not run twice.
  request.answered = true;
  // Copied because a callback that asks for another picture appends to requests while it is still
  // running.
  const Callback callback = request.callback;
  // An empty url yields the placeholder; otherwise the sprite is named after the url, so a test
  // can tell which request it came from.
  if (callback) callback(request.url.empty() ? GetPlaceholderPicture() : ui::Sprite::Named(request.url));
}

void FakePictureClient::AnswerAll() {
  // The size is read again on each pass, so requests added by a callback are answered in the same
  // sweep; a callback that always asks for another picture would keep the loop going.
  for (size_t i = 0; i < requests.size(); ++i) Answer(i);
}

}  // namespace testing_progression
