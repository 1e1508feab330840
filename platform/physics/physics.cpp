/*
 * Runs one world's fixed physics step and answers its overlap and cast queries. A step refreshes
 * one entry per collider, moves the bodies against solid obstacles, recomputes shapes, finds
 * touching pairs, turns the difference from the last step's pairs into events and delivers them.
 * The order matters: moves read what Refresh filled in, and pair finding needs the shapes as they
 * are after the last move. Registration changes just mark the entries stale, and the next step
 * rebuilds them. Queries read the registered colliders directly, so they see placements changed
 * between steps.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <numeric>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace physics {

using engine::Vector3;

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The same contact seen from the other side: point and gap are shared, and the normal turns
// around.
ContactPoint Flipped(const ContactPoint& c) { return {c.point, -c.normal, c.separation}; }

}  // namespace

Physics& Physics::Of(engine::World& world) {
  Physics& physics = world.PerWorld<Physics>();
  // The first call for a world attaches the step hook; later calls find world_ set, so the step is
  // not hooked twice.
  if (!physics.world_) physics.AttachTo(world);
  return physics;
}

void Physics::AttachTo(engine::World& world) {
  world_ = &world;
  hook_ = world.AddFixedStepHook([this](float dt) { Step(dt); });
}

// ---- Registration ----

// Keeps `list` in id order; ids are handed out once, on first registration.
template <typename T>
void Physics::Insert(std::vector<T*>& list, T& item, uint64_t& next_id) {
  // Id 0 means not yet numbered. An item enabled again keeps its id, so it may belong in the
  // middle: with 1, 2 and 5 in the list, 3 goes back between 2 and 5.
  if (item.id_ == 0) item.id_ = next_id++;
  item.registered_ = true;
  auto it = std::lower_bound(list.begin(), list.end(), item.Id(), [](T* t, uint64_t id) { return t->Id() < id; });
  list.insert(it, &item);
}

template <typename T>
void Physics::Erase(std::vector<T*>& list, T& item) {
  item.registered_ = false;
  auto it = std::lower_bound(list.begin(), list.end(), item.Id(), [](T* t, uint64_t id) { return t->Id() < id; });
  // The identity check makes erasing an item that is not in the list do nothing, even if the
  // search lands on a neighbour.
  if (it != list.end() && *it == &item) list.erase(it);
}

void Physics::Register(Collider& collider) {
  Insert(colliders_, collider, next_id_);
  entries_stale_ = true;
}

void Physics::Unregister(Collider& collider) {
  Erase(colliders_, collider);
  entries_stale_ = true;
  const uint64_t id = collider.id_;
  // Dropping the kept pairs is what ends them silently: the next step has no old pair to report as
  // an exit, and a collider enabled again while touching is found as a new one.
  std::erase_if(pairs_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

// A body's (un)registration changes which body the colliders below it move with.
void Physics::Register(Rigidbody& body) {
  Insert(bodies_, body, next_id_);
  entries_stale_ = true;
}

void Physics::Unregister(Rigidbody& body) {
  Erase(bodies_, body);
  entries_stale_ = true;
  // A move requested before the body was disabled must not be carried out when it is enabled
  // again.
  body.pending_move_.reset();
}

// ---- The step ----

void Physics::Step(float dt) {
  Refresh();
  // Bodies move one after another in id order, so a body sweeps against kinematic colliders that
  // earlier bodies have already moved in this step.
  for (Rigidbody* body : bodies_) MoveBody(*body, dt);
  // A body moved as a child of another one left its colliders' entries behind.
  RefreshShapes();
  FindPairs();
  Dispatch();
}

void Physics::Refresh() {
  // Looking up a body walks the parents and their components.
  const uint64_t hierarchy = world_ ? world_->HierarchyVersion() : 0;
  // The kept body pointers hold while neither a registration nor the hierarchy has changed since
  // the last refresh. This must be read before the rebuild below clears entries_stale_.
  const bool bodies_known = world_ && !entries_stale_ && hierarchy == bodies_version_;
  bodies_version_ = hierarchy;
  if (entries_stale_) {
    entries_.clear();
    for (Collider* c : colliders_) entries_.push_back({c, nullptr, {}, {}, 0, {}, false});
    // Indices mean other colliders after a rebuild, so the last sweep order is useless and starts
    // again from index order.
    sweep_order_.resize(entries_.size());
    std::iota(sweep_order_.begin(), sweep_order_.end(), size_t{0});
    entries_stale_ = false;
  }
  obstacles_.clear();
  on_bodies_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const Collider& c = *e.collider;
    if (!bodies_known) e.body = c.AttachedRigidbody();
    e.layer = c.Layer();
    e.collides_with = layers_.CollisionMask(e.layer);
    e.trigger = c.IsTrigger();
    // Solid colliders without a body or on a kinematic one stop moving spheres. Those on dynamic
    // bodies are not obstacles, so two dynamic bodies do not stop each other here and are just
    // reported as contacts.
    const bool obstacle = !e.trigger && (!e.body || e.body->IsKinematic());
    if (obstacle) obstacles_.push_back(i);
    if (e.body) on_bodies_.push_back(i);
    // The moves read only the obstacles and the moving bodies' solid spheres;
    // every other shape is computed once, after the moves (RefreshShapes),
    // from the same placement as it would be now if it does not move.
    if (obstacle || (!e.trigger && c.Kind() == ShapeKind::kSphere)) {
      e.shape = c.WorldShape();
      e.bounds = c.bounds_;
    } else {
      // The kind is needed even without the shape: MoveBody picks its spheres by it and must not
      // take a solid box for one.
      e.shape.kind = c.Kind();
    }
  }
}

void Physics::RefreshShapes() {
  for (Entry& e : entries_) {
    // WorldShape has to come first, since it is the call that brings bounds_ up to date as well.
    e.shape = e.collider->WorldShape();
    e.bounds = e.collider->bounds_;
  }
}

void Physics::MoveBody(Rigidbody& body, float dt) {
  // The force changes the velocity first and the displacement then uses the new velocity. From
  // rest with mass 2, force 10 and dt 0.02, the velocity becomes 0.1 and the body moves 0.002. A
  // kinematic body ignores the force, which is still cleared below.
  if (!body.kinematic_) body.velocity_ += body.pending_force_ * (dt / body.mass_);
  body.pending_force_ = {};
  Vector3 displacement;
  // A requested move replaces the displacement from velocity for this step and leaves the velocity
  // as it is. A kinematic body without a request stands still.
  if (body.pending_move_) {
    displacement = *body.pending_move_ - body.Position();
  } else if (!body.kinematic_) {
    displacement = body.velocity_ * dt;
  }
  body.pending_move_.reset();
  displacement = body.Constrain(displacement);
  // A NaN or infinite displacement leaves the body where it is. The force and the request are
  // already used up, so the move is not tried again next step.
  if (!Finite(displacement)) return;

  body_spheres_.clear();
  if (!body.kinematic_) {
    for (size_t i : on_bodies_) {
      const Entry& e = entries_[i];
      if (e.body == &body && !e.trigger && e.shape.kind == ShapeKind::kSphere) body_spheres_.push_back(i);
    }
  }
  // Without solid spheres to sweep, as for a kinematic body or one made of boxes or triggers, the
  // body goes straight to its target and nothing stops it.
  if (body_spheres_.empty()) {
    if (displacement != Vector3::Zero()) Translate(body, displacement);
    return;
  }
  // The push-out below also runs for a body that did not move, since a kinematic obstacle may have
  // moved into it.
  if (displacement != Vector3::Zero()) Sweep(body, displacement);
  PushOut(body);
}

// Moves the transform and shifts the body's entries by the same amount, so the next slide or
// push-out pass tests from the new position without recomputing shapes.
void Physics::Translate(Rigidbody& body, Vector3 delta) {
  engine::Transform& t = body.GetTransform();
  t.SetPosition(t.Position() + delta);
  for (size_t i : on_bodies_) {
    Entry& e = entries_[i];
    if (e.body != &body) continue;
    e.shape.sphere.center += delta;
    e.shape.box.center += delta;
    e.bounds = {e.bounds.min + delta, e.bounds.max + delta};
  }
}

// One row is enough because the layer matrix is symmetric.
bool Physics::Collides(const Entry& a, const Entry& b) const { return a.collides_with.Contains(b.layer); }

// Collide and slide: each round casts the body's spheres along the remaining motion, advances by
// the shortest distance allowed, removes the part of the rest that points into the surface hit,
// and goes again. After kMaxSlides + 1 rounds, whatever motion is left is dropped.
void Physics::Sweep(Rigidbody& body, Vector3 displacement) {
  Vector3 remaining = displacement;
  for (int slide = 0; slide <= kMaxSlides; ++slide) {
    const float length = remaining.Magnitude();
    // Written as a negation so that a NaN length ends the sweep too.
    if (!(length > 0.0f)) return;
    const Vector3 direction = remaining / length;
    float allowed = length;
    std::optional<Vector3> normal;
    for (size_t s : body_spheres_) {
      const Entry& sphere = entries_[s];
      const Sphere moved{sphere.shape.sphere.center + remaining, sphere.shape.sphere.radius};
      const Aabb start = sphere.bounds;
      const Aabb end = BoundsOf(moved);
      // The box around the sphere's start and end rules out distant obstacles before the costlier
      // cast. It grows by the skin because the cast looks that much further.
      const Aabb swept = Aabb{Vector3::Min(start.min, end.min), Vector3::Max(start.max, end.max)}.Inflated(kSkinWidth);
      for (size_t o : obstacles_) {
        const Entry& obstacle = entries_[o];
        if (!Collides(sphere, obstacle) || !swept.Overlaps(obstacle.bounds)) continue;
        // Casting a skin's width past the move lets an obstacle just beyond its end shorten it,
        // which keeps the gap. With a skin of 0.01 and a length of 1, a hit at 0.5 allows 0.49 and
        // one at 1.005 allows 0.995.
        const std::optional<CastHit> hit = physics::SphereCast(sphere.shape.sphere.center, sphere.shape.sphere.radius,
                                                               direction, length + kSkinWidth, obstacle.shape);
        if (!hit) continue;
        const float reach = std::fmax(hit->distance - kSkinWidth, 0.0f);
        // A hit that does not shorten the move sets no normal, and so causes no slide. On equal
        // reach the first one found is kept.
        if (reach < allowed) {
          allowed = reach;
          normal = hit->normal;
        }
      }
    }
    if (allowed > 0.0f) Translate(body, direction * allowed);
    if (!normal) return;
    remaining = remaining - direction * allowed;
    const float into = Vector3::Dot(remaining, *normal);
    // Remaining (1, -1, 0) on a floor with normal (0, 1, 0) gives into = -1 and leaves (1, 0, 0).
    // Motion already leading away from the surface is kept whole.
    if (into < 0.0f) remaining = remaining - *normal * into;
    // Sliding can turn the motion onto an axis the body may not move along, so the constraints are
    // applied again.
    remaining = body.Constrain(remaining);
  }
}

// Frees spheres that still overlap an obstacle after the sweep. Leaving one obstacle can push a
// sphere into another, so passes repeat until one moves nothing or kMaxPushOutPasses is reached.
void Physics::PushOut(Rigidbody& body) {
  if (HasAll(body.constraints_, RigidbodyConstraints::kFreezePosition)) return;
  for (int pass = 0; pass < kMaxPushOutPasses; ++pass) {
    bool moved = false;
    for (size_t s : body_spheres_) {
      for (size_t o : obstacles_) {
        const Entry& sphere = entries_[s];
        const Entry& obstacle = entries_[o];
        if (!Collides(sphere, obstacle) || !sphere.bounds.Overlaps(obstacle.bounds)) continue;
        const ShapeContact c = Contact(Shape{ShapeKind::kSphere, sphere.shape.sphere, {}}, obstacle.shape);
        if (c.separation >= 0.0f) continue;
        // The separation is negative here, so the push is the depth plus the skin: -0.03 with a
        // skin of 0.01 moves the body 0.04 along the normal.
        const Vector3 delta = body.Constrain(c.normal * (kSkinWidth - c.separation));
        // A push fully taken away by the constraints must not count as movement, or the passes
        // would run to their limit for nothing.
        if (delta == Vector3::Zero()) continue;
        Translate(body, delta);
        moved = true;
      }
    }
    if (!moved) return;
  }
}

// Sweep and prune along x: entries are ordered by the low x edge of their bounds, and each is
// tested against later ones until one starts beyond its reach. The pairs found are then merged
// with the last step's pairs into enter, stay and exit events.
void Physics::FindPairs() {
  // Entries are in id order, so the index breaks ties deterministically.
  auto ahead = [this](size_t a, size_t b) {
    const float ax = entries_[a].bounds.min.x;
    const float bx = entries_[b].bounds.min.x;
    return ax < bx || (ax == bx && a < b);
  };
  // The order is total, so any sort gives the same one: last step's order,
  // nearly right, takes an insertion sort a pass or so. A NaN bound breaks
  // the order; the full sort from index order then gives what it always gave.
  const bool total =
      std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return std::isnan(e.bounds.min.x); });
  if (total) {
    for (size_t i = 1; i < sweep_order_.size(); ++i) {
      const size_t moving = sweep_order_[i];
      size_t j = i;
      for (; j > 0 && ahead(moving, sweep_order_[j - 1]); --j) sweep_order_[j] = sweep_order_[j - 1];
      sweep_order_[j] = moving;
    }
  } else {
    std::iota(sweep_order_.begin(), sweep_order_.end(), size_t{0});
    std::sort(sweep_order_.begin(), sweep_order_.end(), ahead);
  }
  // Ascending positions in the sweep order of the entries on a body. Static entries scan this
  // shorter list, which skips pairs of two static colliders.
  sweep_movers_.clear();
  for (size_t i = 0; i < sweep_order_.size(); ++i) {
    if (entries_[sweep_order_[i]].body) sweep_movers_.push_back(i);
  }
  found_.clear();
  size_t next_mover = 0;
  for (size_t i = 0; i < sweep_order_.size(); ++i) {
    const Entry& x = entries_[sweep_order_[i]];
    // Growing one box of the pair is enough: with an offset of 0.01, bounds 0.005 apart still
    // overlap and go on to the exact test.
    const Aabb reach = x.bounds.Inflated(kContactOffset);
    // Keeps next_mover at the first mover after position i, where the scan of a static entry
    // starts.
    if (next_mover < sweep_movers_.size() && sweep_movers_[next_mover] == i) ++next_mover;
    // A static entry pairs only with the entries on a body after it. Out of
    // order (a NaN bound), an entry left out could end the scan early, so
    // every one is looked at as before.
    const bool every_one = x.body || !total;
    const size_t count = every_one ? sweep_order_.size() - i - 1 : sweep_movers_.size() - next_mover;
    for (size_t k = 0; k < count; ++k) {
      const size_t j = every_one ? i + 1 + k : sweep_movers_[next_mover + k];
      const Entry& y = entries_[sweep_order_[j]];
      // Every later entry starts further on.
      if (y.bounds.min.x > reach.max.x) break;
      // Colliders sharing a body do not pair, so a body built from several colliders reports no
      // contact with itself.
      if ((!x.body && !y.body) || x.body == y.body || !reach.Overlaps(y.bounds) || !Collides(x, y)) continue;
      // Puts the lower id first whichever lies further left, so a pair keeps the same key from
      // step to step and the merge below can match it. It also fixes the side the contact normal
      // is given for.
      const bool x_first = sweep_order_[i] < sweep_order_[j];
      const Entry& first = x_first ? x : y;
      const Entry& second = x_first ? y : x;
      const bool trigger = first.trigger || second.trigger;
      // A trigger hears of the other collider only, never the contact.
      if (trigger) {
        if (Touch(first.shape, second.shape)) {
          found_.push_back({first.collider->Id(), second.collider->Id(), true, {}, first.collider, second.collider});
        }
        continue;
      }
      // Solid pairs count with a small gap between them, which matters because the sweep stops
      // spheres a skin's width short of a surface.
      const std::optional<ShapeContact> c = ContactWithin(first.shape, second.shape, kContactOffset);
      if (!c) continue;
      found_.push_back({first.collider->Id(),
                        second.collider->Id(),
                        false,
                        {c->point, c->normal, c->separation},
                        first.collider,
                        second.collider});
    }
  }
  std::sort(found_.begin(), found_.end(),
            [](const Pair& p, const Pair& q) { return p.a < q.a || (p.a == q.a && p.b < q.b); });

  events_.clear();
  auto before = [](const Pair& p, const Pair& q) { return p.a < q.a || (p.a == q.a && p.b < q.b); };
  auto emit = [this](Phase phase, const Pair& p) {
    events_.push_back({phase, p.trigger, p.contact, p.first, p.second});
  };
  size_t old_i = 0;
  size_t new_i = 0;
  // Both lists are in key order, so one walk compares them. Old pairs (1,2), (1,4) against new
  // pairs (1,4), (2,3) give exit (1,2), stay (1,4) and enter (2,3).
  while (old_i < pairs_.size() || new_i < found_.size()) {
    if (new_i == found_.size() || (old_i < pairs_.size() && before(pairs_[old_i], found_[new_i]))) {
      emit(Phase::kExit, pairs_[old_i++]);
    } else if (old_i == pairs_.size() || before(found_[new_i], pairs_[old_i])) {
      emit(Phase::kEnter, found_[new_i++]);
    } else {
      const Pair& old_pair = pairs_[old_i++];
      const Pair& new_pair = found_[new_i++];
      // If a collider became a trigger or became solid while touching, one kind of contact ends
      // and the other begins in the same step.
      if (old_pair.trigger == new_pair.trigger) {
        emit(Phase::kStay, new_pair);
      } else {
        emit(Phase::kExit, old_pair);
        emit(Phase::kEnter, new_pair);
      }
    }
  }
  // Swapped before delivery, so that a hook which disables a collider removes its pairs from the
  // list the next step compares against.
  std::swap(pairs_, found_);
}

// Tells each event to both sides, the lower id first. The contact is flipped for the second, so
// each receiver gets a normal that points towards itself.
void Physics::Dispatch() {
  for (size_t i = 0; i < events_.size(); ++i) {
    const PendingEvent& event = events_[i];
    Deliver(event, event.first, event.second, event.contact);
    Deliver(event, event.second, event.first, Flipped(event.contact));
  }
}

void Physics::Deliver(const PendingEvent& event, const engine::Weak<Collider>& self_handle,
                      const engine::Weak<Collider>& other_handle, const ContactPoint& contact) {
  // A hook may disable or destroy either collider, or the next receiver.
  auto live = [&] {
    Collider* self = self_handle.Get();
    Collider* other = other_handle.Get();
    // Existence is not enough: a disabled collider still exists but must neither hear nor cause
    // anything.
    return self && other && self->registered_ && other->registered_;
  };
  if (!live()) return;
  receivers_.clear();
  const engine::GameObject& self_object = self_handle->GetGameObject();
  // Receivers are gathered before the first call, so the component list is not being walked while
  // a hook may change it.
  for (const auto& component : self_object.Components()) {
    if (auto* r = self_object.As<ContactReceiver>(*component); r && component->IsActiveAndEnabled()) {
      receivers_.push_back({component.get(), r});
    }
  }
  // The first receiver is called before any hook ran, so it needs no handle.
  receiver_handles_.clear();
  if (receivers_.size() > 1) {
    for (const Receiver& r : receivers_) receiver_handles_.emplace_back(r.component);
  }
  for (size_t i = 0; i < receivers_.size(); ++i) {
    const Receiver& r = receivers_[i];
    // A lost collider ends the delivery to this side, while a lost or disabled receiver below
    // misses just its own call.
    if (!live()) return;
    engine::Component* component = i == 0 ? r.component : receiver_handles_[i].Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    Collider& other = *other_handle;
    try {
      if (event.trigger) {
        switch (event.phase) {
          case Phase::kEnter:
            r.receiver->OnTriggerEnter(other);
            break;
          case Phase::kStay:
            r.receiver->OnTriggerStay(other);
            break;
          case Phase::kExit:
            r.receiver->OnTriggerExit(other);
            break;
        }
      } else {
        // The body is looked up now and not taken from the step's entries, because an earlier hook
        // may have disabled it or moved the collider to another parent.
        const Collision collision(other, other.AttachedRigidbody(), std::span<const ContactPoint>(&contact, 1));
        switch (event.phase) {
          case Phase::kEnter:
            r.receiver->OnCollisionEnter(collision);
            break;
          case Phase::kStay:
            r.receiver->OnCollisionStay(collision);
            break;
          case Phase::kExit:
            r.receiver->OnCollisionExit(collision);
            break;
        }
      }
    } catch (const std::exception& e) {
      world_->GetConsole().LogError(e.what());
    } catch (...) {
      world_->GetConsole().LogError("unknown exception");
    }
  }
}

// ---- Queries ----

template <typename Visit>
void Physics::ForQueried(LayerMask mask, QueryTriggers triggers, Visit&& visit) const {
  // Visits in id order; the visitor returns false to stop early.
  for (Collider* c : colliders_) {
    if (!mask.Contains(c->Layer())) continue;
    if (triggers == QueryTriggers::kIgnore && c->IsTrigger()) continue;
    if (!visit(*c)) return;
  }
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, LayerMask mask,
                           QueryTriggers triggers) const {
  // The negated comparison rejects a NaN radius along with a negative one.
  if (results.empty() || !Finite(center) || !(radius >= 0.0f)) return 0;
  const Shape probe{ShapeKind::kSphere, Sphere{center, radius}, {}};
  const Aabb probe_bounds = BoundsOf(probe);
  size_t count = 0;
  ForQueried(mask, triggers, [&](Collider& c) {
    // The cheap bounds test comes first. Just touching counts as an overlap, since a separation of
    // 0 passes.
    if (!probe_bounds.Overlaps(c.Bounds()) || Contact(probe, c.WorldShape()).separation > 0.0f) return true;
    results[count++] = &c;
    // Stops once results is full, so a full span may have left out further colliders. Those kept
    // are the earliest created, not the nearest.
    return count < results.size();
  });
  return static_cast<int>(count);
}

std::optional<RaycastHit> Physics::CastNearest(Vector3 origin, float radius, Vector3 direction, float max_distance,
                                               LayerMask mask, QueryTriggers triggers) const {
  const Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero() || !Finite(origin) || !(max_distance >= 0.0f) || !(radius >= 0.0f)) return std::nullopt;
  std::optional<RaycastHit> best;
  ForQueried(mask, triggers, [&](Collider& c) {
    const Shape& shape = c.WorldShape();
    const std::optional<CastHit> hit = radius > 0.0f ? physics::SphereCast(origin, radius, unit, max_distance, shape)
                                                     : physics::Raycast(origin, unit, max_distance, shape);
    // The strict comparison keeps the earlier created collider when distances are equal.
    if (hit && (!best || hit->distance < best->distance)) best = RaycastHit{&c, hit->point, hit->normal, hit->distance};
    return true;
  });
  return best;
}

int Physics::CastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results, float max_distance,
                     LayerMask mask, QueryTriggers triggers) {
  const Vector3 unit = direction.Normalized();
  if (results.empty() || unit == Vector3::Zero() || !Finite(origin) || !(max_distance >= 0.0f) || !(radius >= 0.0f)) {
    return 0;
  }
  hits_.clear();
  ForQueried(mask, triggers, [&](Collider& c) {
    const Shape& shape = c.WorldShape();
    const std::optional<CastHit> hit = radius > 0.0f ? physics::SphereCast(origin, radius, unit, max_distance, shape)
                                                     : physics::Raycast(origin, unit, max_distance, shape);
    if (hit) hits_.push_back({&c, hit->point, hit->normal, hit->distance});
    return true;
  });
  // Stable: equal distances keep the order of creation. Skipped for a single
  // hit, since the sort takes a heap buffer even then.
  if (hits_.size() > 1) {
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  }
  // Cut to size after sorting, so the nearest hits are the ones kept: hits at 5, 2 and 9 with room
  // for two give 2 and 5.
  const size_t count = std::min(hits_.size(), results.size());
  std::copy_n(hits_.begin(), count, results.begin());
  return static_cast<int>(count);
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask,
                                           QueryTriggers triggers) const {
  // A radius of 0 selects the ray test in CastNearest.
  return CastNearest(origin, 0.0f, direction, max_distance, mask, triggers);
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float max_distance,
                        LayerMask mask, QueryTriggers triggers) {
  return CastAll(origin, 0.0f, direction, results, max_distance, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float max_distance,
                                              LayerMask mask, QueryTriggers triggers) const {
  // Where asserts are compiled out, CastNearest answers a negative radius with no hit.
  assert(radius >= 0.0f);
  return CastNearest(origin, radius, direction, max_distance, mask, triggers);
}

int Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                           float max_distance, LayerMask mask, QueryTriggers triggers) {
  // Where asserts are compiled out, CastAll returns 0 for a negative radius and leaves results
  // untouched.
  assert(radius >= 0.0f);
  return CastAll(origin, radius, direction, results, max_distance, mask, triggers);
}

}  // namespace physics
