#include "apps/duelpitch/new_player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "app/startup/client_initializer_services.h"
#include "app/startup/game_wiring.h"
#include "apps/duelpitch/bag_taps.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/tutorial/bot_match_onboarding_step.h"
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"
#include "match/front_end/tutorial/message_onboarding_steps.h"
#include "match/front_end/tutorial/onboarding.h"
#include "match/front_end/tutorial/onboarding_view.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/tutorial_cache.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/tutorial_progress.h"
#include "ui/screens/economy/bag_presenter.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/onboarding/champion_badge_tutorial_step.h"
#include "ui/screens/onboarding/tutorial_flow.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"
#include "ui/screens/onboarding/tutorial_overlay_view.h"

namespace boot {

namespace {

using metagame::Tutorials;

// Why 3 s: a screen's entrance takes under two.
constexpr int kSettleFrames = 3 * 60;
// Why 10 s: a screen change takes moments; anything slower is stuck.
constexpr int kStepFrames = 10 * 60;
// Why 1.6 s: a tutorial message takes taps once its 1.5 s have run out.
constexpr int kMessageFrames = 96;
// Why two minutes: a shooting or defending step of the in-match tutorial takes well under one.
constexpr int kPlayFrames = 2 * 60 * 60;
// Why a minute: three goals against the tutorial bot take well under one.
constexpr int kBotMatchFrames = 60 * 60;
// Why ten minutes: a match lasts a few; one that has not ended by then is stuck.
constexpr int kMatchFrames = 10 * 60 * 60;
// Why 4 s: a tap-to-move walk across the pitch takes under three.
constexpr int kWalkFrames = 4 * 60;
// Why 12: three points, each reached in one tap where the camera shows it and in a few more where it does not.
constexpr int kMaxWalkTaps = 12;
// Why a tenth: a tap towards a point off the screen stays clear of its edges.
constexpr float kPitchTapInset = 0.1f;
// Why 60: the metagame part takes about twenty taps; more means one screen keeps coming back.
constexpr int kMaxMetagameActions = 60;
// Why 5: a new account gets its first bag, and the upgrade tutorial opens it; more means one keeps coming back.
constexpr int kMaxBags = 5;
// The name the new player signs up with.
constexpr const char* kPlayerName = "Rookie";

// The in-match tutorial's steps by index, as the run names them.
static_assert(kInMatchStepCount == front_end::Onboarding::kStepCount);

int Fail(const std::string& step) {
  std::fprintf(stderr, "play failed: %s\n", step.c_str());
  return 1;
}

class NewPlayerRun {
 public:
  NewPlayerRun(BootedClient& client, const testing_support::TutorialProgress& progress, std::string stopAt)
      : client_(client), progress_(progress), stopAt_(std::move(stopAt)), driver_(client.World()), taps_(client) {}

  // 0 at the regular main menu, or once `stopAt` was reached (-1 then, so that the caller stops); 1 with the step
  // that missed its frames.
  int Run() {
    metagame::TutorialCache& cache = Cache();
    // An account whose onboarding is over goes straight to the regular hub.
    const bool finishedBefore = cache.HasFinishedTutorial();
    if (!cache.IsTutorialDone(Tutorials::GameplayStartupTutorial)) {
      if (const int result = InMatchTutorial(); result != 0) return result;
    }
    for (int action = 0; action < kMaxMetagameActions; ++action) {
      Frames(kSettleFrames);
      if (Reached(MetagameStep())) return kStopped;
      if (BadgeStepWaiting() && Reached("champion badge")) return kStopped;
      if (RegularHubShown() && cache.HasFinishedTutorial() &&
          (finishedBefore || Reported(metagame::TutorialUtils::kFinishedTutorialId))) {
        std::fprintf(stderr, "onboarding finished: main menu shown\n");
        return 0;
      }
      if (!Act()) return Fail(last_ ? *last_ : "the tutorial hub");
    }
    return Fail(last_ ? *last_ : "the tutorial hub");
  }

  static constexpr int kStopped = -1;

 private:
  // ---- The first match: the in-match tutorial ----

  int InMatchTutorial() {
    front_end::Onboarding* onboarding = nullptr;
    if (!Until([&] { return (onboarding = FindInMatchTutorial()) != nullptr; }, kStepFrames * 3)) {
      return Fail("the in-match tutorial");
    }
    simulation::KestrumManager& manager = *onboarding->Manager();
    while (!onboarding->Finished()) {
      const int32_t index = onboarding->CurrentStepIndex();
      if (index < 0 || index >= front_end::Onboarding::kStepCount) return Fail("the in-match tutorial");
      if (Reached(kNewPlayerSteps[index].data())) return kStopped;
      if (!PlayInMatchStep(*onboarding, manager, index)) return Fail(std::string(kNewPlayerSteps[index]));
    }
    if (!Until([this] { return driver_.IsVisible("Continue"); })) return Fail("the first match's end screen");
    Frames(kSettleFrames);
    driver_.Tap("Continue");
    return 0;
  }

  // One step as a new player goes through it: taps on the cards and buttons once they take taps and on the pitch
  // where the moving step's marker shows, the scripted player's input where the step plays. True once the tutorial
  // moved on.
  bool PlayInMatchStep(front_end::Onboarding& onboarding, simulation::KestrumManager& manager, int32_t index) {
    using namespace front_end;
    const auto moved_on = [&onboarding, index] {
      return onboarding.Finished() || onboarding.CurrentStepIndex() != index;
    };
    switch (index) {
      case 0:
        return TapMessage<WelcomeOnboardingStepView>(onboarding, moved_on);
      case 1:
        return TapMessage<HoldYourPhoneOnboardingStepView>(onboarding, moved_on);
      case 2:
        return TapMessage<FirstOnboardingStepView>(onboarding, moved_on);
      case 4:
        return TapMessage<ThirdOnboardingStepView>(onboarding, moved_on);
      case 8:
        return TapMessage<ReadyToPlayOnboardingStepView>(onboarding, moved_on);
      case 6:
        // The phone card's continue button first, then the saves.
        if (!TapOnView<DiveMechanicOnboardingStepView>(onboarding, kOnboardingPhoneContinueName, index)) return false;
        return Play(manager, moved_on, kPlayFrames);
      case 7:
        return WalkToMarkers(onboarding, moved_on, index);
      case 9:
        // Three goals win it; a player the bot keeps from scoring takes the skip button.
        if (Play(manager, moved_on, kBotMatchFrames)) return true;
        return TapOnView<BotMatchOnboardingStepView>(onboarding, kOnboardingSkipButtonName, index) && Until(moved_on);
      default:
        return Play(manager, moved_on, kPlayFrames);
    }
  }

  // Taps on the pitch where the moving step's marker shows, until the step moves on; false when a tap cannot be
  // made or kMaxWalkTaps were not enough.
  bool WalkToMarkers(front_end::Onboarding& onboarding, const std::function<bool()>& moved_on, int32_t index) {
    auto* view = View<front_end::TapToMoveOnboardingStepView>(onboarding);
    for (int tap = 0; tap < kMaxWalkTaps && !moved_on(); ++tap) {
      engine::GameObject* marker = view != nullptr ? view->Marker() : nullptr;
      if (marker == nullptr || !marker->ActiveInHierarchy()) {
        std::fprintf(stderr, "tutorial step %s: no marker shows\n", kNewPlayerSteps[index].data());
        return false;
      }
      const engine::Vector3 point = marker->GetTransform().Position();
      if (!TapPitch(point, index)) return false;
      // Until the marker moves on, or the walk the tap began has had its time.
      Until([&] { return moved_on() || marker->GetTransform().Position() != point; }, kWalkFrames);
    }
    return moved_on();
  }

  // A tap on the card, anywhere, once it takes taps.
  template <class T>
  bool TapMessage(front_end::Onboarding& onboarding, const std::function<bool()>& moved_on) {
    Frames(kMessageFrames);
    T* view = View<T>(onboarding);
    if (view == nullptr) return false;
    return Tapped(view->GetGameObject(), onboarding.CurrentStepIndex()) && Until(moved_on);
  }
  // A tap on the view's control named `name`, once it takes taps; false when the view shows none or the tap does
  // not reach it (the line names why).
  template <class T>
  bool TapOnView(front_end::Onboarding& onboarding, const char* name, int32_t index) {
    Frames(kMessageFrames);
    T* view = View<T>(onboarding);
    engine::GameObject* control = view != nullptr ? view->GetGameObject().FindDescendant(name) : nullptr;
    if (control == nullptr || !ui::UiDriver::IsVisible(*control)) {
      std::fprintf(stderr, "tutorial step %s: no %s shows\n", kNewPlayerSteps[index].data(), name);
      return false;
    }
    return Tapped(*control, index);
  }
  // A finger's tap on the pitch where the match camera shows `point`, as the match's input takes it; a point off the
  // screen is tapped towards, at the screen's edge, as a player walks to what the camera does not show yet. False,
  // with why on a line, when the match shows no camera or a widget that takes taps lies over the tap.
  bool TapPitch(engine::Vector3 point, int32_t index) {
    engine::World& world = client_.World();
    const auto* input = world.FindObjectOfType<front_end::SoccerInputModule>();
    const engine::Camera* camera = input != nullptr ? input->camera : nullptr;
    const char* why = nullptr;
    engine::Vector2 at;
    if (camera == nullptr) {
      why = "not shown: the match shows no camera";
    } else {
      const engine::Vector3 screen = camera->WorldToScreenPoint(point);
      const engine::Vector2 size{static_cast<float>(world.GetScreen().Width()),
                                 static_cast<float>(world.GetScreen().Height())};
      at = {std::clamp(screen.x, size.x * kPitchTapInset, size.x * (1.0f - kPitchTapInset)),
            std::clamp(screen.y, size.y * kPitchTapInset, size.y * (1.0f - kPitchTapInset))};
      const ui::EventSystem* events = ui::EventSystem::Current(world);
      if (screen.z <= 0.0f) {
        why = "behind the match camera";
      } else if (events != nullptr && !events->RaycastAll(at).empty()) {
        why = "under a widget that takes taps";
      }
    }
    if (why != nullptr) {
      std::fprintf(stderr, "tutorial step %s: the point (%.2f, %.2f) is %s\n", kNewPlayerSteps[index].data(), point.x,
                   point.z, why);
      return false;
    }
    const int finger = next_pitch_finger_++;
    world.GetInput().BeginTouch(finger, at);
    client_.RunFrame();
    world.GetInput().EndTouch(finger);
    client_.RunFrame();
    return true;
  }
  // Taps `control` as a player's finger would, hit-tested; false, with why on a line, when the tap reaches
  // something else.
  bool Tapped(engine::GameObject& control, int32_t index) {
    const std::string why = taps_.TapReaching(control);
    if (why.empty()) return true;
    std::fprintf(stderr, "tutorial step %s: %s %s\n", kNewPlayerSteps[index].data(), control.Name().c_str(),
                 why.c_str());
    return false;
  }
  template <class T>
  static T* View(front_end::Onboarding& onboarding) {
    front_end::OnboardingView* views = onboarding.GetOnboardingView();
    return views ? views->GetViewByType<T>() : nullptr;
  }
  front_end::Onboarding* FindInMatchTutorial() {
    for (simulation::KestrumAdapter* host : client_.World().FindObjectsOfType<simulation::KestrumAdapter>(false)) {
      auto* onboarding = host->Manager() ? dynamic_cast<front_end::Onboarding*>(&host->Onboarding()) : nullptr;
      if (onboarding && onboarding->Manager()) return onboarding;
    }
    return nullptr;
  }

  // ---- The metagame part: the tutorial hub and the hand-over ----

  // The step of the onboarding's metagame part the player is at; null outside it.
  const char* MetagameStep() {
    metagame::TutorialCache& cache = Cache();
    if (cache.HasFinishedTutorial()) return nullptr;
    const Tutorials current = cache.GetCurrentTutorial();
    const int32_t step = cache.GetTutorialStep(current);
    switch (current) {
      case Tutorials::MetagameUpgradeTutorial:
        return step == 0 ? "open the first bag" : "upgrade a card";
      case Tutorials::GameplayMatchTutorial:
        return "coach match";
      case Tutorials::MetagameWrapupTutorial:
        return step == 0 ? "choose a name" : "tours";
      default:
        return nullptr;
    }
  }

  // What a new player does next, in this order: taps through a bag that opens, plays the match under way, taps
  // where the tutorial's hand points, goes on from a match's end screen, taps a coach message on, enters a name,
  // presses Play, waits on the regular hub. False when there is nothing to do.
  bool Act() {
    if (Bag()) return OpenBags();
    if (simulation::KestrumManager* match = RunningMatch()) {
      return Play(
          *match, [match] { return match->Ended(); }, kMatchFrames);
    }
    if (engine::GameObject* pointed = Pointed()) {
      driver_.Tap(*pointed);
      return true;
    }
    for (const char* button : {"Continue", "CoachOverlayBackdrop"}) {
      if (driver_.IsVisible(button)) return driver_.Tap(button);
    }
    if (auto* field = driver_.Get<ui::InputField>("ChangeNameInput"); field && driver_.IsVisible("ChangeNameInput")) {
      if (!field->IsFocused()) driver_.Tap("ChangeNameInput");
      field->SetText("");
      field->TypeText(kPlayerName);
      return driver_.Tap("ChangeNameConfirm");
    }
    if (TutorialHub() && driver_.IsVisible("HomePlay")) return driver_.Tap("HomePlay");
    // The hand-over: the regular hub opens the tour selection, whose first jump completes the onboarding.
    return RegularHubShown();
  }

  // Where the tutorial's hand points while the overlay shows: what a new player taps next. A tab's selected
  // background, pointed at, shows only once the tab is selected, so the target is tapped shown or not.
  engine::GameObject* Pointed() {
    for (onboarding::TutorialOverlayView* overlay :
         client_.World().FindObjectsOfType<onboarding::TutorialOverlayView>(false)) {
      ui::RectTransform* target = overlay->HandTarget();
      if (target && ui::UiDriver::IsVisible(overlay->GetGameObject())) return &target->GetGameObject();
    }
    return nullptr;
  }
  economy::BagPresenter* Bag() { return ShownBag(client_); }
  // Taps through each bag that opens, one after another; false when one does not close.
  bool OpenBags() {
    for (int bags = 0; bags < kMaxBags && Bag(); ++bags) {
      // The onboarding taps where its tutorial points, whatever lies over it: its bags' controls too.
      const BagTap tap = [this](const char* name) {
        return driver_.Tap(name) ? std::string() : std::string("it is not on the screen");
      };
      if (!TapThroughBag(client_, driver_, tap).empty()) return false;
      Frames(kSettleFrames);
    }
    return !Bag();
  }
  simulation::KestrumManager* RunningMatch() {
    for (simulation::KestrumAdapter* host : client_.World().FindObjectsOfType<simulation::KestrumAdapter>(false)) {
      if (host->Manager() && !host->Manager()->Ended()) return host->Manager();
    }
    return nullptr;
  }
  onboarding::TutorialMainHubViewController* TutorialHub() {
    return dynamic_cast<onboarding::TutorialMainHubViewController*>(client_.RootScreen().get());
  }
  bool RegularHubShown() {
    return !TutorialHub() && dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get()) != nullptr;
  }
  // The flow is on its champion-badge step, waiting for the badge the player holds to reach its tutorial.
  bool BadgeStepWaiting() {
    const auto* wiring = dynamic_cast<const startup::GameWiring*>(client_.Login()->Initializer().Wiring());
    const auto* flow =
        wiring ? dynamic_cast<const onboarding::TutorialFlow*>(wiring->Wired().tutorialFlow.get()) : nullptr;
    return flow && dynamic_cast<const onboarding::ChampionBadgeTutorialStep*>(flow->Steps().RunningStep());
  }
  bool Reported(std::string_view id) const {
    for (const auto& report : progress_.Reports()) {
      if (report.id == id) return true;
    }
    return false;
  }

  // ---- Shared ----

  // The step's line once; true when the run stops there.
  bool Reached(const char* step) {
    if (step == nullptr || !reached_.insert(step).second) return false;
    last_ = step;
    std::fprintf(stderr, "tutorial step: %s\n", step);
    return step == stopAt_;
  }
  metagame::TutorialCache& Cache() { return *client_.Login()->Initializer().Caches()->TutorialCache; }
  // The player's scripted input each frame until `done`.
  bool Play(simulation::KestrumManager& manager, const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      simulation::ScriptedPlayer::Act(manager);
      client_.RunFrame();
    }
    return done();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) client_.RunFrame();
  }
  bool Until(const std::function<bool()>& done, int frames = kStepFrames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      client_.RunFrame();
    }
    return done();
  }

  BootedClient& client_;
  const testing_support::TutorialProgress& progress_;
  const std::string stopAt_;
  ui::UiDriver driver_;
  // The in-match tutorial's taps: each only where nothing covers its control.
  ClientDriver taps_;
  // Why 2000: clear of the fingers the two drivers use.
  int next_pitch_finger_ = 2000;
  std::set<std::string> reached_;
  std::optional<std::string> last_;
};

// "id step, ..." of every report; failure: a step reported twice.
std::optional<std::string> Recorded(const testing_support::TutorialProgress& progress, std::string& duplicate) {
  std::string list;
  std::set<std::pair<std::string, int32_t>> seen;
  for (const auto& report : progress.Reports()) {
    if (!seen.insert({report.id, report.step}).second) {
      duplicate = report.id + " " + std::to_string(report.step);
      return std::nullopt;
    }
    list += (list.empty() ? "" : ", ") + report.id + " " + std::to_string(report.step);
  }
  return list;
}

// Why the account folder cannot keep the account, made when missing; none when it can. Checked before the run, which
// would otherwise play the whole onboarding and fail only when it writes the record at its end.
std::optional<std::string> UnusableAccountFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    return folder.string() + " is not a folder";
  }
  if (!std::filesystem::exists(status) && !std::filesystem::create_directories(folder, error) && error) {
    return folder.string() + " cannot be made: " + error.message();
  }
  // Rights say too little (a read-only mount, root): a file made and removed says whether it can be written.
  const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return folder.string() + " cannot be written: " + std::generic_category().message(errno);
  ::close(fd);
  std::filesystem::remove(probe, error);
  return std::nullopt;
}

}  // namespace

int RunNewPlayer(const NewPlayerOptions& options) {
  if (!options.accountFolder.empty()) {
    if (const std::optional<std::string> why = UnusableAccountFolder(options.accountFolder)) {
      return Fail("the account: " + *why);
    }
  }
  core::Parsed<testing_support::TutorialProgress> progress =
      options.accountFolder.empty()
          ? core::Parsed<testing_support::TutorialProgress>(testing_support::TutorialProgress())
          : testing_support::TutorialProgress::Load(options.accountFolder / kBackendTutorialsFile);
  if (!progress) return Fail("the account: " + progress.Error());
  NewPlayer player{&*progress, options.accountFolder};
  BootedClient client(false, &player);
  if (const int result = client.Load(); result != 0) return result;
  const int result = NewPlayerRun(client, *progress, options.stopAt).Run();
  if (result == 1) return 1;
  if (!progress->WriteError().empty()) return Fail("the account: " + progress->WriteError());
  std::string duplicate;
  const std::optional<std::string> recorded = Recorded(*progress, duplicate);
  if (!recorded) return Fail("the backend's record: " + duplicate + " reported twice");
  std::fprintf(stderr, "the backend recorded: %s\n", recorded->empty() ? "nothing" : recorded->c_str());
  if (result == NewPlayerRun::kStopped) std::fprintf(stderr, "stopped at tutorial step: %s\n", options.stopAt.c_str());
  client.SendTelemetry();
  return 0;
}

}  // namespace boot
