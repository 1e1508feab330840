#pragma once
// BlinkLights is an authoring bake: it scatters `numLights` small blinking
// light sprites evenly over its parent's mesh (best-candidate placement of
// `samples` candidates per light, at `offset` along the face normal, spacing
// measured at the parent's visible scale) and bakes them into one mesh on its
// own object: four vertices per light at the light's point, texture
// coordinates (0,0) (1,0) (0,1) (1,1), and a colour whose alpha encodes the
// blink group and the colour index. It also sets the global 64-entry blink
// pattern "_BlinkPattern". Draws come from the world's random source in a
// fixed order, so a seeded source reproduces a bake. Runs in the editor only.
// Frame-loop only.
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace effects {

class BlinkLights : public engine::Component {
 public:
  static constexpr size_t kPatternLength = 64;

  int numLights = 100;
  float offset = 0.1f;
  int blinkGroups = 2;                // REQUIRES: >= 1
  std::vector<engine::Color> colors;  // REQUIRES: not empty
  int samples = 1;                    // REQUIRES: >= 1
  std::vector<float> pattern;

  // Without a parent mesh it only resets its own transform.
  void CreateLights();

  // The bake's steps, in order.
  void computeAreas();
  void RandomPoint(engine::Vector3& p, engine::Vector3& n);
  // The distance from p to the nearest of the first `len` placed points
  // (1e10 with none).
  float SmallestDistance(engine::Vector3 p, size_t len) const;
  void BestPoint(int numSamples, size_t len, engine::Vector3& p, engine::Vector3& n);
  void UpdateMesh();
  void UpdatePattern();

 private:
  std::vector<float> areas;
  float totalArea = 0.0f;
  std::vector<engine::Vector3> verts;
  std::vector<int> tris;
  std::vector<engine::Vector3> points;
};

}  // namespace effects
