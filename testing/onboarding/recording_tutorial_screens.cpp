/*
 * Makes named hubs and swaps root screens while writing to a journal, so a test can read the order
 * of builds, presentations and dismissals. The factory keeps its screens in made; the wireframe
 * keeps the current root and the loading requesters still held. Completions given to the wireframe
 * run before the call returns, whereas a tutorial hub's completion is stored for the test to fire.
 */
#include "testing/onboarding/recording_tutorial_screens.h"

#include <cassert>
#include <utility>

#include "platform/engine/scene.h"

namespace testing_onboarding {

std::shared_ptr<framework::ViewController> RecordingTutorialScreenFactory::CreateMainHubViewController() {
  // The number is the count of all screens in made plus one, so after one hub and one character
  // select screen the next hub is "main hub 3".
  auto hub = std::make_shared<RecordingScreen>("main hub " + std::to_string(made.size() + 1), journal_);
  journal_.push_back("make " + hub->Name());
  made.push_back(hub);
  return hub;
}

std::shared_ptr<framework::ViewController> RecordingTutorialScreenFactory::CreateTutorialMainHubViewController(
    std::function<void()> complete) {
  auto hub = std::make_shared<RecordingScreen>("tutorial hub " + std::to_string(made.size() + 1), journal_);
  journal_.push_back("make " + hub->Name());
  // Indexed by tutorial hubs alone, so positions here can differ from those in made.
  tutorialHubCompletions.push_back(std::move(complete));
  made.push_back(hub);
  return hub;
}

std::shared_ptr<onboarding::CharacterSelectTutorialViewController>
RecordingTutorialScreenFactory::CreateCharacterSelectTutorialViewController() {
  assert(characterSelect);
  journal_.push_back("make character select");
  auto screen = characterSelect();
  made.push_back(screen);
  return screen;
}

void RecordingTutorialWireframe::PresentViewController(std::shared_ptr<framework::ViewController> view_controller,
                                                       std::function<void()> completion) {
  const auto* recording = dynamic_cast<const RecordingScreen*>(view_controller.get());
  journal_.push_back("root " + (recording ? recording->Name() : std::string("screen")));
  // The root is already the new screen while the old one is dismissed, and the local keeps the old
  // one alive until it has been destroyed. The new screen must not be null, as it is dereferenced
  // below.
  std::shared_ptr<framework::ViewController> old = std::exchange(root, view_controller);
  if (old) old->DismissImplementation();
  view_controller->PresentImplementation();
  if (old) old->Destroy();
  if (completion) completion();
}

void RecordingTutorialWireframe::SetActiveScene(const std::string& scene_name) {
  journal_.push_back("active scene " + scene_name);
}

void RecordingTutorialWireframe::SetActiveScene(engine::Scene* scene) {
  journal_.push_back("active scene " + (scene ? scene->Name() : std::string("none")));
}

void RecordingTutorialWireframe::PresentLoadingView(const std::string& requester_id) {
  journal_.push_back("present loading " + requester_id);
  // A set, so an id presented twice is held once and a single dismissal releases it.
  held.insert(requester_id);
}

void RecordingTutorialWireframe::DismissLoading(const std::string& requester_id, std::function<void()> completion) {
  journal_.push_back("dismiss loading " + requester_id);
  // Erased before the completion runs, so the completion sees the id released; an id that was not
  // held is ignored.
  held.erase(requester_id);
  if (completion) completion();
}

}  // namespace testing_onboarding
