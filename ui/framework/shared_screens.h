#pragma once

// The interfaces of the shared screens the scene wireframe and every screen
// use: the basic screen factory (window, loading view, short messages,
// generic popups), the loading view, short messages, generic popups and the
// overlay message displayer, with the popups' style and button records.
// ui/screens/shared implements the screens. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/load_progress.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"

namespace framework {

class ILoadingViewController : public virtual IViewController {
 public:
  // From then on the bar shows that progress, smoothed, read every frame.
  virtual void SetupLoadProgress(core::LoadProgressPtr load_progress) = 0;
  virtual void SetupProgressMessage(const std::string& message) = 0;
  // Fills the bar, then runs `callback` once, later on the frame loop
  // (nothing when it is empty).
  virtual void ForceCompletion(std::function<void()> callback) = 0;
};

class IShortLivedMessageViewController : public virtual IViewController {
 public:
  // Shows the message for a short time, then runs `callback`. The caller
  // keeps no reference: the implementation keeps itself alive until done.
  virtual void Setup(const std::string& message, std::function<void()> callback) = 0;
};

class IGameplayShortLivedMessageViewController : public virtual IShortLivedMessageViewController {
 public:
  virtual float AnimationTime() const = 0;
  virtual void DestroyView() = 0;
};

class IGenericPopupStyle {
 public:
  virtual ~IGenericPopupStyle() = default;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Text() const = 0;
};

struct GenericPopupStyle : IGenericPopupStyle {
  GenericPopupStyle() = default;
  GenericPopupStyle(std::string title_, std::string text_) : title(std::move(title_)), text(std::move(text_)) {}
  const std::string& Title() const override { return title; }
  const std::string& Text() const override { return text; }
  std::string title;
  std::string text;
};

class IGenericPopupButtonData {
 public:
  virtual ~IGenericPopupButtonData() = default;
  virtual const std::string& Text() const = 0;
  // The action the button runs; empty for none.
  virtual const std::function<void()>& Action() const = 0;
};

struct GenericPopupButtonData : IGenericPopupButtonData {
  GenericPopupButtonData() = default;
  GenericPopupButtonData(std::string text_, std::function<void()> action_)
      : text(std::move(text_)), action(std::move(action_)) {}
  const std::string& Text() const override { return text; }
  const std::function<void()>& Action() const override { return action; }
  std::string text;
  std::function<void()> action;
};

using GenericPopupStylePtr = std::shared_ptr<const IGenericPopupStyle>;
// Null: no such button.
using GenericPopupButtonPtr = std::shared_ptr<const IGenericPopupButtonData>;

class IGenericPopupViewController : public virtual IViewController {
 public:
  virtual void SetupSingleButton(GenericPopupStylePtr style, GenericPopupButtonPtr main_button,
                                 GenericPopupButtonPtr close_button) = 0;
  virtual void SetupTwoButtons(GenericPopupStylePtr style, GenericPopupButtonPtr left_button,
                               GenericPopupButtonPtr right_button, GenericPopupButtonPtr close_button) = 0;
  virtual void SetupMultipleButtons(GenericPopupStylePtr style, GenericPopupButtonPtr close_button,
                                    std::vector<GenericPopupButtonPtr> buttons) = 0;
  virtual void UpdateText(const std::string& text) = 0;
  virtual void SetupTransition(bool enabled) = 0;
};

class IBasicViewControllerFactory {
 public:
  virtual ~IBasicViewControllerFactory() = default;
  // Each call builds a new instance from its view template.
  virtual CanvasView* CreateWindow() = 0;
  virtual std::shared_ptr<ILoadingViewController> CreateLoadingViewController() = 0;
  virtual std::shared_ptr<IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  virtual std::shared_ptr<IShortLivedMessageViewController> CreateShortLivedMessage() = 0;
};

class IOverlayMessageDisplayer {
 public:
  virtual ~IOverlayMessageDisplayer() = default;
  virtual void ShowMessage(const std::string& message, std::function<void()> callback) = 0;
};

}  // namespace framework
