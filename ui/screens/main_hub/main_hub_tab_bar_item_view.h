#pragma once

// MainHubTabBarItemView is one button of the hub's tab bar: its icon and
// upper-cased name, a selected look (the name faded in and the icon moved
// to its selected anchor over 0.4 s), a small text badge and a notification
// (a short message or a bare highlight) that draws the eye to an unselected
// tab. The badge waits behind a notification (hidden while one is set,
// shown again when it ends if still pending); the notification waits behind
// the selection (set but not shown while the tab is selected). Its width
// moves over 0.3 s (out-quad) when the bar resizes its buttons. A button
// template lacking a piece skips that piece (Setup logs what is missing).
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/main_hub/tab_bar_item_view.h"

namespace main_hub {

enum class BadgeType : int32_t { Green = 0, Red = 1 };
enum class NotificationType : int32_t { Message = 0, Highlight = 1, None = 2 };

class MainHubTabBarItemView : public TabBarItemView {
 public:
  // Icon colour while a notification is shown.
  static constexpr engine::Color HIGHLIGHTED_COLOR{0.0f, 0.0f, 0.0f, 0.4f};
  // Icon colour of the selected tab: bytes (178, 255, 0, 255).
  static constexpr engine::Color SELECTED_COLOR{178.0f / 255.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color UNSELECTED_COLOR{1.0f, 1.0f, 1.0f, 0.4f};
  // Why 0.4 s and 0.3 s: the name's fade and the icon's move read as one
  // gesture with the bar's slightly quicker resize.
  static constexpr float kSelectSeconds = 0.4f;
  static constexpr float kWidthSeconds = 0.3f;

  // ---- Template fields ----
  engine::Weak<ui::Image> imageIcon;
  engine::Weak<ui::RectTransform> imageRoot;
  engine::Weak<ui::Image> selectedBackground;
  engine::Weak<engine::GameObject> notificationBackground;
  engine::Weak<ui::Image> notificationFade;
  engine::Weak<framework::effects::FxActionPlayer> notificationFadeAnim;
  engine::Weak<ui::CanvasGroup> selectedCanvasGroup;
  engine::Weak<ui::Image> imageBadge;
  std::optional<engine::Sprite> imageBadgeRed;
  std::optional<engine::Sprite> imageBadgeGreen;
  engine::Weak<ui::Text> textBadge;
  engine::Weak<ui::Image> imageMsg;
  engine::Weak<ui::Text> textMsg;
  engine::Weak<framework::effects::FxActionPlayer> animMsg;
  engine::Weak<ui::RectTransform> tabSelectedImageAnchor;
  engine::Weak<ui::RectTransform> tabUnSelectedImageAnchor;
  engine::Weak<ui::LayoutElement> layoutElement;

  // The base Setup with `name` upper-cased in the selected language, the
  // icon set, the unselected look at once (name transparent, icon at its
  // unselected anchor, selected group hidden).
  void Setup(metagame::IMetagameLocalization& texts, std::optional<engine::Sprite> icon_sprite, std::string_view name,
             std::function<void()> callback);
  void Select();
  void Deselect();
  // The badge shows `text` on the sprite of `type`, visible only while no
  // notification is set.
  void ActivateBadge(std::string text, BadgeType type);
  void DeactivateBadge();
  // Each sets the notification; it shows unless the tab is selected.
  void ActivateMessage(std::string text);
  void ActivateHighlight();
  // Ends the notification: the pending badge shows again, the icon takes
  // the selected or unselected colour, the highlight goes.
  void DeactivateMessage();
  // Tweens the preferred size to (width, 0), killing a running resize;
  // nothing when the preferred width is already about `width`.
  void AnimateWidth(float width);

  ui::Image* GetIconImage() const { return imageIcon.Get(); }
  ui::Image* GetBackground() const { return selectedBackground.Get(); }
  ui::Image* GetBadge() const { return imageBadge.Get(); }

  // ---- Test hooks ----
  bool IsSelected() const { return isSelected; }
  NotificationType GetNotificationType() const { return notificationType; }
  bool ShouldShowBadge() const { return shouldShowBadge; }

 private:
  void ShowHighlight();
  void RemoveHighlight();
  void SetIconColor(engine::Color color);
  void MoveImageRoot(const engine::Weak<ui::RectTransform>& anchor, float duration);
  void LogMissingPieces() const;

  // Frame-loop state.
  bool isSelected = false;
  NotificationType notificationType = NotificationType::None;
  bool shouldShowBadge = false;
  ui::Tween sizeTween_;
};

}  // namespace main_hub
