/*
 * Fills the deck-power panel and the attribute rows of a comparison between two decks. The row
 * set-ups go through ForEachRow, which pairs rows with list entries, and SideOf, which copies out
 * what a row shows. Immediate set-ups call the row directly; animated ones and the reset hand a
 * callback to After, which keeps the tween in pending_ until it is pruned or OnDestroy kills it.
 * Those callbacks hold weak rows and copied values, so neither the list nor the row has to outlive
 * the wait.
 */
#include "ui/framework/widgets/panel_compare_stats_view.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"

namespace framework::widgets {
namespace {

// What one row shows of one entry.
struct Side {
  std::optional<engine::Sprite> icon;
  float value;
  float normalized;
};
// The normalised value depends on the caller's slowdown factor, so both sides need the same factor
// for their values to be comparable.
Side SideOf(const assets::ItemAttributeData& entry, float slowdownFactor) {
  return {entry.GetAttributeSprite(), entry.StartValue(),
          entry.GetStartValueNormalizedBySlowdownFactor(slowdownFactor)};
}

}  // namespace

void PanelCompareStatsView::Awake() {
  if (engine::GameObject* panel = _pnDeckPower.Get()) panel->SetActive(false);
}

void PanelCompareStatsView::OnDestroy() {
  // Stops calls that are still waiting, so rows are not filled on behalf of a destroyed panel.
  for (ui::Tween& tween : pending_) tween.Kill();
  pending_.clear();
}

template <typename Fn>
void PanelCompareStatsView::ForEachRow(const Attributes& list, Fn&& fn) {
  // Stops at the shorter of rows and entries. A missing row is skipped without shifting the
  // others: if row 1 is gone, row 2 still shows entry 2.
  for (size_t i = 0; i < _compareView.size() && i < list.size(); ++i) {
    if (AttributeCompareView* row = _compareView[i].Get()) fn(i, *row, list[i]);
  }
}

void PanelCompareStatsView::After(float seconds, std::function<void()> call) {
  // Finished tweens are dropped on each new call, which keeps the list from growing over repeated
  // set-ups.
  std::erase_if(pending_, [](const ui::Tween& t) { return !t.IsActive(); });
  ui::Sequence sequence = ui::Sequence::Create(GetWorld());
  sequence.AppendInterval(seconds).AppendCallback(std::move(call));
  sequence.Play();
  pending_.push_back(sequence);
}

void PanelCompareStatsView::SetupDeckPower(int32_t playerDeckPower, int32_t opponentDeckPower) {
  if (engine::GameObject* panel = _pnDeckPower.Get()) panel->SetActive(true);
  if (ui::Text* label = _lblPlayerPower.Get()) label->SetText(std::to_string(playerDeckPower));
  if (ui::Text* label = _lblOpponentPower.Get()) label->SetText(std::to_string(opponentDeckPower));
  ui::Image* player = _imgPlayerPower.Get();
  ui::Image* opponent = _imgOpponentPower.Get();
  // The x scale is passed separately because its sign mirrors the image: the opponent gets -0.65
  // and the player 0.65, both with 0.65 in y.
  auto weaker = [](ui::Image* image, float x_scale) {
    if (!image) return;
    image->SetColor(kWeakerColor);
    image->GetTransform().SetLocalScale({x_scale, kWeakerScale, 1.0f});
  };
  if (playerDeckPower > opponentDeckPower) {
    if (player) player->SetColor(kStrongerColor);
    weaker(opponent, -kWeakerScale);
  } else if (playerDeckPower < opponentDeckPower) {
    if (opponent) opponent->SetColor(kStrongerColor);
    weaker(player, kWeakerScale);
  } else {
    if (player) player->SetColor(kWeakerColor);
    if (opponent) opponent->SetColor(kWeakerColor);
  }
}

void PanelCompareStatsView::SetupAttributes(const Attributes& player, const Attributes& opponent,
                                            float slowdownFactor) {
  ForEachRow(player, [&](size_t i, AttributeCompareView& row, const assets::ItemAttributeData& entry) {
    const Side left = SideOf(entry, slowdownFactor);
    row.SetupLeftAttribute(left.icon, left.value, left.normalized, false);
    // The player's list decides which rows are visited. A row past the opponent's end keeps its
    // right side, and the name and description come from the player's entry.
    if (i < opponent.size()) {
      const Side right = SideOf(opponent[i], slowdownFactor);
      row.SetupRightAttribute(right.icon, right.value, right.normalized, false);
    }
    row.SetupAttributeInfo(entry.Name(), entry.Description());
  });
}

void PanelCompareStatsView::UpdateArrows() {
  for (const engine::Weak<AttributeCompareView>& row : _compareView) {
    if (AttributeCompareView* r = row.Get()) r->UpdateArrows(false);
  }
}

void PanelCompareStatsView::ResetAttributes(const Attributes& player) {
  ForEachRow(player, [&](size_t i, AttributeCompareView&, const assets::ItemAttributeData& entry) {
    // The weak row is captured instead of the reference, since the row may be destroyed during the
    // 0.02 s wait.
    engine::Weak<AttributeCompareView> row = _compareView[i];
    After(kResetDelaySeconds,
          [row, icon = entry.GetAttributeSprite(), name = entry.Name(), description = entry.Description()] {
            if (AttributeCompareView* r = row.Get()) {
              r->ResetAtttributes(icon);
              r->SetupAttributeInfo(name, description);
            }
          });
  });
}

// Fills the left sides only. The animated form schedules no arrows; those come with the opponent's
// rows.
void PanelCompareStatsView::SetupAttributesPlayer(const Attributes& player, float slowdownFactor, bool animPlay) {
  ForEachRow(player, [&](size_t i, AttributeCompareView& row, const assets::ItemAttributeData& entry) {
    const Side left = SideOf(entry, slowdownFactor);
    if (!animPlay) {
      row.SetupLeftAttribute(left.icon, left.value, left.normalized, false);
      return;
    }
    engine::Weak<AttributeCompareView> weak = &row;
    // Counting from i + 1 gives even the first row a delay: row 0 fills at about 0.067 s and row 2
    // at 0.2 s.
    After(static_cast<float>(i + 1) * kRowStepSeconds, [weak, left] {
      if (AttributeCompareView* r = weak.Get()) r->SetupLeftAttribute(left.icon, left.value, left.normalized, true);
    });
  });
}

void PanelCompareStatsView::SetupAttributesOpponent(const Attributes& opponent, float slowdownFactor, bool animPlay) {
  ForEachRow(opponent, [&](size_t i, AttributeCompareView& row, const assets::ItemAttributeData& entry) {
    const Side right = SideOf(entry, slowdownFactor);
    if (!animPlay) {
      row.SetupRightAttribute(right.icon, right.value, right.normalized, false);
      return;
    }
    const float step = static_cast<float>(i + 1);
    engine::Weak<AttributeCompareView> weak = &row;
    After(step * kRowStepSeconds, [weak, right] {
      if (AttributeCompareView* r = weak.Get()) r->SetupRightAttribute(right.icon, right.value, right.normalized, true);
    });
    // The arrows follow their own row's fill by a gap that grows with the row. Row 0 gets 0.067 +
    // 0.133 + 0.133 = 0.333 s and row 2 gets 0.2 + 0.133 + 0.4 = 0.733 s, so arrows appear 0.2 s
    // apart.
    After(step * kRowStepSeconds + kArrowStepSeconds + step * kArrowStepSeconds, [weak] {
      if (AttributeCompareView* r = weak.Get()) r->UpdateArrows(true);
    });
  });
}

void PanelCompareStatsView::SetupAttributesPlayerFull(const Attributes& player, float slowdownFactor) {
  ForEachRow(player, [&](size_t, AttributeCompareView& row, const assets::ItemAttributeData& entry) {
    const Side full = SideOf(entry, slowdownFactor);
    // Passes just the value and its normalised form, at once and without an icon or animation.
    row.SetupLeftFullAttribute(full.value, full.normalized);
  });
}

void PanelCompareStatsView::SetupAttributesOpponentFull(const Attributes& opponent, float slowdownFactor) {
  ForEachRow(opponent, [&](size_t, AttributeCompareView& row, const assets::ItemAttributeData& entry) {
    const Side full = SideOf(entry, slowdownFactor);
    row.SetupRightFullAttribute(full.value, full.normalized);
  });
}

}  // namespace framework::widgets
