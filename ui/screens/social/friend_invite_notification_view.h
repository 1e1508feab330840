#pragma once

// FriendInviteNotificationView is the banner of friendly-match invitations:
// one friend's name (with their picture when one is given) or a count of
// invitations. A show sets the banner's height to its parent's, slides it
// down to minus its height over kEnteringDuration, waits the stay (the full
// one alone, the quick one with banners behind), slides back over
// kHidingDuration and runs the completion; the banner stays where it is.
// Hide skips to the leaving slide. A tap runs the click callback (once
// only when so asked) and hides the banner. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "metagame/models/battle_request_info.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"
#include "ui/screens/shared/i_banner_view.h"

namespace social {

class FriendInviteNotificationView : public framework::CanvasView, public shared::IBannerView {
 public:
  static constexpr float kEnteringDuration = 0.8f;
  static constexpr float kHidingDuration = 0.8f;
  static constexpr float kQuickShowStayDuration = 1.0f;
  static constexpr float kShowStayDuration = 10.0f;
  static constexpr const char* kSingleRequestKey = "notify_single_battle_request";
  static constexpr const char* kMultipleRequestsKey = "notify_multiple_battle_request";

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _bannerRect;
  engine::Weak<ui::Text> _bannerText;
  engine::Weak<ui::Image> _friendImage;
  // The texts; null leaves the text as it is. Outlives the view.
  metagame::IMetagameLocalization* texts = nullptr;

  void Setup(const metagame::BattleTeamMemberInfo& entry);
  void SetupGroup(int32_t count);
  // The picture shows with a sprite and hides without.
  void SetupImage(std::optional<engine::Sprite> sprite);
  void SetClickCallback(std::function<void()> callback, bool canClickOnlyOnce);
  // The banner's button.
  void NotificationClicked();

  // ---- IBannerView ----
  void SetCompletion(std::function<void()> action) override { _completion = std::move(action); }
  void Show() override { InternalShow(kShowStayDuration); }
  void QuickShow() override { InternalShow(kQuickShowStayDuration); }
  void Hide() override;

 protected:
  void OnDestroy() override { _sequence.Kill(); }

 private:
  void InternalShow(float stay);
  void SetText(const std::string& text);
  void ShowImage(bool shown);

  // Frame-loop state.
  bool _canClickOnlyOnce = false;
  std::function<void()> _clickCallback;
  bool _clicked = false;
  std::function<void()> _completion;
  ui::Tween _sequence;
};

}  // namespace social
