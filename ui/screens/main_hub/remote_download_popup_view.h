#pragma once

// RemoteDownloadPopupView is the download popup's canvas view: a title, a
// headline, a description, the progress as "<loaded>/<total>" with the
// loaded amount in the total's unit (12/45 MB), a bar scaled horizontally
// to the loaded share, an optional remaining time, and an error state (a
// message, the error image and the retry button). It raises OnUpdateCallback
// every frame, OnRetryCallback from the retry button and OnCancelCallback
// from the close button; it decides nothing else. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace main_hub {

class RemoteDownloadPopupView : public framework::MainCanvasView {
 public:
  static constexpr const char* kRemainingTimerKey = "download_remaining_timer";
  static constexpr const char* kFailedMessageKey = "download_failed_message";
  // The number format of the sizes: whole numbers with group separators.
  static constexpr const char* kSizeNumberFormat = "N0";

  // ---- Template fields ----
  engine::Weak<ui::Text> _textTitle;
  engine::Weak<ui::Text> _textHeadline;
  engine::Weak<ui::Text> _textDescription;
  engine::Weak<ui::Text> _textProgress;
  engine::Weak<ui::Text> _textRemaining;
  engine::Weak<engine::GameObject> _errorImage;
  engine::Weak<engine::GameObject> _retryButton;
  engine::Weak<ui::RectTransform> _progressBar;
  engine::Weak<framework::effects::FxActionPlayer> _transition;
  // The buttons bound to OnRetry and OnClose when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> retryButtonClick;
  engine::Weak<framework::widgets::AnimatedButton> closeButtonClick;

  engine::Event<> OnRetryCallback;
  engine::Event<> OnCancelCallback;
  engine::Event<> OnUpdateCallback;

  // The three texts, and the total written with FormatBytesWithSuffix(size, "N0").
  void Setup(const std::string& title, const std::string& headline, const std::string& description,
             uint64_t sizeInBytes);
  // "<bytes in the total's unit>/<total>"; the bar at min(bytes ÷ total, 1)
  // (0 for a total of 0).
  void SetupProgress(uint64_t bytes);
  // Shows "download_remaining_timer" with the time left.
  void SetupRemaining(metagame::IMetagameLocalization& texts, int64_t seconds);
  // Hides the remaining time; the progress text becomes `message`, or
  // "download_failed_message" for none; the bar empties; the error image
  // and the retry button show.
  void SetupError(metagame::IMetagameLocalization& texts, const std::optional<std::string>& message);
  void SetHeadlineVisible(bool visible);
  // Play the transition forwards or backwards, each only when it is not
  // already playing (then `onComplete` is dropped).
  void TransitionEnter(double delay, std::function<void()> onComplete);
  void TransitionExit(double delay, std::function<void()> onComplete);
  // The retry button: the progress back at 0, the error state hidden, then OnRetryCallback.
  void OnRetry();
  // The close button: OnCancelCallback.
  void OnClose();

  // ---- Test hooks ----
  uint64_t MaxSizeInBytes() const { return _maxSizeInBytes; }
  const std::string& MaxSizeText() const { return _maxSizeText; }
  metagame::MetagameUtils::SizeFormat MaxSizeFormat() const { return _maxSizeFormat; }

 protected:
  void Awake() override;
  void Update() override { OnUpdateCallback.Raise(); }

 private:
  void ShowErrorState(bool shown);

  // Frame-loop state: the total of the last Setup.
  uint64_t _maxSizeInBytes = 0;
  std::string _maxSizeText;
  metagame::MetagameUtils::SizeFormat _maxSizeFormat = metagame::MetagameUtils::SizeFormat::Bytes;
};

}  // namespace main_hub
