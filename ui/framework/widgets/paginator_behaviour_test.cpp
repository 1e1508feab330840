/*
 * Checks the marker row by turning it into a string, one letter per marker, and comparing that
 * with the expected picture after each move. The fixture supplies a world with a registered marker
 * template and a paginator whose container carries a canvas group. One test walks the window back
 * and forth; the other covers fading and a template that is not registered.
 */
#include "ui/framework/widgets/paginator_behaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

// One letter per marker: H hidden, s 0.2, m 0.5, F full size, C chosen (1.2, selected colour).
std::string Row(const PaginatorBehaviour& paginator) {
  std::string row;
  for (const ui::Image* marker : paginator.Markers()) {
    const float scale = marker->GetGameObject().GetTransform().LocalScale().x;
    // Activity is tested before scale, because a hidden marker still has a scale from earlier that
    // would otherwise print as a visible letter.
    if (!marker->GetGameObject().ActiveSelf()) {
      row += 'H';
    } else if (scale == PaginatorBehaviour::_ballChosenSize) {
      // A marker at the chosen size without the selected colour gives '?', which matches no
      // expected row, so a wrong colour fails the test too.
      row += marker->Color() == engine::Color::Red() ? 'C' : '?';
    } else {
      row += scale == 1.0f ? 'F' : scale == PaginatorBehaviour::_ballSecondSize ? 'm' : 's';
    }
  }
  return row;
}

class PaginatorBehaviourTest : public ::testing::Test {
 protected:
  PaginatorBehaviourTest() {
    world.RegisterTemplate("Marker", [](engine::GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      root.AddComponent<ui::Image>();
    });
    engine::GameObject* container = ui::CreateUiObject(world, "Container");
    container->AddComponent<ui::CanvasGroup>();
    paginator = ui::CreateUiObject(world, "Paginator")->AddComponent<PaginatorBehaviour>();
    paginator->_referenceMarkerTemplate = "Marker";
    paginator->_referenceMarker = ui::CreateUiObject(world, "Reference", container);
    paginator->_container = ui::RectTransform::Of(*container);
    // The two colours must differ for Row to tell a chosen marker from one that merely has the
    // right size.
    paginator->_selectedColor = engine::Color::Red();
    paginator->_unactiveColor = engine::Color::Gray();
  }

  engine::World world;
  PaginatorBehaviour* paginator = nullptr;
};

TEST_F(PaginatorBehaviourTest, TheWindowMovesOneMarkerAtATime) {
  paginator->SetTotalAmount(10, 0);
  EXPECT_EQ(Row(*paginator), "CFFmsHHHHH");
  EXPECT_FALSE(paginator->_referenceMarker->ActiveSelf());
  struct Step {
    int page;
    const char* row;
  };
  // The steps run on one paginator, so each starts from the row before it. Page 9 drags the window
  // to 7..9; going back to 6 moves it just to 6..8, with marker 9 now at 0.5. Pages 42 and -1
  // leave the row as it was.
  for (const Step& s : {Step{3, "mFFCmsHHHH"}, Step{9, "HHHHHsmFFC"}, Step{6, "HHHHsmCFFm"}, Step{42, "HHHHsmCFFm"},
                        Step{-1, "HHHHsmCFFm"}, Step{0, "CFFmsHHHHH"}}) {
    paginator->UpdateCurrentActive(s.page);
    EXPECT_EQ(Row(*paginator), s.row) << "page " << s.page;
  }
  paginator->SetTotalAmount(4, 2);
  EXPECT_EQ(paginator->Markers().size(), 10u) << "set up once";
}

TEST_F(PaginatorBehaviourTest, FadesTheRowAndStopsAtAMissingTemplate) {
  paginator->SetTotalAmount(2, 1);
  // With two pages the default window of 3 is wider than the row, so no small or hidden markers
  // appear.
  EXPECT_EQ(Row(*paginator), "FC");
  auto* group = paginator->_container->GetGameObject().GetComponent<ui::CanvasGroup>();
  paginator->HideAll();
  // 20 frames of 0.02 s make 0.4 s, enough to finish the 0.3 s fade.
  for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
  EXPECT_EQ(group->Alpha(), 0.0f);
  paginator->ShowAll();
  for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
  EXPECT_EQ(group->Alpha(), 1.0f);

  auto* other = ui::CreateUiObject(world, "Other")->AddComponent<PaginatorBehaviour>();
  other->_referenceMarkerTemplate = "Nothing";
  // Counted after the second paginator exists, so equality shows that the failed set-up left no
  // object behind.
  const size_t objects = world.ObjectCount();
  other->SetTotalAmount(5, 0);
  EXPECT_TRUE(other->Markers().empty());
  EXPECT_EQ(world.ObjectCount(), objects);
}

}  // namespace
}  // namespace framework::widgets
