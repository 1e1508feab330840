#pragma once

// ShopOffersView is the view of an offers section: a column of rows, each
// holding one full-width offer or two side by side, with a footnote under
// them, and a per-frame tick (Updated) that the section's controller uses to
// keep the footnote current. Frame-loop only.

#include <string>
#include <vector>

#include "core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace shop {

class ShopOffersView : public framework::RegularView {
 public:
  // ---- Template fields ----
  // The builder of one row.
  std::string _rowTemplate;
  engine::Weak<ui::Text> _limitedOfferText;
  engine::Weak<engine::GameObject> _rows;

  // Raised every frame while the view is active.
  core::Event<> Updated;

  // Shows the footnote with `text`; an empty one leaves it shown and empty.
  void SetFootnote(const std::string& text);
  // A new row, shown, last in the column, holding the views' objects in
  // order (each keeping its local placement); the row, or null when the
  // template builds none.
  engine::GameObject* AddRow(const std::vector<framework::View*>& views);

 protected:
  void Update() override { Updated.Raise(); }
};

}  // namespace shop
