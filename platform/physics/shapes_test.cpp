// ContactWithin against Contact: the same contact, bit for bit, whenever its
// separation is within the bound, and none otherwise; box pairs stop early on
// face and edge axes, so turned boxes are walked past each other.

#include "platform/physics/shapes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace physics {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Comparing bit patterns is stricter than float equality: 0.0f and -0.0f count as different here,
// while a NaN matches a NaN of the same bits.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

void ExpectSameBits(const ShapeContact& a, const ShapeContact& b) {
  EXPECT_EQ(Bits(a.separation), Bits(b.separation));
  for (auto [x, y] : {std::pair{a.normal, b.normal}, std::pair{a.point, b.point}}) {
    EXPECT_EQ(Bits(x.x), Bits(y.x));
    EXPECT_EQ(Bits(x.y), Bits(y.y));
    EXPECT_EQ(Bits(x.z), Bits(y.z));
  }
}

Shape BoxAt(Vector3 center, Vector3 euler, Vector3 half) {
  return {ShapeKind::kBox, {}, Box{center, Quaternion::Euler(euler), half}};
}

// Slides a box along x past a fixed box, then past a fixed sphere. The boxes' bounding radii are
// about 1.19 and 1.28, sum 2.47, so at x = -2.5 they are apart and near x = 0 they overlap.
TEST(ContactWithin, AgreesWithContactForEveryPlacementOfTurnedShapes) {
  const Shape fixed_box = BoxAt({0.0f, 0.9f, 0.0f}, {20.0f, 30.0f, 0.0f}, {0.9f, 0.9f, 0.15f});
  const Shape fixed_sphere{ShapeKind::kSphere, Sphere{{0.0f, 0.9f, 0.0f}, 0.4f}, {}};
  int within = 0;
  int beyond = 0;
  for (const Shape& fixed : {fixed_box, fixed_sphere}) {
    for (float x = -2.5f; x <= 2.5f; x += 0.05f) {
      for (float z : {-0.6f, -0.2f, 0.0f, 0.35f, 0.9f}) {
        for (const Vector3 euler : {Vector3{0.0f, 45.0f, 0.0f}, Vector3{10.0f, -60.0f, 35.0f}}) {
          const Shape moving = BoxAt({x, 1.0f, z}, euler, {0.6f, 0.9f, 0.5f});
          for (const float bound : {0.0f, 0.01f, 0.5f}) {
            // Both argument orders are tried, as each function could treat its first shape
            // differently from its second.
            for (auto [a, b] : {std::pair{&moving, &fixed}, std::pair{&fixed, &moving}}) {
              const ShapeContact full = Contact(*a, *b);
              const std::optional<ShapeContact> bounded = ContactWithin(*a, *b, bound);
              // The bound is inclusive: a separation equal to it must still give a contact.
              ASSERT_EQ(bounded.has_value(), full.separation <= bound) << "x " << x << " z " << z << " bound " << bound;
              if (bounded) {
                ExpectSameBits(*bounded, full);
                ++within;
              } else {
                ++beyond;
              }
            }
          }
        }
      }
    }
  }
  // Guards against an empty pass: the sweep must have reached both outcomes often.
  EXPECT_GT(within, 100);
  EXPECT_GT(beyond, 100);
}

}  // namespace
}  // namespace physics
