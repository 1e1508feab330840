/*
 * Plays a burst of icons that spread out from an origin, fly to a destination and pay out an
 * amount in parts as they arrive. Setup has to come before Run, which reads the amount and both
 * points and builds one sequence for the whole burst. Each icon's own sequence ends in
 * FinishSprite, which adds stepSize_ to accumulator_, reports the whole units gained and destroys
 * the icon.
 */
#include "ui/framework/widgets/currency_animation_behaviour.h"

#include <algorithm>
#include <cmath>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/easing.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/framework/widgets/currency_3d.h"

namespace framework::widgets {

void CurrencyAnimationBehaviour::Setup(int32_t amount, engine::Vector2 origin, engine::Vector2 destination,
                                       IncrementCallback callback) {
  amount_ = amount;
  callback_ = std::move(callback);
  const float z = GetTransform().LocalPosition().z;
  origin_ = {origin.x, origin.y, z};
  destination_ = {destination.x, destination.y, z};
}

void CurrencyAnimationBehaviour::SetDepth(float depth) {
  if (engine::Camera* cam = camera.Get()) cam->SetDepth(depth);
}

void CurrencyAnimationBehaviour::Cleanup() {
  if (fullSequence_.IsActive()) fullSequence_.Kill(false);
}

float CurrencyAnimationBehaviour::GetAnimationTimeLeft() const {
  if (!fullSequence_.IsValid()) return 0.0f;
  return fullSequence_.Duration(true) - fullSequence_.Elapsed(true);
}

void CurrencyAnimationBehaviour::Run(const std::string& prefab) {
  engine::World& world = GetWorld();
  const int32_t count = std::max(0, std::min(amount_, kMaxAmount));
  fullSequence_ = ui::Sequence::Create(world);
  fullSequence_.SetLink(GetGameObject());
  const bool known = count > 0 && world.HasTemplate(prefab);
  if (count > 0 && !known) core::Logger::LogError("Currency icon template {template} is missing", prefab);
  if (!known) {
    // Nothing to fly: complete at the next frame, as an arrival would, so the
    // screen's completion action still removes this burst.
    fullSequence_.InsertCallback(0.0f, [this] {
      if (completionCallback_) completionCallback_();
    });
    return;
  }
  // At least 1, since count never exceeds a positive amount_; above 1 when kMaxAmount caps the
  // number of icons.
  stepSize_ = static_cast<float>(amount_) / static_cast<float>(count);

  engine::Random& random = engine::Random::Of(world);
  const Distribution angles(0.0f, kTwoPi);
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* object = world.Instantiate(prefab);
    Currency3D* icon = object ? object->GetComponent<Currency3D>() : nullptr;
    if (!icon) {
      if (object) world.Destroy(object);
      continue;
    }
    // Hidden until its start time, when the callback inserted below shows it.
    icon->Hide();
    object->GetTransform().SetPosition(origin_);
    object->GetTransform().SetParent(&GetTransform(), true);

    const float angle = angles.Next(random);
    const float radius = spawnDistribution_.Next(random);
    const engine::Vector3 spawn = origin_ + engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * radius;
    ui::Sequence icon_sequence = BuildIconSequence(*icon, spawn);
    // Starts are spread over one second after the delay: with 10 icons they are 0.1 apart.
    const float at = animationDelay_ + static_cast<float>(i) / static_cast<float>(count);
    fullSequence_.InsertCallback(at, [icon] { icon->Show(); });
    fullSequence_.Insert(at, icon_sequence);
  }
}

ui::Sequence CurrencyAnimationBehaviour::BuildIconSequence(Currency3D& icon, engine::Vector3 spawn) {
  engine::World& world = GetWorld();
  engine::Transform& transform = icon.GetGameObject().GetTransform();
  ui::Sequence destination = ui::Sequence::Create(world);
  destination.Append(ui::TweenPosition(transform, destination_, kSecondAnimationTime).SetEase(ui::Ease::kInOutQuad));
  destination.AppendCallback([this, &icon] { FinishSprite(icon); });

  ui::Sequence sequence = ui::Sequence::Create(world);
  sequence.Append(ui::TweenPosition(transform, spawn, kFirstAnimationTime).SetEase(ui::Ease::kOutQuad));
  sequence.Append(destination);
  // Added last because Duration() must already include both moves; the scaling then lasts as long
  // as the whole flight.
  sequence.Insert(0.0f, ui::TweenScale(transform, engine::Vector3::One(), sequence.Duration()));
  return sequence;
}

void CurrencyAnimationBehaviour::FinishSprite(Currency3D& icon) {
  const float old = accumulator_;
  accumulator_ = old + stepSize_;
  // Fractions carry over to later icons. With a step of 2.5 the sums 2.5, 5, 7.5 and 10 report 2,
  // 3, 2 and 3, which add up to 10.
  const auto increment = static_cast<int32_t>(std::trunc(accumulator_ - std::trunc(old)));
  engine::GameObject& object = icon.GetGameObject();
  const engine::Vector3 position = object.GetTransform().Position();
  if (increment > 0 && callback_) callback_(increment, {position.x, position.y});
  GetWorld().Destroy(&object);
  // The float sum may end slightly off amount_, so coming within 1 of it counts as done. With
  // steps of at least 1, the icon before the last still leaves a full step open. The last
  // increment is reported before completion is signalled.
  if (std::fabs(static_cast<float>(amount_) - accumulator_) < 1.0f && completionCallback_) completionCallback_();
}

}  // namespace framework::widgets
