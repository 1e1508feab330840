#pragma once

// RecordingGenericPopup is the generic popup of tests: it keeps what it was
// filled with (set-up kind, style, buttons with colour and sound, the close
// button) and every later text, notes its destruction, and lets
// the test press its buttons. Each call is also written to an optional
// shared journal as "popup<N>.<Call>", N being the popup's number in the
// factory that made it. RecordingBasicViewControllerFactory makes them (and
// nothing else: the window, loading view and short messages are null).
// Frame-loop only.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/generic_popup_factory.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"

namespace testing_startup {

using Journal = std::vector<std::string>;

struct RecordedPopupButton {
  std::string text;
  std::function<void()> action;
  framework::GenericPopupButtonStyle style = framework::GenericPopupButtonStyle::kNone;
  assets::ButtonSoundType sound = assets::ButtonSoundType::kNone;
  // Made by GenericPopupFactory's styled buttons (the null button is not).
  bool styled = false;
};

class RecordingGenericPopup final : public framework::ViewControllerImplementation<framework::RegularView>,
                                    public framework::IGenericPopupViewController {
 public:
  RecordingGenericPopup(int number, Journal* journal) : number_(number), journal_(journal) {}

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
  void UpdateText(const std::string& text) override;
  void SetupTransition(bool enabled) override { transition = enabled; }

  // Runs a button's action (a copy: the action may drop the popup's last owner).
  // REQUIRES: the button exists and the popup is not destroyed.
  void Press(size_t index) const;
  void PressClose() const;
  // The labels of the buttons, in order.
  std::vector<std::string> Labels() const;

  // "single", "two" or "multiple"; empty before set-up.
  std::string setup;
  std::string title;
  std::string text;
  bool errorStyle = false;
  std::vector<RecordedPopupButton> buttons;
  // None for the null button.
  std::optional<RecordedPopupButton> closeButton;
  // Every UpdateText, in order.
  std::vector<std::string> updates;
  bool transition = false;
  bool destroyed = false;

 private:
  void Fill(const char* kind, const framework::GenericPopupStylePtr& style,
            const std::vector<framework::GenericPopupButtonPtr>& list, const framework::GenericPopupButtonPtr& close);
  void Log(const std::string& call);

  int number_;
  Journal* journal_;
};

class RecordingBasicViewControllerFactory final : public framework::IBasicViewControllerFactory {
 public:
  explicit RecordingBasicViewControllerFactory(Journal* journal = nullptr) : journal_(journal) {}

  framework::CanvasView* CreateWindow() override { return nullptr; }
  std::shared_ptr<framework::ILoadingViewController> CreateLoadingViewController() override { return nullptr; }
  // Logged as "factory.CreateGenericPopupViewController".
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  std::shared_ptr<framework::IShortLivedMessageViewController> CreateShortLivedMessage() override { return nullptr; }

  // Every popup made, in order.
  std::vector<std::shared_ptr<RecordingGenericPopup>> popups;

 private:
  Journal* journal_;
};

}  // namespace testing_startup
