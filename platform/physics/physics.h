#pragma once

// Physics is one world's physics: the enabled colliders and bodies of its
// scenes, the step that moves the bodies and reports contacts, the layer
// names and collision matrix, and the queries (overlap sphere, ray cast,
// sphere cast). There is one per engine::World (Physics::Of); it steps in
// the world's fixed-step hook, after every FixedUpdate and before the
// fixed-step routines, so contact hooks (contact.h) run inside the fixed
// step. Deterministic: the same scene and calls give the same positions,
// contacts and query results, in the same order, on every run and machine;
// colliders and bodies are visited in their order of creation. Frame-loop only.
//
// A fixed step, in order:
//   1. Every enabled body moves (order of creation): to its MovePosition, or
//      by its velocity; frozen axes are left out. A dynamic body's solid
//      spheres are swept against the static solids (colliders without a
//      body, or on a kinematic one) of layers they collide with: they stop
//      kSkinWidth short of the first one met and slide along it, then are
//      pushed out of any such solid they overlap, along the contact normal.
//   2. Pairs are found among the enabled colliders: at least one of them on
//      a body, not both on the same body, on layers that collide. Solid
//      pairs touch within kContactOffset, pairs with a trigger when they
//      overlap or touch. Box pairs are tested by separating axes, so boxes
//      against boxes are detected for triggers and solids alike.
//   3. Enter, stay and exit are delivered for each pair in pair order (lower
//      collider id first), each to the first collider's object, then to the
//      second's.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shapes.h"

namespace engine {
class World;
class Component;
}  // namespace engine

namespace physics {

// Whether a query sees triggers.
enum class QueryTriggers { kInclude, kIgnore };

struct RaycastHit {
  Collider* collider = nullptr;
  engine::Vector3 point;
  // Unit normal of the hit surface, towards the caster.
  engine::Vector3 normal;
  // From the origin to the hit (for a sphere cast, how far its centre went).
  float distance = 0.0f;

  Rigidbody* GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
};

class Physics {
 public:
  // Why 0.01: a solid pair within this gap stays in touch, so a sphere pushed
  // out onto a wall keeps one contact instead of exiting and entering again.
  static constexpr float kContactOffset = 0.01f;
  // Why 0.001: sweeps stop this short of a solid and push-outs leave this gap,
  // so the next sweep starts clear of it and still counts as touching.
  static constexpr float kSkinWidth = 0.001f;
  static_assert(kSkinWidth < kContactOffset);
  // Why 3: a sphere in a corner meets two walls and the floor.
  static constexpr int kMaxSlides = 3;
  // Why 4: enough to leave a corner of two walls with some slack.
  static constexpr int kMaxPushOutPasses = 4;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The world's physics, made on first use.
  static Physics& Of(engine::World& world);

  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  Layers& GetLayers() { return layers_; }
  const Layers& GetLayers() const { return layers_; }

  // ---- Queries: they see colliders as their transforms place them now ----
  // Writes the colliders of `mask` that overlap or touch the sphere into
  // `results`, in order of creation, at most results.size() of them; answers
  // how many were written (colliders beyond the buffer are not seen).
  int OverlapSphere(engine::Vector3 center, float radius, std::span<Collider*> results,
                    LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::kInclude) const;
  // The nearest collider of `mask` that the ray meets within `max_distance`,
  // or none (also for a zero direction). A collider holding the origin is
  // not met. The direction need not be of unit length.
  std::optional<RaycastHit> Raycast(engine::Vector3 origin, engine::Vector3 direction, float max_distance = kInfinity,
                                    LayerMask mask = LayerMask::All(),
                                    QueryTriggers triggers = QueryTriggers::kInclude) const;
  std::optional<RaycastHit> Raycast(const engine::Ray& ray, float max_distance = kInfinity,
                                    LayerMask mask = LayerMask::All(),
                                    QueryTriggers triggers = QueryTriggers::kInclude) const {
    return Raycast(ray.origin, ray.direction, max_distance, mask, triggers);
  }
  // Every collider the ray meets, nearest first (ties in order of creation),
  // the nearest results.size() of them; answers how many were written.
  int RaycastAll(engine::Vector3 origin, engine::Vector3 direction, std::span<RaycastHit> results,
                 float max_distance = kInfinity, LayerMask mask = LayerMask::All(),
                 QueryTriggers triggers = QueryTriggers::kInclude);
  int RaycastAll(const engine::Ray& ray, std::span<RaycastHit> results, float max_distance = kInfinity,
                 LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::kInclude) {
    return RaycastAll(ray.origin, ray.direction, results, max_distance, mask, triggers);
  }
  // As Raycast, for a sphere of `radius` swept along the direction; a collider
  // that the sphere overlaps at the origin is not met.
  // REQUIRES: radius >= 0 (0 casts a ray).
  std::optional<RaycastHit> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                       float max_distance = kInfinity, LayerMask mask = LayerMask::All(),
                                       QueryTriggers triggers = QueryTriggers::kInclude) const;
  int SphereCastAll(engine::Vector3 origin, float radius, engine::Vector3 direction, std::span<RaycastHit> results,
                    float max_distance = kInfinity, LayerMask mask = LayerMask::All(),
                    QueryTriggers triggers = QueryTriggers::kInclude);

  // ---- Test hooks ----
  size_t ColliderCount() const { return colliders_.size(); }
  size_t BodyCount() const { return bodies_.size(); }
  // Pairs in touch after the last step.
  size_t ContactPairCount() const { return pairs_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  // One enabled collider as this step sees it. Entries are kept from step to
  // step while no collider or body is registered or unregistered.
  struct Entry {
    Collider* collider;
    Rigidbody* body;
    Shape shape;
    Aabb bounds;
    int layer;
    // The layers its layer collides with, read once per step.
    LayerMask collides_with;
    bool trigger;
  };
  struct Pair {
    uint64_t a;
    uint64_t b;
    bool trigger;
    // As the first collider sees it.
    ContactPoint contact;
    // Plain pointers: a pair's colliders are registered, and Unregister drops
    // the pairs of a collider that leaves; the events hold handles instead.
    Collider* first;
    Collider* second;
  };
  enum class Phase : uint8_t { kEnter, kStay, kExit };
  struct PendingEvent {
    Phase phase;
    bool trigger;
    ContactPoint contact;
    engine::Weak<Collider> first;
    engine::Weak<Collider> second;
  };
  struct Receiver {
    engine::Component* component;
    ContactReceiver* receiver;
  };

  void AttachTo(engine::World& world);
  template <typename T>
  static void Insert(std::vector<T*>& list, T& item, uint64_t& next_id);
  template <typename T>
  static void Erase(std::vector<T*>& list, T& item);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  void Step(float dt);
  // Brings the entries up to date with the colliders and bodies.
  void Refresh();
  // Only the entries' shapes, after bodies moved (nothing else changes then).
  void RefreshShapes();
  void MoveBody(Rigidbody& body, float dt);
  void Translate(Rigidbody& body, engine::Vector3 delta);
  void Sweep(Rigidbody& body, engine::Vector3 displacement);
  void PushOut(Rigidbody& body);
  bool Collides(const Entry& a, const Entry& b) const;
  void FindPairs();
  void Dispatch();
  void Deliver(const PendingEvent& event, const engine::Weak<Collider>& self, const engine::Weak<Collider>& other,
               const ContactPoint& contact);
  // Visits the colliders a query may see; the visitor answers false to stop.
  template <typename Visit>
  void ForQueried(LayerMask mask, QueryTriggers triggers, Visit&& visit) const;
  int CastAll(engine::Vector3 origin, float radius, engine::Vector3 direction, std::span<RaycastHit> results,
              float max_distance, LayerMask mask, QueryTriggers triggers);
  std::optional<RaycastHit> CastNearest(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                        float max_distance, LayerMask mask, QueryTriggers triggers) const;

  // Fixed after the first use.
  engine::World* world_ = nullptr;
  engine::Subscription hook_;

  // Frame-loop state.
  Layers layers_;
  uint64_t next_id_ = 1;
  // Enabled ones, in id order.
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  // In (first, second) id order.
  std::vector<Pair> pairs_;

  // One per collider, in its order; rebuilt when `entries_stale_`.
  std::vector<Entry> entries_;
  bool entries_stale_ = true;
  // The world's hierarchy version when the entries' bodies were looked up:
  // only a parent or component change, or a body's (un)registration (which
  // rebuilds the entries), changes which body a collider moves with.
  uint64_t bodies_version_ = 0;
  // Entries by bounds.min.x, then index; kept from the last step, so it is
  // nearly in order already.
  std::vector<size_t> sweep_order_;

  // Scratch of the step and the queries, kept to allocate nothing once warm.
  // Positions in sweep_order_ of the entries on a body, ascending.
  std::vector<size_t> sweep_movers_;
  std::vector<size_t> body_spheres_;
  std::vector<size_t> obstacles_;
  // The entries on a body, ascending: what a move may touch.
  std::vector<size_t> on_bodies_;
  std::vector<Pair> found_;
  std::vector<PendingEvent> events_;
  std::vector<Receiver> receivers_;
  // Handles to receivers_ when there are several: a hook may end the next one.
  std::vector<engine::Weak<engine::Component>> receiver_handles_;
  std::vector<RaycastHit> hits_;
};

}  // namespace physics
