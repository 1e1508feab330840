#pragma once

// InverseGridLayoutGroup is the toolkit's grid with its children taken last
// first: the last child fills the first cell. It keeps every setting of the
// grid (cell size, spacing, constraint and count, padding); only the order
// of the children and which of them count differ. Frame-loop only.

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace team {

class InverseGridLayoutGroup : public ui::GridLayoutGroup {
 protected:
  // From the last child to the first: an active child rectangle counts
  // unless it has layout ignorers and every live one asks to be ignored.
  void CollectRectChildren(std::vector<ui::RectTransform*>& children) const override;
};

}  // namespace team
