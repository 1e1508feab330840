#pragma once

// ILoaderView is the download widget that stands in for a character or a
// skin picture while its bundle downloads: every frame it asks its progress
// callback and shows the bytes received while the bundle downloads; its
// retry button restarts the download, and its destruction (or its screen's
// Cancel(true)) cancels it. CharacterLoaderView shows the sizes in the
// total's unit ("3.5/12 MB"), a bar scaled by the share received, a Wi-Fi
// warning and, after a failure, an error picture and a retry button.
// SkinSpriteLoaderView shows the share received as an image fill.
//
// Lifecycle: made from a template by a loader; Setup; downloading (progress
// every frame); error (SetupError) and retry (Retry, downloading again);
// destroyed by the loader on success or by its screen, each destruction
// running Cancel(true) once. The widget fields are set by the template and
// may be absent. Texts come from the world's LocalizationManager (the key
// itself without one). Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace assets {

struct LoaderProgress {
  bool IsDownloading = false;
  int64_t BytesDownloaded = 0;
  // Always 0: no view reads it.
  int64_t Seconds = 0;
};

class ILoaderView : public engine::Component {
 public:
  using CancelAction = std::function<void(bool canCancel)>;
  using RetryAction = std::function<void()>;
  using CompleteAction = std::function<void(engine::GameObject*)>;
  using ProgressAction = std::function<LoaderProgress()>;

  // An empty action unsubscribes.
  void SetCancelCallback(CancelAction action) { CancelCallback = std::move(action); }
  void SetRetryCallback(RetryAction action) { RetryCallback = std::move(action); }
  void SetCompleteCallback(CompleteAction action) { CompleteCallback = std::move(action); }
  void SetProgressCallback(ProgressAction action) { ProgressCallback = std::move(action); }

  virtual void Setup(int64_t totalSize) { _totalSize = totalSize; }
  virtual void UpdateLoadProgress(int64_t /*bytes*/, int64_t /*seconds*/) {}
  virtual void ReplaceDefault(engine::GameObject* /*character*/) {}
  virtual void Retry();
  virtual void Cancel(bool canCancel);
  virtual void SetupComplete(engine::GameObject* /*character*/) {}
  virtual void SetupError(const std::string& /*message*/) {}

  int64_t TotalSize() const { return _totalSize; }
  // Set and not being destroyed.
  static bool IsLive(const engine::Weak<ILoaderView>& view);

 protected:
  void Update() override;
  void OnDestroy() override { Cancel(true); }
  // The key's text in the selected language.
  std::string Localized(const char* key) const;

  int64_t _totalSize = 0;
  CancelAction CancelCallback;
  RetryAction RetryCallback;
  CompleteAction CompleteCallback;
  ProgressAction ProgressCallback;
};

class CharacterLoaderView final : public ILoaderView {
 public:
  static constexpr const char* kRetryLabelKey = "retry_label";
  static constexpr const char* kWifiWarningKey = "download_wifi_warning";

  void Setup(int64_t totalSize) override;
  void UpdateLoadProgress(int64_t bytes, int64_t seconds) override;
  void Retry() override;
  void SetupError(const std::string& message) override;

  const std::string& MaxSizeText() const { return _maxSizeText; }

  // Set by the template.
  engine::Weak<ui::RectTransform> _loadingBar;
  engine::Weak<ui::Text> _loadedSizeText;
  engine::Weak<ui::Text> _textRetry;
  engine::Weak<ui::Text> _textWifi;
  engine::Weak<engine::GameObject> _errorImage;
  engine::Weak<engine::GameObject> _retryButton;

 private:
  metagame::MetagameUtils::SizeFormat _maxSizeFormat = metagame::MetagameUtils::SizeFormat::Bytes;
  int64_t _maxSizeInBytes = 0;
  std::string _maxSizeText;
};

class SkinSpriteLoaderView final : public ILoaderView {
 public:
  void Setup(int64_t totalSize) override;
  void UpdateLoadProgress(int64_t bytes, int64_t seconds) override;
  void Retry() override;
  void SetupError(const std::string& message) override;

  // Set by the template.
  engine::Weak<ui::Image> _loadingFill;
  engine::Weak<ui::Text> _textRetry;
  engine::Weak<engine::GameObject> _errorImage;
  engine::Weak<engine::GameObject> _retryButton;
};

}  // namespace assets
