#include "apps/duelpitch/client_driver.h"

#include <optional>
#include <string>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/bag_taps.h"
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"
#include "match/networking/gameplay_client.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friendly_match_popup_view.h"

namespace boot {

namespace {

// Why ten minutes: a match lasts a few; one that has not ended by then is stuck.
constexpr int kMatchFrames = 10 * 60 * 60;
// Why 10: the built-in content opens three (a bag and two friends' challenges); more than this means one keeps
// coming back.
constexpr int kMaxHubPopups = 10;
// Why 5: the fixture's store holds fewer offers than that.
constexpr int kMaxOffers = 5;

// The names from the scene's root down to `object`, '/' between them.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

// Whether `object` is `ancestor` or below it.
bool Within(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object != nullptr; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

std::string ClientDriver::ClearHub(std::FILE* lines, bool refuseChallenges) {
  for (int shown = 0; shown < kMaxHubPopups; ++shown) {
    if (!Until([this] { return HubPopupShown(); }, kSettleFrames)) return {};
    if (!Bag() && !refuseChallenges) return {};
    if (std::string why = Bag() ? OpenBag(lines) : RefuseFriendlyMatch(lines); !why.empty()) return why;
  }
  return "bags and friends' challenges kept coming: " + std::to_string(kMaxHubPopups) + " in a row";
}

std::string ClientDriver::ClearOverTab(std::FILE* lines) {
  for (int pass = 0; pass < kMaxHubPopups; ++pass) {
    if (std::string why = ClearHub(lines); !why.empty()) return why;
    int closed = 0;
    if (std::string why = CloseOffers(lines, &closed); !why.empty()) return why;
    if (closed == 0 && !HubPopupShown()) return {};
  }
  return "bags, friends' challenges and offers kept coming over the tab: " + std::to_string(kMaxHubPopups) +
         " rounds of them";
}

std::string ClientDriver::CloseOffers(std::FILE* lines, int* closed) {
  int count = 0;
  for (; count < kMaxOffers; ++count) {
    engine::GameObject* back = nullptr;
    if (!Until([this, &back] { return (back = ShownOfferBack()) != nullptr; }, kSettleFrames)) break;
    if (std::string why = TapPastPopups(*back, lines); !why.empty()) return "the offer's back: " + why;
    // Tapped again while it leaves, the back would go to what shows under it.
    Until([this, back] { return ShownOfferBack() != back; }, kSettleFrames);
  }
  if (closed != nullptr) *closed = count;
  return {};
}

// The back button is the one of the offer over the hub: an offer a tab switch dismissed keeps its view, inactive,
// with one alike.
engine::GameObject* ClientDriver::ShownOfferBack() {
  auto* hub = dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get());
  const framework::ViewControllerPtr shown = hub != nullptr ? hub->PresentedViewController() : nullptr;
  framework::View* view = dynamic_cast<main_hub::IOfferInfoViewController*>(shown.get()) ? shown->View() : nullptr;
  engine::GameObject* back = view != nullptr ? view->GetGameObject().FindDescendant("OfferInfoBack") : nullptr;
  return back != nullptr && ui::UiDriver::IsVisible(*back) ? back : nullptr;
}

economy::BagPresenter* ClientDriver::Bag() { return ShownBag(client_); }

std::string ClientDriver::OpenBag(std::FILE* lines) {
  if (std::string why = TapThroughBag(client_, driver_, [this](const char* name) { return TapShown(name); });
      !why.empty()) {
    return why;
  }
  if (lines) std::fprintf(lines, "bag opened\n");
  return {};
}

// The popup that sends a challenge is the same view with its answer panel hidden.
social::FriendlyMatchPopupView* ClientDriver::ShownChallenge() {
  for (social::FriendlyMatchPopupView* popup : client_.World().FindObjectsOfType<social::FriendlyMatchPopupView>()) {
    const ui::Button* refuse = popup->_btRefuse.Get();
    if (refuse != nullptr && ui::UiDriver::IsVisible(refuse->GetGameObject())) return popup;
  }
  return nullptr;
}

std::string ClientDriver::Challenger() {
  const social::FriendlyMatchPopupView* popup = ShownChallenge();
  const engine::GameObject* name = popup != nullptr ? popup->GetGameObject().FindDescendant("FriendName") : nullptr;
  const ui::Text* text = name != nullptr ? name->GetComponentInChildren<ui::Text>(true) : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

std::string ClientDriver::RefuseFriendlyMatch(std::FILE* lines) {
  social::FriendlyMatchPopupView* popup = ShownChallenge();
  // Called off while the hub waited on it.
  if (popup == nullptr) return {};
  const std::string name = Challenger();
  const std::string challenge = "the challenge from " + name;
  if (std::string why = TapReaching(popup->_btRefuse.Get()->GetGameObject()); !why.empty()) {
    return challenge + ": its Refuse: " + why;
  }
  if (!Until([this] { return !ChallengeShown(); })) return challenge + " still showed 10 s after its Refuse";
  if (lines) std::fprintf(lines, "friendly match refused: %s\n", name.c_str());
  return {};
}

std::string ClientDriver::AcceptFriendlyMatch() {
  social::FriendlyMatchPopupView* popup = ShownChallenge();
  ui::Button* accept = popup != nullptr ? popup->_btAccept.Get() : nullptr;
  if (accept == nullptr || !ui::UiDriver::IsVisible(accept->GetGameObject())) return "no challenge shows its Accept";
  return TapReaching(accept->GetGameObject());
}

std::string ClientDriver::ConfirmStarterItem(std::FILE* lines) {
  std::string why;
  engine::GameObject* confirm = ShownPastPopups("PopupButton1", lines, kSettleFrames, why);
  return confirm != nullptr ? TapPastPopups(*confirm, lines) : why;
}

// The list recycles its rows: their objects' order is not the page's.
engine::GameObject* ClientDriver::FirstFriendPlay() {
  engine::GameObject* play = nullptr;
  int first = 0;
  for (const social::FriendCellView* row : client_.World().FindObjectsOfType<social::FriendCellView>()) {
    engine::GameObject* button = row->GetGameObject().FindDescendant("FriendPlay");
    if (button == nullptr || !ui::UiDriver::IsVisible(*button)) continue;
    if (play == nullptr || row->DataIndex() < first) {
      play = button;
      first = row->DataIndex();
    }
  }
  return play;
}

std::string ClientDriver::TapFriendPlay(std::FILE* lines) {
  engine::GameObject* play = nullptr;
  if (!Until([this, &play] { return (play = FirstFriendPlay()) != nullptr; })) {
    return "it did not show within 10 s";
  }
  return TapPastPopups(*play, lines);
}

bool ClientDriver::PlayMatch(simulation::KestrumManager& manager, std::FILE* lines, const std::string& opponent) {
  const bool home = manager.LocalTeam() == gameplay_data::Team::A;
  int32_t shown = 0;
  for (int i = 0; i < kMatchFrames && !manager.Ended(); ++i) {
    simulation::ScriptedPlayer::Act(manager);
    RunFrame();
    // A match nobody relays any more counts nothing.
    if (!LinkLostPopup().empty()) return false;
    const int32_t mine = home ? manager.score0 : manager.score1;
    const int32_t theirs = home ? manager.score1 : manager.score0;
    if (mine + theirs > shown) {
      shown = mine + theirs;
      if (lines) {
        std::fprintf(lines, "Goal at %.1f s: you %d - %d %s\n", client_.World().GetTime().GameTimeAsDouble(), mine,
                     theirs, opponent.c_str());
      }
    }
  }
  return manager.Ended();
}

simulation::KestrumManager* ClientDriver::Manager() {
  for (simulation::KestrumAdapter* host : client_.World().FindObjectsOfType<simulation::KestrumAdapter>(false)) {
    if (host->Manager()) return host->Manager();
  }
  return nullptr;
}

front_end::DiroriRoderuGameplayViewController* ClientDriver::MatchScreen() {
  framework::ViewControllerPtr screen = client_.RootScreen();
  while (const auto* presenter = dynamic_cast<const framework::ViewController*>(screen.get())) {
    if (auto* match = dynamic_cast<front_end::DiroriRoderuGameplayViewController*>(screen.get())) return match;
    screen = presenter->PresentedViewController();
  }
  return nullptr;
}

std::string ClientDriver::LinkLostPopup() { return MatchScreen() ? client_.PopupOnWindow() : std::string(); }

std::string ClientDriver::MatchServer() {
  front_end::DiroriRoderuGameplayViewController* screen = MatchScreen();
  const auto* link = screen ? dynamic_cast<const networking::GameplayClient*>(screen->GameplayClient().get()) : nullptr;
  return link ? link->Ip() + ":" + std::to_string(link->Port()) : std::string();
}

bool ClientDriver::BackendLost() {
  startup::ClientGameInitializer* login = client_.Login();
  if (login == nullptr) return false;
  const std::shared_ptr<core::IMetagameClient>& connection = login->Initializer().Connection();
  return connection && connection->IsDisconnected();
}

bool ClientDriver::HubShown() {
  return dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get()) != nullptr;
}

void ClientDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool ClientDriver::Until(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  return done();
}

std::string ClientDriver::TapShown(const char* name) {
  if (!Until([this, name] { return driver_.IsVisible(name); })) return "it did not show within 10 s";
  return TapReaching(*driver_.Find(name));
}

std::string ClientDriver::TapReaching(engine::GameObject& control) {
  // A popup that leaves covers the control for a few frames, and one that comes in moves its buttons as it grows: the
  // finger goes down once nothing covers the control and it stands still.
  const engine::Weak<engine::GameObject> meant = &control;
  std::string why;
  std::optional<engine::Vector2> last;
  Until(
      [&] {
        if (meant.Get() == nullptr) return true;
        const engine::Vector2 point = driver_.ScreenPoint(control);
        const bool still = last == point;
        last = point;
        return (why = Covering(control)).empty() && still;
      },
      kSettleFrames);
  if (meant.Get() == nullptr) return "it went away before the tap";
  if (!why.empty()) return why;
  const engine::Vector2 point = driver_.ScreenPoint(control);
  const int finger = next_finger_++;
  client_.World().GetInput().BeginTouch(finger, point);
  RunFrame();
  // The release clicks only what the touch still reaches: a popup the frame presented over the point takes it.
  const std::string lost = meant.Get() != nullptr ? Unreached(control, point) : "it went away";
  client_.World().GetInput().EndTouch(finger);
  RunFrame();
  return lost.empty() ? lost : lost + " as it was tapped";
}

engine::GameObject* ClientDriver::ShownPastPopups(const char* name, std::FILE* lines, int frames, std::string& why) {
  for (int cleared = 0; cleared <= kMaxHubPopups; ++cleared) {
    if (!Until([this, name] { return HubPopupShown() || driver_.IsVisible(name); }, frames)) return nullptr;
    if (driver_.IsVisible(name)) return driver_.Find(name);
    if (why = ClearHub(lines); !why.empty()) return nullptr;
  }
  why = "bags and friends' challenges kept coming in its place";
  return nullptr;
}

std::string ClientDriver::TapPastPopups(const char* name, std::FILE* lines) {
  std::string why;
  engine::GameObject* control = ShownPastPopups(name, lines, kStepFrames, why);
  if (control == nullptr) return why.empty() ? "it did not show within 10 s" : why;
  return TapPastPopups(*control, lines);
}

std::string ClientDriver::TapPastPopups(engine::GameObject& control, std::FILE* lines) {
  const engine::Weak<engine::GameObject> meant = &control;
  for (int cleared = 0;; ++cleared) {
    // What the hub opens over the control is dealt with at once: it does not leave by itself.
    std::string why = HubPopupShown() ? Covering(*meant.Get()) : std::string();
    if (why.empty()) {
      why = TapReaching(*meant.Get());
      if (why.empty() || !HubPopupShown()) return why;
    }
    if (cleared == kMaxHubPopups) return why + ", and bags and friends' challenges kept coming over it";
    if (std::string failed = ClearHub(lines); !failed.empty()) return failed;
    if (meant.Get() == nullptr) return "it went away while the hub's popups over it were cleared";
  }
}

std::string ClientDriver::Covering(engine::GameObject& control) {
  if (framework::View* over = ScreenOver(control))
    return "covered by " + PathOf(over->GetGameObject()) + ", presented over it";
  return Unreached(control, driver_.ScreenPoint(control));
}

std::string ClientDriver::Unreached(engine::GameObject& control, engine::Vector2 point) {
  // What a touch at the point reaches: the front hit's handler of clicks, as the event system finds it.
  const ui::EventSystem* events = ui::EventSystem::Current(client_.World());
  const std::vector<ui::RaycastResult> hits =
      events != nullptr ? events->RaycastAll(point) : std::vector<ui::RaycastResult>();
  if (hits.empty()) return "covered by nothing that takes a tap";
  engine::GameObject* front = hits.front().game_object;
  using ui::execute_events::GetEventHandler;
  engine::GameObject* reached = GetEventHandler<ui::IPointerClickHandler>(front);
  engine::GameObject* meant = GetEventHandler<ui::IPointerClickHandler>(&control);
  const bool reaches = meant != nullptr ? reached == meant : Within(front, control);
  return reaches ? std::string() : "covered by " + PathOf(reached != nullptr ? *reached : *front);
}

// The screens presented one over another from the root: the last that shows after the one holding the control is in
// front of it.
framework::View* ClientDriver::ScreenOver(const engine::GameObject& control) {
  framework::View* over = nullptr;
  bool held = false;
  for (framework::ViewControllerPtr screen = client_.RootScreen(); screen != nullptr;) {
    framework::View* view = screen->View();
    if (view != nullptr && Within(&control, view->GetGameObject())) {
      held = true;
      over = nullptr;
    } else if (held && view != nullptr && ui::UiDriver::IsVisible(view->GetGameObject())) {
      over = view;
    }
    const auto* presenter = dynamic_cast<const framework::ViewController*>(screen.get());
    screen = presenter != nullptr ? presenter->PresentedViewController() : nullptr;
  }
  return over;
}

}  // namespace boot
