#include "apps/duelpitch/client_driver.h"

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
    if (CloseOffers() == 0 && !HubPopupShown()) return {};
  }
  return "bags, friends' challenges and offers kept coming over the tab: " + std::to_string(kMaxHubPopups) +
         " rounds of them";
}

int ClientDriver::CloseOffers() {
  int closed = 0;
  for (; closed < kMaxOffers; ++closed) {
    engine::GameObject* back = nullptr;
    if (!Until([this, &back] { return (back = ShownOfferBack()) != nullptr; }, kSettleFrames)) return closed;
    // The offer's own back button, looked up on the offer over the hub: a popup that waits behind it may lie over it.
    driver_.Tap(*back);
    // Tapped again while it leaves, the back would go to what shows under it.
    Until([this, back] { return ShownOfferBack() != back; }, kSettleFrames);
  }
  return closed;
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
  if (client_.Remote() == nullptr || login == nullptr) return false;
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
  // A popup that leaves covers the control for a few frames: only what stays over it keeps the tap back.
  const engine::Weak<engine::GameObject> meant = &control;
  std::string why;
  Until([&] { return meant.Get() == nullptr || (why = Covering(control)).empty(); }, kSettleFrames);
  if (meant.Get() == nullptr) return "it went away before the tap";
  if (!why.empty()) return why;
  const int finger = next_finger_++;
  client_.World().GetInput().BeginTouch(finger, driver_.ScreenPoint(control));
  RunFrame();
  client_.World().GetInput().EndTouch(finger);
  RunFrame();
  return {};
}

std::string ClientDriver::TapPastPopups(const char* name, std::FILE* lines) {
  for (int cleared = 0; cleared <= kMaxHubPopups; ++cleared) {
    if (!Until([this, name] { return HubPopupShown() || driver_.IsVisible(name); })) {
      return "it did not show within 10 s";
    }
    if (driver_.IsVisible(name)) return TapPastPopups(*driver_.Find(name), lines);
    if (std::string why = ClearHub(lines); !why.empty()) return why;
  }
  return "bags and friends' challenges kept coming in its place";
}

std::string ClientDriver::TapPastPopups(engine::GameObject& control, std::FILE* lines) {
  const engine::Weak<engine::GameObject> meant = &control;
  for (int cleared = 0;; ++cleared) {
    std::string why = TapReaching(*meant.Get());
    if (why.empty() || !HubPopupShown()) return why;
    if (cleared == kMaxHubPopups) return why + ", and bags and friends' challenges kept coming over it";
    if (std::string failed = ClearHub(lines); !failed.empty()) return failed;
    if (meant.Get() == nullptr) return "it went away while the hub's popups over it were cleared";
  }
}

std::string ClientDriver::Covering(engine::GameObject& control) {
  // What a touch at the control's centre reaches: the front hit's handler of clicks, as the event system finds it.
  const ui::EventSystem* events = ui::EventSystem::Current(client_.World());
  const std::vector<ui::RaycastResult> hits =
      events != nullptr ? events->RaycastAll(driver_.ScreenPoint(control)) : std::vector<ui::RaycastResult>();
  if (hits.empty()) return "covered by nothing that takes a tap";
  engine::GameObject* front = hits.front().game_object;
  using ui::execute_events::GetEventHandler;
  engine::GameObject* reached = GetEventHandler<ui::IPointerClickHandler>(front);
  engine::GameObject* meant = GetEventHandler<ui::IPointerClickHandler>(&control);
  const bool reaches = meant != nullptr ? reached == meant : Within(front, control);
  return reaches ? std::string() : "covered by " + PathOf(reached != nullptr ? *reached : *front);
}

}  // namespace boot
