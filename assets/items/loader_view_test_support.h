#pragma once

// For tests: the two loader templates as content builds them, registered
// with a world under "CharacterLoaderView" and "SkinSpriteLoaderView": the
// view on the root and its bar, texts, error picture and retry button as
// children (error picture and retry button hidden, as authored).

#include "assets/items/loader_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace assets::testing {

inline engine::GameObject* Child(engine::GameObject& root, const char* name, bool active = true) {
  engine::GameObject* child = root.GetWorld().CreateGameObject(name, &root);
  child->SetActive(active);
  return child;
}

inline void RegisterLoaderViewTemplates(engine::World& world) {
  world.RegisterTemplate("CharacterLoaderView", [](engine::GameObject& root) {
    auto* view = root.AddComponent<CharacterLoaderView>();
    view->_loadingBar = Child(root, "Bar")->AddComponent<ui::RectTransform>();
    view->_loadedSizeText = Child(root, "Size")->AddComponent<ui::Text>();
    view->_textRetry = Child(root, "RetryText")->AddComponent<ui::Text>();
    view->_textWifi = Child(root, "Wifi")->AddComponent<ui::Text>();
    view->_errorImage = Child(root, "Error", false);
    view->_retryButton = Child(root, "Retry", false);
  });
  world.RegisterTemplate("SkinSpriteLoaderView", [](engine::GameObject& root) {
    auto* view = root.AddComponent<SkinSpriteLoaderView>();
    view->_loadingFill = Child(root, "Fill")->AddComponent<ui::Image>();
    view->_textRetry = Child(root, "RetryText")->AddComponent<ui::Text>();
    view->_errorImage = Child(root, "Error", false);
    view->_retryButton = Child(root, "Retry", false);
  });
}

}  // namespace assets::testing
