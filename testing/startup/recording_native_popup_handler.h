#pragma once

// RecordingNativePopupHandler stands in for the operating system's alert
// dialogs: it keeps every message and question shown, in order, and answers
// none of them (their close callbacks never run). Frame-loop only.

#include <string>
#include <vector>

#include "services/native_popups.h"

namespace testing_startup {

class RecordingNativePopupHandler final : public services::INativePopupHandler {
 public:
  struct Shown {
    std::string title;
    std::string message;
    // The button texts in index order.
    std::vector<std::string> buttons;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  void ShowDialog(const std::string& title, const std::string& message, const std::string& yes_text,
                  const std::string& no_text, services::NativeButtonCallback) override {
    shown.push_back({title, message, {yes_text, no_text}});
  }
  void ShowMessage(const std::string& title, const std::string& message, const std::string& ok_text,
                   services::NativeButtonCallback) override {
    shown.push_back({title, message, {ok_text}});
  }

  std::vector<Shown> shown;
};

}  // namespace testing_startup
