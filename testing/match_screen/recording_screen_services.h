#pragma once

// Recording stand-ins of the screen services the match screen uses: the
// in-match overlay, generic popups with the factory of their styles and
// buttons, the screen factory that makes both, and the scene wireframe.
// Each appends one line per call to an optional shared CallLog, in the form
// "overlay.SetupScore(3,1)", so a test reads the order across them; the
// popup factory's values keep every argument, and a popup's buttons can be
// pressed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/front_end/gameplay_view_controller.h"
#include "match/front_end/generic_popup_factory.h"
#include "match/front_end/match_view_controller_factory.h"
#include "testing/match_screen/recording_match_handler.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"

namespace engine {
class World;
}

namespace testing_support {

struct RecordedPopupStyle final : framework::IGenericPopupStyle {
  const std::string& Title() const override { return title; }
  const std::string& Text() const override { return text; }
  front_end::GenericPopupStyleKind kind = front_end::GenericPopupStyleKind::kGenericPopupStyle;
  std::string title;
  std::string text;
};

struct RecordedPopupButton final : framework::IGenericPopupButtonData {
  const std::string& Text() const override { return text; }
  const std::function<void()>& Action() const override { return action; }
  std::string kind;  // "confirm", "cancel" or "close"
  std::string text;
  std::function<void()> action;
  front_end::GenericPopupButtonStyle style = front_end::GenericPopupButtonStyle::kNone;
  assets::ButtonSoundType sound = assets::ButtonSoundType::kNone;
};

class RecordingGenericPopupFactory final : public front_end::IGenericPopupFactory {
 public:
  framework::GenericPopupStylePtr CreatePopupStyle(front_end::GenericPopupStyleKind kind, const std::string& title,
                                                   const std::string& text) override;
  framework::GenericPopupButtonPtr CreateConfirmButton(const std::string& label, std::function<void()> action,
                                                       front_end::GenericPopupButtonStyle style,
                                                       assets::ButtonSoundType sound) override;
  framework::GenericPopupButtonPtr CreateCancelButton(const std::string& label, std::function<void()> action,
                                                      front_end::GenericPopupButtonStyle style,
                                                      assets::ButtonSoundType sound) override;
  framework::GenericPopupButtonPtr CreateCloseButton(std::function<void()> action,
                                                     assets::ButtonSoundType sound) override;
  framework::GenericPopupButtonPtr CreateNullButton() override { return nullptr; }
};

// A popup without a view; its set-up is kept as given.
class RecordingGenericPopupViewController final
    : public framework::ViewControllerImplementation<framework::RegularView>,
      public framework::IGenericPopupViewController {
 public:
  explicit RecordingGenericPopupViewController(CallLog* log) : log_(log) {}

  // Logged as "popup.PresentImplementation", "popup.DismissImplementation",
  // "popup.Destroy" and "popup.Setup<Kind>".
  void PresentImplementation() override;
  void DismissImplementation() override;
  void Present() override {}
  void Dismiss() override {}
  void Destroy() override;
  void SetupSingleButton(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr main_button,
                         framework::GenericPopupButtonPtr close_button) override;
  void SetupTwoButtons(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr left_button,
                       framework::GenericPopupButtonPtr right_button,
                       framework::GenericPopupButtonPtr close_button) override;
  void SetupMultipleButtons(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr close_button,
                            std::vector<framework::GenericPopupButtonPtr> buttons) override;
  void UpdateText(const std::string& text) override { style.text = text; }
  void SetupTransition(bool enabled) override { transition = enabled; }

  // The recorded values of a style or button (null for none).
  static const RecordedPopupStyle* StyleOf(const framework::GenericPopupStylePtr& value);
  static const RecordedPopupButton* ButtonOf(const framework::GenericPopupButtonPtr& value);
  // Runs the action of `buttons[index]`. REQUIRES: it is a button.
  void Press(size_t index) const;
  void PressClose() const;

  RecordedPopupStyle style;
  // Main button, or left then right; the null button is not kept.
  std::vector<const RecordedPopupButton*> buttons;
  const RecordedPopupButton* closeButton = nullptr;
  bool transition = true;
  bool destroyed = false;

 private:
  void Log(const std::string& line) {
    if (log_) log_->push_back(line);
  }
  void Keep(const framework::GenericPopupStylePtr& popupStyle, framework::GenericPopupButtonPtr close);

  CallLog* log_;
  std::vector<framework::GenericPopupButtonPtr> held_;
};

class RecordingStaminaView final : public front_end::IStaminaView {
 public:
  void SetupHome(float, float, float) override {}
  void SetHomeStamina(float stamina) override { home.push_back(stamina); }
  void SetHomeHandicap() override {}
  void SetupAway(float, float, float) override {}
  void SetAwayStamina(float stamina) override { away.push_back(stamina); }
  void SetAwayHandicap() override {}
  void SetVisible(bool) override {}
  std::vector<float> home;
  std::vector<float> away;
};

// An overlay over its own scene object with a plain view. Every operation
// is logged as "overlay.<Name>(<arguments>)", texts as they stand, bools as
// true and false, floats as their shortest decimal text.
class RecordingGameplayViewController final : public framework::ViewControllerImplementation<framework::RegularView>,
                                              public front_end::IGameplayViewController {
 public:
  RecordingGameplayViewController(engine::World& world, std::string viewTemplate, CallLog* log);

  void Present() override { Log("overlay.Present"); }
  void Dismiss() override { Log("overlay.Dismiss"); }
  void Destroy() override;
  void SetScoresView(engine::GameObject& scoresView) override;
  void SetScoreChangeAnimationView(engine::GameObject& scoreChangeView) override;
  void SetupForfeitButton(std::function<void()> action) override;
  void Setup(const std::string& homeName, const std::string& visitorName, int32_t homeTrophies, int32_t visitorTrophies,
             float intermissionDurationSeconds) override;
  void SetupScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupDebug(int32_t ping, const std::string& text) override;
  void SetService(bool isHome) override;
  front_end::IStaminaView& GetStaminaView() override { return stamina; }
  void UpdateLocalPlayerPowerBar(float progress) override;
  void InstantlyUpdateLocalPlayerPowerBar(float progress) override;
  void UpdateOpponentPowerBar(float progress) override;
  void SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) override;
  void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) override;
  void HideSpecialPower() override { Log("overlay.HideSpecialPower"); }
  void HideEverything() override { Log("overlay.HideEverything"); }
  void ShowScores() override { Log("overlay.ShowScores"); }
  void ShowTrophies() override { Log("overlay.ShowTrophies"); }
  void HideTrophies() override { Log("overlay.HideTrophies"); }
  void SetForfeitVisible(bool visible) override;
  void SetStaminaVisible(bool visible) override;
  void SetScoreVisible(bool visible) override;
  void SetupScoreMarker(int32_t targetScore) override;
  void IncreaseScore(std::function<void()> completion) override;
  void ShowShortLivedMessage(const std::string& text) override;

  // Presses the forfeit button; nothing without an action.
  void PressForfeit() const {
    if (forfeitAction) forfeitAction();
  }

  std::string viewTemplate;
  engine::GameObject* scoresView = nullptr;
  engine::GameObject* scoreChangeView = nullptr;
  std::function<void()> forfeitAction;
  std::function<void()> specialPowerCallback;
  std::function<void()> increaseScoreCompletion;
  RecordingStaminaView stamina;
  // Only the overlay's own calls, in order.
  std::vector<std::string> calls;

 private:
  void Log(const std::string& line);

  CallLog* log_;
};

class RecordingMatchViewControllerFactory final : public front_end::IMatchViewControllerFactory {
 public:
  RecordingMatchViewControllerFactory(engine::World& world, CallLog* log = nullptr) : world_(world), log_(log) {}

  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  std::shared_ptr<front_end::IGameplayViewController> CreateGameplayViewController(
      const std::string& viewTemplate, telemetry::IAnalytics* analytics) override;

  // When set, builds the overlays instead of the recording one (a real overlay, for the screens' tests).
  std::function<std::shared_ptr<front_end::IGameplayViewController>(const std::string& viewTemplate,
                                                                    telemetry::IAnalytics* analytics)>
      overlayBuilder;
  std::vector<std::shared_ptr<RecordingGenericPopupViewController>> popups;
  std::vector<std::shared_ptr<RecordingGameplayViewController>> overlays;
  std::vector<telemetry::IAnalytics*> analytics;

 private:
  engine::World& world_;
  CallLog* log_;
};

// Only DismissLoading and ShowOnWindow are recorded ("wireframe.DismissLoading(<id>)",
// "wireframe.ShowOnWindow"); the rest is the null wireframe's.
class RecordingSceneWireframe final : public framework::NullSceneWireframe {
 public:
  explicit RecordingSceneWireframe(CallLog* log = nullptr) : log_(log) {}

  void DismissLoading(const std::string& requester_id, std::function<void()> completion) override;
  void ShowOnWindow(framework::IViewController& view_controller) override;

  std::vector<std::string> dismissedLoading;
  // With a completion given, in call order.
  std::vector<bool> completions;
  std::vector<framework::IViewController*> onWindow;

 private:
  CallLog* log_;
};

}  // namespace testing_support
