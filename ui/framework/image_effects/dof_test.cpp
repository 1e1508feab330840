/*
 * Renders frames with the depth-of-field effect and checks the draws they record. One test replays
 * the draws symbolically, so the two-target and single-target forms can be compared by what their
 * images hold rather than by how many draws they take. The others pin the exact order of draws,
 * the blur directions, and the sizes and formats of the temporaries. The component is kept while
 * its mode and the target count change, so its material carries over from frame to frame.
 */
#include "ui/framework/image_effects/dof.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/engine/system_info.h"
#include "ui/framework/image_effects/image_effect_test_support.h"

namespace framework::image_effects {
namespace {

using engine::Vector4;
using Mode = DOF::BlurMode;

class DOFTest : public ImageEffectTest {
 protected:
  // A target count of 2 selects the paired draws and 0 the single ones.
  DOF* Add(Mode mode, int targets) {
    engine::SystemInfo::Of(world).MutableFacts().supportedRenderTargetCount = targets;
    DOF* dof = object->AddComponent<DOF>();
    dof->blurMode = mode;
    return dof;
  }

  // What the images hold after the draws, by texture name, as expressions of
  // what each pass computes: pass 0 "down", 1 "coc", 2 and 8 "blur" along
  // their directions, 7 "down" and "coc" into two targets.
  struct Images {
    std::map<std::string, std::string> held;
    // An unset texture gives "none", and one that no draw has filled gives its own name, so an
    // unexpected input shows up in the comparison instead of vanishing.
    std::string Of(const std::optional<engine::Texture>& t) const {
      if (!t) return "none";
      const auto it = held.find(t->name);
      return it == held.end() ? t->name : it->second;
    }
  };
  // Only x and y are written, since the directions in use leave z and w at zero.
  static std::string Dir(Vector4 v) {
    std::ostringstream out;
    out << v.x << "," << v.y;
    return out.str();
  }
  // Replays the draws in order, replacing each target's expression as it is drawn. In box mode
  // with two targets, t1 first holds down(S), t3 then holds blur(down(S),0.7071,0.7071), and t1
  // ends as the blur of that along -0.7071,0.7071.
  Images Evaluate(std::span<const engine::RecordedDraw> draws) {
    Images images;
    // Seeding the camera's picture with a fixed name lets expressions from different frames
    // compare equal.
    images.held[SceneName()] = "S";
    auto name = [&](uint64_t id) { return id ? Pool().Find(id)->Name() : std::string("screen"); };
    for (const engine::RecordedDraw& d : draws) {
      // Inputs are resolved before the targets are updated, because a temporary read now may be
      // overwritten by a later draw.
      const std::string source = images.Of(d.values.GetTexture("_MainTex"));
      const std::string dir = Dir(d.values.GetVector("_BlurDir"));
      std::string first;
      std::string second;
      switch (d.pass) {
        case 0:
          first = "down(" + source + ")";
          break;
        case 1:
          first = "coc(" + source + ")";
          break;
        case 2:
          first = "blur(" + source + "," + dir + ")";
          break;
        case 7:
          first = "down(" + source + ")", second = "coc(" + source + ")";
          break;
        case 8:
          first = "blur(" + source + "," + dir + ")";
          second = "blur(" + images.Of(d.values.GetTexture("_BlurTexture")) + "," +
                   Dir(d.values.GetVector("_BlurDir2")) + ")";
          break;
        // The composite passes end the chain. Their result is not expanded, since the test looks
        // at their input textures instead.
        default:
          first = "composite";
          break;
      }
      images.held[name(d.destination.textureId)] = first;
      // A non-empty `second` marks passes 7 and 8, which must bind exactly one extra target; the
      // other passes must bind none.
      EXPECT_EQ(d.moreDestinations.size(), second.empty() ? 0u : 1u) << "pass " << d.pass;
      for (const engine::RecordedTarget& more : d.moreDestinations) images.held[name(more.textureId)] = second;
    }
    return images;
  }
};

// The single form always needs one more draw for the prefilter, plus one for each paired blur. Box
// goes from 4 to 5, hexagon from 4 to 6 with its one pair, and octagon and star from 4 to 7 with
// two pairs each.
TEST_F(DOFTest, TwoTargetsAndOneLeaveTheSameImagesForTheComposite) {
  // clang-format off
  const struct { Mode mode; int composite; size_t twoTargetDraws, singleDraws; } cases[] = {
    {Mode::kBox, 3, 4, 5},
    {Mode::kHexagon, 4, 4, 6},
    {Mode::kOctagon, 4, 4, 7},
    {Mode::kStar, 5, 4, 7},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    std::map<std::string, std::string> seen[2];
    for (int targets : {2, 0}) {
      engine::SystemInfo::Of(world).MutableFacts().supportedRenderTargetCount = targets;
      DOF* dof = object->GetComponent<DOF>();
      if (!dof) dof = object->AddComponent<DOF>();
      dof->blurMode = c.mode;
      const auto draws = Frame();
      EXPECT_EQ(draws.size(), targets == 2 ? c.twoTargetDraws : c.singleDraws);
      ExpectTemporariesDiscardedAndReturned(draws);
      const engine::RecordedDraw& composite = draws.back();
      EXPECT_EQ(composite.pass, c.composite);
      EXPECT_EQ(composite.destination.textureId, 0u);
      const Images images = Evaluate(draws);
      // Slot 0 keeps the two-target result and slot 1 the single-target one, for the comparison
      // after both runs.
      auto& out = seen[targets == 2 ? 0 : 1];
      out["A"] = images.Of(composite.values.GetTexture("_BlurTexture"));
      out["C"] = images.Of(composite.values.GetTexture("_BlurTexture2"));
      out["CoC"] = images.Of(composite.values.GetTexture("_CocTexture"));
      out["main"] = images.Of(composite.values.GetTexture("_MainTex"));
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]["CoC"], "coc(S)");
    EXPECT_EQ(seen[0]["main"], "S");
  }
}

TEST_F(DOFTest, TheBlurShapesDrawTheirDirections) {
  // About one over the square root of two, so the diagonal directions have practically the same
  // length as the axis ones.
  const float k = 0.7071f;
  // clang-format off
  const struct { Mode mode; int targets; Story story; std::vector<std::pair<Vector4, Vector4>> dirs; } cases[] = {
    {Mode::kBox, 2, {"S > t1+t2 p7", "t1 > t3 p2", "t3 > t1 p2", "S > screen p3"}, {{{k, k, 0, 0}, {}}, {{-k, k, 0, 0}, {}}}},
    {Mode::kBox, 0, {"S > t1 p1", "S > t2 p0", "t2 > t3 p2", "t3 > t2 p2", "S > screen p3"},
     {{{k, k, 0, 0}, {}}, {{-k, k, 0, 0}, {}}}},
    {Mode::kHexagon, 2, {"S > t1+t2 p7", "t1 > t3 p2", "t3 > t1+t4 p8", "S > screen p4"},
     {{{1, 0, 0, 0}, {}}, {{-0.5f, 1, 0, 0}, {0.5f, 1, 0, 0}}}},
    {Mode::kOctagon, 2, {"S > t1+t2 p7", "t1 > t3+t4 p8", "t3 > t1+t5 p8", "S > screen p4"},
     {{{1, 0, 0, 0}, {k, k, 0, 0}}, {{0, 1, 0, 0}, {-k, k, 0, 0}}}},
    {Mode::kStar, 0,
     {"S > t1 p1", "S > t2 p0", "t2 > t3 p2", "t2 > t4 p2", "t3 > t2 p2", "t4 > t5 p2", "S > screen p5"},
     {{{1, 0, 0, 0}, {}}, {{0, 1, 0, 0}, {}}, {{k, k, 0, 0}, {}}, {{-k, k, 0, 0}, {}}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " with " << c.targets);
    engine::SystemInfo::Of(world).MutableFacts().supportedRenderTargetCount = c.targets;
    DOF* dof = object->GetComponent<DOF>();
    if (!dof) dof = object->AddComponent<DOF>();
    dof->blurMode = c.mode;
    const auto draws = Frame();
    // Labels follow the order in which textures are first drawn. The reduced picture is therefore
    // t1 with two targets, but t2 with one, where the circle of confusion is drawn first.
    EXPECT_EQ(Tell(draws), c.story);
    // The prefilter is draw 0 with two targets and draws 0 and 1 without, so the blurs start at 1
    // or 2. The table lists directions for the blur draws only.
    const size_t first_blur = c.targets >= 2 ? 1 : 2;
    for (size_t i = 0; i < c.dirs.size(); ++i) {
      const engine::RecordedDraw& d = draws[first_blur + i];
      EXPECT_EQ(d.values.GetVector("_BlurDir"), c.dirs[i].first) << i;
      // Pass 2 has no second direction, so the empty entries in the table are never compared.
      if (d.pass == 8) {
        EXPECT_EQ(d.values.GetVector("_BlurDir2"), c.dirs[i].second) << i;
      }
    }
    // Two-target draws bind A's depth buffer.
    for (const engine::RecordedDraw& d : draws) {
      if (!d.moreDestinations.empty()) {
        EXPECT_EQ(Label(d.depthBufferId), "t1");
      }
    }
  }
}

TEST_F(DOFTest, TakesQuarterSizeLinearImagesAndASingleChannelCircleOfConfusion) {
  DOF* dof = Add(Mode::kBox, 0);
  dof->focusDistance = 12;
  dof->blurSamples = 8;
  auto draws = Frame();
  // Called for the labels it hands out, which the lookups by "t1" to "t3" below depend on.
  Tell(draws);
  // Box: A, B and CoC only, and no second blur texture.
  ASSERT_EQ(Sizes(), (Story{"480x270", "480x270", "480x270"}));
  // With single targets the circle of confusion is drawn first, which makes it t1.
  EXPECT_EQ(Texture("t1")->Format(), engine::RenderTextureFormat::kR8);
  for (const char* label : {"t1", "t2", "t3"}) {
    EXPECT_EQ(Texture(label)->ReadWrite(), engine::RenderTextureReadWrite::kLinear) << label;
  }
  EXPECT_EQ(Texture("t2")->Format(), engine::RenderTextureFormat::kDefault);
  EXPECT_FALSE(draws.back().values.HasProperty("_BlurTexture2"));
  EXPECT_EQ(draws.back().values.GetFloat("_FocusDistance"), 12.0f);
  EXPECT_EQ(draws.back().values.GetInt("_BlurSamples"), 8);
  EXPECT_TRUE(HasFlag(camera->GetDepthTextureMode(), engine::DepthTextureMode::kDepth));
  EXPECT_EQ(dof->dof->GetHideFlags(), engine::HideFlags::kHideAndDontSave);

  dof->blurMode = Mode::kStar;
  dof->debug = true;
  draws = Frame();
  Tell(draws);
  // Star holds four colour images besides the circle of confusion, where box holds two.
  EXPECT_EQ(Sizes().size(), 5u);
  // The debug view replaces the composite pass, 5 for star, but still receives both blur textures.
  EXPECT_EQ(draws.back().pass, 6);
  EXPECT_TRUE(draws.back().values.HasProperty("_BlurTexture2"));
}

}  // namespace
}  // namespace framework::image_effects
