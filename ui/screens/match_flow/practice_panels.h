#pragma once

// The panels of practice runs and guided goals shown over the match: the time-trial panel (time left, a counting
// score, the high score, an exit button), the end panel with its controller, the hint panel holding an animated
// image and a continue action, and the goal progress bar (markers for goals of 2 and 4, a fill bar otherwise). No
// code of the client creates them. Texts show their keys without a localization. Frame-loop only.

#include <functional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace match_flow {

class PracticeTimeTrialView final : public framework::RegularView {
 public:
  // ---- Template fields ----
  float _scoreAnimationTime = 0.5f;
  engine::Weak<ui::Text> _textTime;
  engine::Weak<ui::Text> _textScore;
  engine::Weak<ui::Text> _textHighscore;
  engine::Weak<ui::Button> _exitButton;
  std::function<void()> OnExitCallback;

  // REQUIRES: `texts` outlives the view.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }
  // Whole seconds rounded up, then "s".
  void SetupTime(float time);
  void SetupHighscore(int32_t highscore);
  // Counts up from the score shown last (or asked for last, during a count) on scaled game time.
  void SetupScore(int32_t score);
  void SetExitButtonEnabled(bool enabled);
  void OnExit();
  void Dismiss() { GetGameObject().SetActive(false); }

 private:
  engine::Routine CountUp(int32_t from, int32_t to);
  void ShowScore(int32_t score);

  metagame::IMetagameLocalization* _texts = nullptr;
  int32_t _currentScore = 0;
};

class PracticeEndView final : public framework::MainCanvasView {
 public:
  engine::Weak<ui::Text> _textScore;
  engine::Weak<ui::Text> _textHighscore;

  // REQUIRES: `texts` outlives the view.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }
  void Setup(std::function<void()> homeCallback, int32_t highscore);
  void SetupScore(int32_t score);
  void PressedHome();

 private:
  metagame::IMetagameLocalization* _texts = nullptr;
  std::function<void()> _homeCallback;
};

class PracticeEndViewController final : public framework::ViewControllerImplementation<PracticeEndView> {
 public:
  PracticeEndViewController(engine::World& world, const std::string& viewTemplate)
      : ViewControllerImplementation(world, viewTemplate) {}
  void Setup(std::function<void()> homeCallback, int32_t highscore) {
    if (PracticeEndView* view = TView()) view->Setup(std::move(homeCallback), highscore);
  }
  void SetupScore(int32_t score) {
    if (PracticeEndView* view = TView()) view->SetupScore(score);
  }
  void Present() override {}
  void Dismiss() override {}
};

class PracticeAnimatedView final : public engine::Component {
 public:
  engine::Weak<engine::GameObject> _referenceTransform;
  engine::Weak<engine::GameObject> _swipeToContinue;

  void Show() { GetGameObject().SetActive(true); }
  void Dismiss() { GetGameObject().SetActive(false); }
  // `animatedImage` goes under the reference object, keeping its local placement.
  void SetAnimatedView(engine::GameObject& animatedImage);
  void SetupContinueAction(std::function<void()> action) { _continueAction = std::move(action); }
  void OnContinue() {
    if (_continueAction) _continueAction();
  }

 private:
  std::function<void()> _continueAction;
};

class GameplayTutorialProgressView final : public framework::RegularView {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::CanvasGroup> _canvas;
  engine::Weak<ui::Image> _progressBar;
  engine::Weak<ui::Image> _progressMaskFill;
  engine::Weak<ui::RectTransform> _bgScore;
  engine::Weak<ui::Text> _scoreLabel;
  engine::Weak<ui::Image> _scoreBg;
  engine::Weak<engine::GameObject> _progressBar2;
  engine::Weak<engine::GameObject> _progressBar20, _progressBar21;
  engine::Weak<engine::GameObject> _progressBar4;
  engine::Weak<engine::GameObject> _progressBar40, _progressBar41, _progressBar42, _progressBar43;

  // `goalTextSingle` is formatted with the score and the goal, `goalTextMulti` with the score.
  void GoalSetup(int32_t goal, std::string goalTextSingle, std::string goalTextMulti);
  void GoalUpdate(int32_t score);
  void GoalComplete() { GoalUpdate(_goal); }

 private:
  ui::Tween _animAlpha;
  int32_t _goal = 0;
  std::string _goalTextSingle;
  std::string _goalTextMulti;
};

}  // namespace match_flow
