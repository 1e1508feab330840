#pragma once

// The view half of a screen: a component on the root of the scene object a
// view template builds. A view knows the view it stands in (its parent,
// never dangling: a destroyed parent reads as none) and its depth, the
// camera depth it is drawn at. RegularView lives inside its parent's
// hierarchy; CanvasView renders through its own camera, stacked one depth
// above its parent, and stays where it is in the hierarchy. Frame-loop only.

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"

namespace framework {

class View;

class IView {
 public:
  virtual ~IView() = default;
  // The view this one stands in, or null.
  virtual View* Parent() const = 0;
  // Makes this a subview of `parent_view` (null: of none).
  virtual void AddAsSubview(View* parent_view) = 0;
  virtual float GetDepth() const = 0;
};

class View : public engine::Component, public IView {
 public:
  // Destroys the view's scene object (at the end of the frame).
  void Destroy();
};

class RegularView : public View {
 public:
  View* Parent() const override { return parent_view_.Get(); }
  // Records the parent and moves this object under the parent's object (to
  // its scene's root for none or a destroyed parent), keeping its local
  // placement.
  void AddAsSubview(View* parent_view) override;
  // The parent's depth. Throws std::logic_error "RegularView cannot be a root
  // view in the hierarchy." without a parent.
  float GetDepth() const override;

 private:
  engine::Weak<View> parent_view_;
};

class CanvasView : public View {
 public:
  View* Parent() const override { return parent_view_.Get(); }
  // Records the parent; with one, its camera's depth becomes the parent's
  // depth + 1. The object is not moved.
  void AddAsSubview(View* parent_view) override;
  // Its camera's depth; 0 while it has no camera.
  float GetDepth() const override;

  ui::Canvas* Canvas() const { return canvas_.Get(); }
  void SetCanvas(ui::Canvas* canvas) { canvas_ = canvas; }
  engine::Camera* Camera() const { return camera_.Get(); }
  void SetCamera(engine::Camera* camera) { camera_ = camera; }

 private:
  engine::Weak<ui::Canvas> canvas_;
  engine::Weak<engine::Camera> camera_;
  engine::Weak<View> parent_view_;
};

}  // namespace framework
