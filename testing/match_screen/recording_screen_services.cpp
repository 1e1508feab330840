/*
 * Turns calls on popups, overlays, the screen factory and the wireframe into log lines and kept
 * arguments. The popup factory hands out recorded styles and buttons behind framework pointers; a
 * popup's set-up casts them back, and pressing a button runs the action stored in it. The screen
 * factory passes its own log pointer to the popups and overlays it builds itself and keeps a
 * shared reference to each, so a test can still read them after the screen lets go. The log is not
 * owned and must outlive the fakes; null turns shared logging off.
 */
#include "testing/match_screen/recording_screen_services.h"

#include <cassert>
#include <charconv>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace testing_support {

namespace {

std::string Text(bool value) { return value ? "true" : "false"; }

// Pass an exact bool or float: an int or double would be ambiguous between the two overloads,
// which is why integers go through std::to_string.
std::string Text(float value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, so 0.5f becomes "0.5" and 3.0f
  // becomes "3", where std::to_string would pad with zeros. No terminator is written, so the
  // string is built from the range.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::shared_ptr<RecordedPopupButton> MakeButton(std::string kind, std::string text, std::function<void()> action,
                                                front_end::GenericPopupButtonStyle style,
                                                assets::ButtonSoundType sound) {
  // Built as the concrete type, so that ButtonOf can later recover the record from the framework
  // pointer.
  auto button = std::make_shared<RecordedPopupButton>();
  button->kind = std::move(kind);
  button->text = std::move(text);
  button->action = std::move(action);
  button->style = style;
  button->sound = sound;
  return button;
}

}  // namespace

// ---- Popup factory.

framework::GenericPopupStylePtr RecordingGenericPopupFactory::CreatePopupStyle(front_end::GenericPopupStyleKind kind,
                                                                               const std::string& title,
                                                                               const std::string& text) {
  auto style = std::make_shared<RecordedPopupStyle>();
  style->kind = kind;
  style->title = title;
  style->text = text;
  return style;
}

framework::GenericPopupButtonPtr RecordingGenericPopupFactory::CreateConfirmButton(
    const std::string& label, std::function<void()> action, front_end::GenericPopupButtonStyle style,
    assets::ButtonSoundType sound) {
  return MakeButton("confirm", label, std::move(action), style, sound);
}

framework::GenericPopupButtonPtr RecordingGenericPopupFactory::CreateCancelButton(
    const std::string& label, std::function<void()> action, front_end::GenericPopupButtonStyle style,
    assets::ButtonSoundType sound) {
  return MakeButton("cancel", label, std::move(action), style, sound);
}

framework::GenericPopupButtonPtr RecordingGenericPopupFactory::CreateCloseButton(std::function<void()> action,
                                                                                 assets::ButtonSoundType sound) {
  // A close button comes without label or style, so its record gets an empty text and kNone.
  return MakeButton("close", "", std::move(action), front_end::GenericPopupButtonStyle::kNone, sound);
}

// ---- Popup.

void RecordingGenericPopupViewController::PresentImplementation() { Log("popup.PresentImplementation"); }

void RecordingGenericPopupViewController::DismissImplementation() { Log("popup.DismissImplementation"); }

// The recorded style and buttons stay in place, so a test can still inspect them afterwards.
void RecordingGenericPopupViewController::Destroy() {
  destroyed = true;
  Log("popup.Destroy");
}

// Null for a null pointer and also for a style of another class. The result does not own the
// style.
const RecordedPopupStyle* RecordingGenericPopupViewController::StyleOf(const framework::GenericPopupStylePtr& value) {
  return dynamic_cast<const RecordedPopupStyle*>(value.get());
}

const RecordedPopupButton* RecordingGenericPopupViewController::ButtonOf(
    const framework::GenericPopupButtonPtr& value) {
  return dynamic_cast<const RecordedPopupButton*>(value.get());
}

// The part common to the three set-ups. A null or foreign style leaves the previous copy standing,
// while the close button is replaced each time, so a set-up without one resets it to null.
void RecordingGenericPopupViewController::Keep(const framework::GenericPopupStylePtr& popupStyle,
                                               framework::GenericPopupButtonPtr close) {
  if (const RecordedPopupStyle* recorded = StyleOf(popupStyle)) style = *recorded;
  // Must run before the move below, which would leave nothing to look up.
  closeButton = ButtonOf(close);
  // closeButton and buttons are plain pointers; this reference keeps their targets alive. held_ is
  // not cleared by a later set-up, so pointers a test took earlier stay valid.
  if (close) held_.push_back(std::move(close));
}

void RecordingGenericPopupViewController::SetupSingleButton(framework::GenericPopupStylePtr popupStyle,
                                                            framework::GenericPopupButtonPtr main_button,
                                                            framework::GenericPopupButtonPtr close_button) {
  Log("popup.SetupSingleButton");
  Keep(popupStyle, std::move(close_button));
  buttons.clear();
  if (const RecordedPopupButton* main = ButtonOf(main_button)) buttons.push_back(main);
  held_.push_back(std::move(main_button));
}

void RecordingGenericPopupViewController::SetupTwoButtons(framework::GenericPopupStylePtr popupStyle,
                                                          framework::GenericPopupButtonPtr left_button,
                                                          framework::GenericPopupButtonPtr right_button,
                                                          framework::GenericPopupButtonPtr close_button) {
  Log("popup.SetupTwoButtons");
  Keep(popupStyle, std::move(close_button));
  buttons.clear();
  // Goes through addresses because the elements of a braced list are const and could not be moved
  // from. A null left button takes no slot: the right one then sits at index 0.
  for (framework::GenericPopupButtonPtr* button : {&left_button, &right_button}) {
    if (const RecordedPopupButton* recorded = ButtonOf(*button)) buttons.push_back(recorded);
    held_.push_back(std::move(*button));
  }
}

void RecordingGenericPopupViewController::SetupMultipleButtons(framework::GenericPopupStylePtr popupStyle,
                                                               framework::GenericPopupButtonPtr close_button,
                                                               std::vector<framework::GenericPopupButtonPtr> list) {
  Log("popup.SetupMultipleButtons");
  Keep(popupStyle, std::move(close_button));
  buttons.clear();
  // Order is kept but nulls are skipped, so for {A, null, B} Press(1) runs B's action.
  for (framework::GenericPopupButtonPtr& button : list) {
    if (const RecordedPopupButton* recorded = ButtonOf(button)) buttons.push_back(recorded);
    held_.push_back(std::move(button));
  }
}

// The index counts kept buttons, not the arguments of the set-up. A press is not logged and does
// not use the button up, so it can be repeated.
void RecordingGenericPopupViewController::Press(size_t index) const {
  assert(index < buttons.size());
  // A copy: the action may destroy this popup's last owner.
  const std::function<void()> action = buttons[index]->action;
  if (action) action();
}

void RecordingGenericPopupViewController::PressClose() const {
  assert(closeButton);
  // Copied for the same reason as in Press.
  const std::function<void()> action = closeButton->action;
  if (action) action();
}

// ---- Overlay.

RecordingGameplayViewController::RecordingGameplayViewController(engine::World& world, std::string viewTemplate_,
                                                                 CallLog* log)
    : viewTemplate(std::move(viewTemplate_)), log_(log) {
  SetView(world.CreateGameObject("RecordingGameplayView")->AddComponent<framework::RegularView>());
}

// The overlay's own list is filled even without a shared log.
void RecordingGameplayViewController::Log(const std::string& line) {
  calls.push_back(line);
  if (log_) log_->push_back(line);
}

void RecordingGameplayViewController::Destroy() {
  // Logged first, so anything the base teardown causes to be logged follows this line.
  Log("overlay.Destroy");
  ViewControllerImplementation::Destroy();
}

void RecordingGameplayViewController::SetScoresView(engine::GameObject& view) {
  // Only the address is kept and the log line does not name the object, so a test compares this
  // pointer; it must not be followed once the object is gone.
  scoresView = &view;
  Log("overlay.SetScoresView");
}

void RecordingGameplayViewController::SetScoreChangeAnimationView(engine::GameObject& view) {
  scoreChangeView = &view;
  Log("overlay.SetScoreChangeAnimationView");
}

void RecordingGameplayViewController::SetupForfeitButton(std::function<void()> action) {
  forfeitAction = std::move(action);
  // Tests the member, since the parameter has already been moved from. An empty function logs
  // "overlay.SetupForfeitButton(none)".
  Log(std::string("overlay.SetupForfeitButton(") + (forfeitAction ? "action" : "none") + ")");
}

void RecordingGameplayViewController::Setup(const std::string& homeName, const std::string& visitorName,
                                            int32_t homeTrophies, int32_t visitorTrophies,
                                            float intermissionDurationSeconds) {
  // Setup("Home", "Away", 120, 95, 1.5f) logs "overlay.Setup(Home,Away,120,95,1.5)". Names are not
  // quoted, so a comma inside one looks like a separator.
  Log("overlay.Setup(" + homeName + "," + visitorName + "," + std::to_string(homeTrophies) + "," +
      std::to_string(visitorTrophies) + "," + Text(intermissionDurationSeconds) + ")");
}

void RecordingGameplayViewController::SetupScore(const std::string& homeScore, const std::string& visitorScore) {
  Log("overlay.SetupScore(" + homeScore + "," + visitorScore + ")");
}

// Takes both scores like SetupScore; only the logged name tells the variants apart.
void RecordingGameplayViewController::SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) {
  Log("overlay.SetupHomeScore(" + homeScore + "," + visitorScore + ")");
}

void RecordingGameplayViewController::SetupOpponentScore(const std::string& homeScore,
                                                         const std::string& visitorScore) {
  Log("overlay.SetupOpponentScore(" + homeScore + "," + visitorScore + ")");
}

void RecordingGameplayViewController::SetupDebug(int32_t ping, const std::string& text) {
  Log("overlay.SetupDebug(" + std::to_string(ping) + "," + text + ")");
}

void RecordingGameplayViewController::SetService(bool isHome) { Log("overlay.SetService(" + Text(isHome) + ")"); }

void RecordingGameplayViewController::UpdateLocalPlayerPowerBar(float progress) {
  Log("overlay.UpdateLocalPlayerPowerBar(" + Text(progress) + ")");
}

void RecordingGameplayViewController::InstantlyUpdateLocalPlayerPowerBar(float progress) {
  Log("overlay.InstantlyUpdateLocalPlayerPowerBar(" + Text(progress) + ")");
}

void RecordingGameplayViewController::UpdateOpponentPowerBar(float progress) {
  Log("overlay.UpdateOpponentPowerBar(" + Text(progress) + ")");
}

void RecordingGameplayViewController::SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) {
  // Kept even when enabled is false, and replaced by each call; the log line shows the flag but
  // not whether a callback came.
  specialPowerCallback = std::move(callback);
  Log("overlay.SetupSpecialPowerTrigger(" + Text(enabled) + ")");
}

void RecordingGameplayViewController::UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) {
  Log("overlay.UpdateSpecialPowerTrigger(" + Text(isCharged) + "," + Text(isQueued) + "," + Text(isActive) + ")");
}

void RecordingGameplayViewController::SetForfeitVisible(bool visible) {
  Log("overlay.SetForfeitVisible(" + Text(visible) + ")");
}

void RecordingGameplayViewController::SetStaminaVisible(bool visible) {
  Log("overlay.SetStaminaVisible(" + Text(visible) + ")");
}

void RecordingGameplayViewController::SetScoreVisible(bool visible) {
  Log("overlay.SetScoreVisible(" + Text(visible) + ")");
}

void RecordingGameplayViewController::SetupScoreMarker(int32_t targetScore) {
  Log("overlay.SetupScoreMarker(" + std::to_string(targetScore) + ")");
}

void RecordingGameplayViewController::IncreaseScore(std::function<void()> completion) {
  // Not run here: code waiting for the score animation goes on only when the test calls
  // increaseScoreCompletion. A second call replaces a completion that has not run.
  increaseScoreCompletion = std::move(completion);
  Log("overlay.IncreaseScore");
}

void RecordingGameplayViewController::ShowShortLivedMessage(const std::string& text) {
  Log("overlay.ShowShortLivedMessage(" + text + ")");
}

// ---- Screen factory.

std::shared_ptr<framework::IGenericPopupViewController>
RecordingMatchViewControllerFactory::CreateGenericPopupViewController() {
  // Kept as the concrete type, so a test reaches the recorded fields without a cast; the newest
  // popup is last.
  popups.push_back(std::make_shared<RecordingGenericPopupViewController>(log_));
  if (log_) log_->push_back("factory.CreateGenericPopupViewController");
  return popups.back();
}

std::shared_ptr<front_end::IGameplayViewController> RecordingMatchViewControllerFactory::CreateGameplayViewController(
    const std::string& viewTemplate, telemetry::IAnalytics* analyticsService) {
  // Recorded for both kinds of overlay, null included, so there is one entry per call.
  analytics.push_back(analyticsService);
  if (log_) log_->push_back("factory.CreateGameplayViewController(" + viewTemplate + ")");
  // An overlay from the builder is not added to overlays, so indexes can drift: if only the first
  // call used the builder, overlays[0] goes with analytics[1].
  if (overlayBuilder) return overlayBuilder(viewTemplate, analyticsService);
  overlays.push_back(std::make_shared<RecordingGameplayViewController>(world_, viewTemplate, log_));
  return overlays.back();
}

// ---- Wireframe.

void RecordingSceneWireframe::DismissLoading(const std::string& requester_id, std::function<void()> completion) {
  dismissedLoading.push_back(requester_id);
  // Only whether a completion was given is kept; it is never run. Entry i belongs to
  // dismissedLoading[i].
  completions.push_back(static_cast<bool>(completion));
  if (log_) log_->push_back("wireframe.DismissLoading(" + requester_id + ")");
}

void RecordingSceneWireframe::ShowOnWindow(framework::IViewController& view_controller) {
  // Stores the address without owning the controller, which is enough to check which one was
  // shown.
  onWindow.push_back(&view_controller);
  if (log_) log_->push_back("wireframe.ShowOnWindow");
}

}  // namespace testing_support
