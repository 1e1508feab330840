/*
 * Builds the object trees of the practice panels, the goal progress bar, the debug text and the
 * end-of-match rig in code instead of loading them from an asset. A builder gets a bare root, adds
 * the view component to it, creates the children and stores them in the view's fields, so the view
 * finds its parts in place. Builders run when the world instantiates their name, so
 * RegisterInMatchViewBuilders has to come before the first such call. The file-local helpers cover
 * the repeated shapes: an image child, a row of hidden markers and a ranked virtual camera.
 */
#include "ui/screens/match_flow/in_match_view_templates.h"

#include <string>

#include "platform/engine/camera.h"
#include "platform/ui/camera_mixer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/image_effects/dof.h"
#include "ui/screens/match_flow/end_match_camera_rig.h"
#include "ui/screens/match_flow/gameplay_basic_view_controller.h"
#include "ui/screens/match_flow/gameplay_hud_pieces.h"
#include "ui/screens/match_flow/practice_panels.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

using shared::UiChild;
using shared::UiLabel;

constexpr engine::Vector2 kLabelSize{400.0f, 80.0f};
// Shared by the progress bar, its mask and the marker rows, so the markers spread over exactly the
// width of the bar they replace.
constexpr engine::Vector2 kBarSize{600.0f, 40.0f};
constexpr engine::Vector2 kMarkerSize{60.0f, 60.0f};
// The virtual cameras' ranks: the victory shot first, then the previous one, the stadium last.
constexpr int kPreviousCameraPriority = 10;
constexpr int kVictoryCameraPriority = 12;
// A starting rank only: once the victory animation completes, the stadium has to end up above 12
// to take over from the victory shot.
constexpr int kStadiumCameraPriority = 0;
// The victory camera stands about this far from the players it frames.
constexpr float kEndMatchFocusDistance = 6.0f;

ui::Image* ImageChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size) {
  return UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// A row of hidden markers under `parent`, named `name` and its index.
engine::GameObject* MarkerRow(engine::GameObject& parent, const std::string& name, int count,
                              engine::Weak<engine::GameObject>* markers[]) {
  // `count` must be above zero, since it divides the width, and `markers` must hold at least that
  // many pointers. They point at the view's own weak fields, which the loop fills in place.
  engine::GameObject* row = UiChild(parent, name, {0.0f, 0.0f}, kBarSize);
  const float step = kBarSize.x / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Centres each marker in its equal share of the bar. With 4 markers the step is 150 and x runs
    // -225, -75, 75, 225; with 2 the step is 300 and x is -150, then 150.
    const float x = -kBarSize.x / 2.0f + step * (static_cast<float>(i) + 0.5f);
    engine::GameObject* marker = &ImageChild(*row, name + std::to_string(i), {x, 0.0f}, kMarkerSize)->GetGameObject();
    // Markers and row are switched off separately, so showing the row alone lights nothing;
    // whoever fills the bar turns on the reached markers one by one.
    marker->SetActive(false);
    *markers[i] = marker;
  }
  row->SetActive(false);
  return row;
}

// Ranks the camera as it is created, so the mixer's cameras have a defined order before the rig is
// first used.
ui::VirtualCamera* VirtualCameraChild(engine::GameObject& parent, const char* name, int priority) {
  auto* camera = parent.GetWorld().CreateGameObject(name, &parent)->AddComponent<ui::VirtualCamera>();
  camera->SetPriority(priority);
  return camera;
}

}  // namespace

void BuildGameplayBasicView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  root.AddComponent<GameplayBasicView>();
}

void BuildPracticeTimeTrialView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 300.0f});
  auto* view = root.AddComponent<PracticeTimeTrialView>();
  view->_textTime = UiLabel(root, "textTime", {-350.0f, 0.0f}, kLabelSize);
  view->_textScore = UiLabel(root, "textScore", {0.0f, 0.0f}, kLabelSize);
  view->_textHighscore = UiLabel(root, "textHighscore", {0.0f, -90.0f}, kLabelSize);
  ui::Button* exit = shared::UiButton(root, "exitButton", {450.0f, 0.0f}, {150.0f, 150.0f});
  view->_exitButton = exit;
  // The press is bound to the view component, so the view must be added to the root before its
  // button is wired.
  shared::BindPress(exit, view, &PracticeTimeTrialView::OnExit);
}

void BuildPracticeEndView(engine::GameObject& root) {
  auto* view = root.AddComponent<PracticeEndView>();
  view->_textScore = UiLabel(root, "textScore", {0.0f, 200.0f}, kLabelSize);
  view->_textHighscore = UiLabel(root, "textHighscore", {0.0f, 80.0f}, kLabelSize);
  // No view field keeps this button: code that needs it later has to search the tree, as the press
  // goes straight to the view.
  shared::BindPress(shared::UiButton(root, "homeButton", {0.0f, -300.0f}, {400.0f, 140.0f}), view,
                    &PracticeEndView::PressedHome);
}

void BuildGameplayTutorialProgressView(engine::GameObject& root) {
  shared::UiRect(root, {kBarSize.x, 200.0f});
  auto* view = root.AddComponent<GameplayTutorialProgressView>();
  view->_canvas = root.AddComponent<ui::CanvasGroup>();
  ui::Image* bar = ImageChild(root, "progressBar", {0.0f, 0.0f}, kBarSize);
  view->_progressBar = bar;
  // The mask hangs under the bar, so switching the bar's object off for a marker row hides the
  // fill with it.
  view->_progressMaskFill = ImageChild(bar->GetGameObject(), "progressMaskFill", {0.0f, 0.0f}, kBarSize);
  engine::GameObject* tag = UiChild(root, "bgScore", {0.0f, 70.0f}, {160.0f, 70.0f});
  // The tag's rect is kept apart from its image and label, which are its children and so follow it
  // when it moves.
  view->_bgScore = ui::RectTransform::Of(*tag);
  view->_scoreBg = ImageChild(*tag, "scoreBg", {0.0f, 0.0f}, {160.0f, 70.0f});
  view->_scoreLabel = UiLabel(*tag, "scoreLabel", {0.0f, 0.0f}, {160.0f, 70.0f});
  // Position in this array decides the field: index 0 becomes "progressBar20" and index 1
  // "progressBar21". The count passed below must match the array's length.
  engine::Weak<engine::GameObject>* two[] = {&view->_progressBar20, &view->_progressBar21};
  view->_progressBar2 = MarkerRow(root, "progressBar2", 2, two);
  engine::Weak<engine::GameObject>* four[] = {&view->_progressBar40, &view->_progressBar41, &view->_progressBar42,
                                              &view->_progressBar43};
  view->_progressBar4 = MarkerRow(root, "progressBar4", 4, four);
}

void BuildDebugHUDView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 200.0f});
  auto* view = root.AddComponent<DebugHUDView>();
  view->_textDebug = UiLabel(root, "textDebug", {0.0f, 0.0f}, {1100.0f, 200.0f});
}

void BuildEndMatchCamera(engine::GameObject& root) {
  auto* rig = root.AddComponent<EndMatchCamera>();
  engine::GameObject* main = root.GetWorld().CreateGameObject("mainCamera", &root);
  auto* camera = main->AddComponent<engine::Camera>();
  // Starts disabled so that instantiating the rig does not take over the picture; SetCameraActive
  // turns it on.
  camera->SetEnabled(false);
  rig->_mainCamera = camera;
  // The victory shot keeps the players sharp and softens the stands behind them.
  auto* depth = main->AddComponent<framework::image_effects::DOF>();
  depth->focusDistance = kEndMatchFocusDistance;
  auto* mixer = root.GetWorld().CreateGameObject("cameraMixer", &root)->AddComponent<ui::CameraMixer>();
  rig->_cameraMixer = mixer;
  // The three virtual cameras are parented to the mixer's object, while the real camera sits
  // beside it under the root.
  engine::GameObject& shots = mixer->GetGameObject();
  rig->_previousCamera = VirtualCameraChild(shots, "previousCamera", kPreviousCameraPriority);
  rig->_victoryCamera = VirtualCameraChild(shots, "victoryCamera", kVictoryCameraPriority);
  rig->_stadiumCamera = VirtualCameraChild(shots, "stadiumCamera", kStadiumCameraPriority);
  // Sits on the root with no sequence assigned. Its "OnVictoryAnimationComplete" marker is what
  // lifts the stadium camera, so the rig depends on this field being set.
  rig->_director = root.AddComponent<ui::SequenceDirector>();
}

// The builders share one signature, so a name paired with the wrong builder still compiles; it
// shows up only when the instantiated tree lacks the expected view.
void RegisterInMatchViewBuilders(engine::World& world) {
  world.RegisterTemplate(kGameplayBasicViewBuilder, &BuildGameplayBasicView);
  world.RegisterTemplate(kPracticeTimeTrialViewBuilder, &BuildPracticeTimeTrialView);
  world.RegisterTemplate(kPracticeEndViewBuilder, &BuildPracticeEndView);
  world.RegisterTemplate(kGameplayTutorialProgressViewBuilder, &BuildGameplayTutorialProgressView);
  world.RegisterTemplate(kDebugHUDViewBuilder, &BuildDebugHUDView);
  world.RegisterTemplate(kEndMatchCameraBuilder, &BuildEndMatchCamera);
}

}  // namespace match_flow
