#pragma once

// PanelCompareStatsView compares the player's deck with an opponent's: the
// two deck powers (the larger one green, the other white at half alpha and
// shrunk, the opponent's also mirrored; equal powers both white, scales
// left as they were) and one AttributeCompareView row per attribute, row i
// showing entry i of each attribute list. Animated set-ups fill the rows
// one after another on tweens: row i (from 0) after (i + 1) x 0.066666 s,
// the opponent's arrows a further 0.13333 + (i + 1) x 0.13333 s later.
// Rows beyond a list's end are left alone. The deck-power panel is hidden
// until the first SetupDeckPower. Frame-loop only.

#include <cstdint>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/widgets/attribute_compare_view.h"

namespace framework::widgets {

class PanelCompareStatsView : public engine::Component {
 public:
  using Attributes = std::vector<assets::ItemAttributeData>;

  static constexpr engine::Color kStrongerColor{85.0f / 255.0f, 254.0f / 255.0f, 87.0f / 255.0f, 1.0f};
  static constexpr engine::Color kWeakerColor{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr float kWeakerScale = 0.65f;
  static constexpr float kRowStepSeconds = 0.066666f;
  static constexpr float kArrowStepSeconds = 0.13333f;
  static constexpr float kResetDelaySeconds = 0.02f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _pnDeckPower;
  engine::Weak<ui::Image> _imgPlayerPower;
  engine::Weak<ui::Image> _imgOpponentPower;
  engine::Weak<ui::Text> _lblPlayerPower;
  engine::Weak<ui::Text> _lblOpponentPower;
  std::vector<engine::Weak<AttributeCompareView>> _compareView;

  void SetupDeckPower(int32_t playerDeckPower, int32_t opponentDeckPower);
  void SetupAttributes(const Attributes& player, const Attributes& opponent, float slowdownFactor);
  void UpdateArrows();
  void ResetAttributes(const Attributes& player);
  void SetupAttributesPlayer(const Attributes& player, float slowdownFactor, bool animPlay);
  void SetupAttributesOpponent(const Attributes& opponent, float slowdownFactor, bool animPlay);
  void SetupAttributesPlayerFull(const Attributes& player, float slowdownFactor);
  void SetupAttributesOpponentFull(const Attributes& opponent, float slowdownFactor);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Row i's component and entry i, for i < both sizes.
  template <typename Fn>
  void ForEachRow(const Attributes& list, Fn&& fn);
  // Runs `call` on a tween after `seconds`.
  void After(float seconds, std::function<void()> call);

  // Frame-loop state.
  std::vector<ui::Tween> pending_;
};

}  // namespace framework::widgets
