/*
 * Checks the three composite progress sources with constant ones as input, so the expected
 * fractions follow from plain arithmetic.
 */
#include "core/load_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace core {
namespace {

// An inner 0.5 shows as 0.5 + 0.49 x 0.5 = 0.745; -3 and 7 are clamped and land on the two ends of
// the stretch.
TEST(LoadProgressTest, SmoothProgressMapsOntoTheBarsStretchAndClamps) {
  const struct {
    float inner;
    float shown;
  } cases[] = {{0.0f, 0.5f}, {1.0f, 0.99f}, {0.5f, 0.745f}, {-3.0f, 0.5f}, {7.0f, 0.99f}};
  for (const auto& c : cases) {
    SmoothProgress smooth;
    smooth.SetProgress(std::make_shared<ConstantLoadProgress>("x", c.inner));
    EXPECT_FLOAT_EQ(smooth.LoadProgress(), c.shown) << c.inner;
  }
  EXPECT_FLOAT_EQ(SmoothProgress().LoadProgress(), 0.5f);
}

TEST(LoadProgressTest, TheMapAveragesByNameAndRefusesDuplicatesAtConstruction) {
  LoadProgressMap map({std::make_shared<CompletedLoadProgress>("connect_progress"),
                       std::make_shared<ZeroLoadProgress>("config_progress")});
  EXPECT_FLOAT_EQ(map.LoadProgress(), 0.5f);
  // The same name replaces the zero source, so the mean becomes (1 + 1) / 2 = 1; a third entry
  // would have given 2/3.
  map.AddLoadProgress(std::make_shared<CompletedLoadProgress>("config_progress"));
  EXPECT_FLOAT_EQ(map.LoadProgress(), 1.0f);
  EXPECT_EQ(map.LoadName(), "LoadProgressMap");

  EXPECT_THROW(LoadProgressMap({std::make_shared<CompletedLoadProgress>("a"), std::make_shared<ZeroLoadProgress>("a")}),
               std::invalid_argument);
}

TEST(LoadProgressTest, TheWrapperStandsInUntilItsContinuationSuppliesASource) {
  LoadProgressWrapper wrapper([] { return std::make_shared<ConstantLoadProgress>("assets", 0.3f); }, "pending");
  EXPECT_EQ(wrapper.LoadName(), "pending");
  EXPECT_EQ(wrapper.LoadProgress(), 0.0f);
  // Until this call the continuation has not run, and the wrapper answers with its own name and 0.
  wrapper.Continue();
  EXPECT_EQ(wrapper.LoadName(), "assets");
  EXPECT_FLOAT_EQ(wrapper.LoadProgress(), 0.3f);
}

}  // namespace
}  // namespace core
