/*
 * Builds the ladder's cells from the last division to the first, places them down the content by
 * their heights, and drives the scroll of the content and the avatar's move between cells. Setup
 * fills `_cells`, the list that the later calls walk or search by league type, so it has to come
 * before a time update, a scroll or an avatar move. The cells are held weakly and checked at each
 * use, because the world owns and may destroy them. Scrolling turns a cell's position into a
 * clamped content offset that depends on the layout Setup finished.
 */
#include "ui/screens/progression/league_divisions_scroll_view.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/shared/league_utils.h"

namespace progression {

void LeagueDivisionsScrollView::Setup(const std::vector<metagame::LeagueInfoHolder>& divisions,
                                      const std::string& avatar_league_type, const std::string& current_league_type,
                                      const LeagueSpriteLookup& sprites, int32_t player_rank,
                                      const PictureCallback& picture_action, const std::string& player_picture,
                                      metagame::IMetagameLocalization& texts) {
  ui::RectTransform* content = _content.Get();
  if (!content) return;
  // The old cells go before the new ones are made, so a second Setup replaces the ladder instead
  // of adding to it.
  for (const engine::Weak<LeagueDivisionCellView>& cell : _cells) {
    if (LeagueDivisionCellView* c = cell.Get()) GetWorld().Destroy(&c->GetGameObject());
  }
  _cells.clear();
  const int32_t last = static_cast<int32_t>(divisions.size()) - 1;
  // Ten divisions run from index 9 to 0, so the last one becomes the top cell. The signed index
  // matters for an empty list: `last` is -1 and the loop is skipped.
  for (int32_t index = last; index >= 0; --index) {
    const metagame::LeagueInfoHolder& info = divisions[index];
    auto* cell = GetWorld().Instantiate<LeagueDivisionCellView>(cellTemplate, &content->GetGameObject());
    if (!cell) continue;
    // The current and the avatar league are tested separately because they can differ: the popup
    // passes the new league as current and the old one for the avatar.
    if (info.Type() == current_league_type) {
      cell->SetupCurrentLeague(info, sprites, player_rank, texts);
    } else {
      cell->SetupOtherLeague(info, sprites, texts);
    }
    if (info.Type() == avatar_league_type) cell->ActivatePlayerFrame(picture_action, player_picture);
    cell->SetupConnections(index, last);
    _cells.push_back(cell);
  }
  // The final layout at once: the cells down from the content's top edge.
  float top = 0.0f;
  // Runs after the cells got their heights, since each top is the sum of the heights above it.
  // With heights 239, 300, 239 the anchored y values are 0, -239 and -539.
  for (const engine::Weak<LeagueDivisionCellView>& cell : _cells) {
    ui::RectTransform* rect = cell.Get() ? cell.Get()->_rectTransform.Get() : nullptr;
    if (!rect) continue;
    // Top anchors with a top pivot make the anchored y the negative distance from the content's
    // top edge to the cell's top edge.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -top});
    top += rect->SizeDelta().y;
  }
  // The height must be set before the scroll starts, because the clamp of the scroll target reads
  // it.
  content->SetSizeDelta({content->SizeDelta().x, top});
  ScrollAnimationToCurrentLeague(avatar_league_type);
}

void LeagueDivisionsScrollView::SetLeagueRemainingTime(const std::string& text) {
  for (const engine::Weak<LeagueDivisionCellView>& cell : _cells) {
    if (LeagueDivisionCellView* c = cell.Get()) c->SetRemainingTime(text);
  }
}

LeagueDivisionCellView* LeagueDivisionsScrollView::FindCellByLeagueType(const std::string& type) const {
  for (const engine::Weak<LeagueDivisionCellView>& cell : _cells) {
    if (LeagueDivisionCellView* c = cell.Get(); c && c->GetLeagueType() == type) return c;
  }
  return nullptr;
}

void LeagueDivisionsScrollView::ScrollAnimationToCurrentLeague(const std::string& league_type) {
  // The start is the cell of a fixed top league, not the place where the list stands now.
  const LeagueDivisionCellView* from = FindCellByLeagueType(shared::LeagueUtils::GetLastLeagueType());
  const LeagueDivisionCellView* to = FindCellByLeagueType(league_type);
  if (!from || !to) {
    core::Logger::LogWarning("The divisions ladder cannot scroll from {From} to {To}: a league has no cell",
                             shared::LeagueUtils::GetLastLeagueType(), league_type);
    return;
  }
  ScrollAnimation(*from, *to);
}

void LeagueDivisionsScrollView::ScrollAnimation(const LeagueDivisionCellView& from, const LeagueDivisionCellView& to) {
  ui::RectTransform* content = _content.Get();
  if (!content) return;
  // The later scroll decides where the list ends.
  _scroll.Kill();
  const float start = GetCellCenteringAnchoredPosition(from);
  const float end = GetCellCenteringAnchoredPosition(to);
  _scroll = ui::NewSequence(GetWorld());
  // The step of zero length puts the content on `start`, so that the timed step runs from there to
  // `end`.
  _scroll.Append(ui::TweenAnchoredPositionY(*content, start, 0.0f))
      .Append(ui::TweenAnchoredPositionY(*content, end, _animationDuration));
}

float LeagueDivisionsScrollView::GetCellCenteringAnchoredPosition(const LeagueDivisionCellView& cell) const {
  const ui::RectTransform* content = _content.Get();
  const ui::RectTransform* viewport = _viewport.Get();
  if (!content || !viewport) return 0.0f;
  const float h = viewport->SizeDelta().y;
  const float c = -cell.GetCellMedianPosY();
  // A cell centre 1106 below the top in a viewport of 1800 gives 1106 - 900 = 206. The inner max
  // keeps the upper bound at 0 when the content is shorter than the viewport, as std::clamp needs
  // low <= high.
  return std::clamp(c - h / 2.0f, 0.0f, std::max(content->SizeDelta().y - h, 0.0f));
}

void LeagueDivisionsScrollView::AnimateChangeLeague(const std::string& from, const std::string& to,
                                                    int32_t comparison) {
  if (comparison == 0) return;
  LeagueDivisionCellView* old_cell = FindCellByLeagueType(from);
  LeagueDivisionCellView* new_cell = FindCellByLeagueType(to);
  if (!old_cell || !new_cell) {
    core::Logger::LogWarning("The avatar cannot move from league {From} to {To}: a league has no cell", from, to);
    return;
  }
  // One avatar moves and the other cell's is hidden, so two are not seen at once. Going up, the
  // old cell's avatar travels to the new cell; going down, the new cell's avatar starts from the
  // old cell's place.
  if (comparison > 0) {
    new_cell->DeactivatePlayerFrame();
    old_cell->AnimatePlayerUp(new_cell->GetAvatarPosition(), kAvatarMoveDelay);
  } else {
    old_cell->DeactivatePlayerFrame();
    new_cell->AnimatePlayerDown(old_cell->GetAvatarPosition(), kAvatarMoveDelay);
  }
}

}  // namespace progression
