#pragma once

// The home buttons' test world: the screen bench over the fixture's login,
// a recording tab standing in for the hub (shown on the window and
// presented, so that screens can be presented over it), the scripted state
// rules, a shared log, and the verbs the button tests share.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"

namespace main_hub::testing {

class HomeButtonTest : public ::testing::Test {
 protected:
  HomeButtonTest() {
    backend.Login().LoadAll();
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    hub = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Hub", log);
    bench.Wireframe().ShowOnWindow(*hub);
    hub->PresentImplementation();
    log->clear();
  }
  // The root of a new widget of that builder, on a canvas of its own.
  template <typename View>
  View* Build(const char* builder) {
    return testing_main_hub::InstantiateOnTestCanvas(bench.World(), builder)->GetComponent<View>();
  }
  std::vector<std::string> Take() { return std::exchange(*log, {}); }
  bool Active(const char* name) { return bench.Driver().Find(name)->ActiveSelf(); }
  // A screen presented over the hub.
  std::shared_ptr<testing_main_hub::RecordingTab> PresentOverHub() {
    auto popup = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Popup", log);
    hub->PresentViewController(popup);
    return popup;
  }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingTab> hub;
  testing_main_hub::ScriptedProgressionStates states;
};

}  // namespace main_hub::testing
