#pragma once

// LumoSKAdNetwork is the maker's ad-network attribution module. Initialize
// makes the world's one instance once the consent, analytics and
// remote-config modules are initialised (each missing one is logged as an
// error and nothing is made), with its callback receiver object (kept across
// scene loads) and its binding. The only binding here is the editor binding,
// which performs no platform call: a binding that registers the app with the
// platform's attribution service takes its place where one exists.
// SKAdNetworkData is the module's settings asset. Per world; frame-loop only.

#include <memory>
#include <string>

#include "core/json/json_object_extensions.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "services/framework/module_data.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class LumoSKAdNetwork;

class ILumoSKAdNetworkBinding {
 public:
  virtual ~ILumoSKAdNetworkBinding() = default;
  virtual void Initialize(LumoSKAdNetwork& instance) = 0;
};

// Finds the receiver object by name and logs "[LumoSKAdNetworkEditorBinding] Initialize".
class LumoSKAdNetworkEditorBinding final : public ILumoSKAdNetworkBinding {
 public:
  static constexpr const char* kLabel = "LumoSKAdNetworkEditorBinding";
  explicit LumoSKAdNetworkEditorBinding(engine::World& world) : world_(world) {}
  void Initialize(LumoSKAdNetwork& instance) override;
  engine::GameObject* ReceiverObject() const { return receiver_object_.Get(); }

 private:
  engine::World& world_;
  engine::Weak<engine::GameObject> receiver_object_;
};

class LumoSKAdNetwork {
 public:
  static void Initialize(engine::World& world);
  // The world's instance, null until Initialize made it.
  static LumoSKAdNetwork* Instance(engine::World& world);

  explicit LumoSKAdNetwork(std::unique_ptr<ILumoSKAdNetworkBinding> binding) : binding_(std::move(binding)) {}
  ILumoSKAdNetworkBinding& Binding() const { return *binding_; }

 private:
  const std::unique_ptr<ILumoSKAdNetworkBinding> binding_;
};

class LumoSKAdNetworkCallbackReceiver final : public engine::Component {
 public:
  static constexpr const char* kLabel = "LumoSKAdNetworkCallbackReceiver";
  // The receiver object for `instance`: reused (and logged) when it exists, otherwise made and
  // kept across scene loads.
  static void Create(engine::World& world, LumoSKAdNetwork& instance);
};

struct SKAdNetworkData : ModuleData {
  static constexpr const char* kTypeName = "SKAdNetworkData";
  // The text that explains tracking to the player.
  std::string noTrackingUsageMessage;
  static SKAdNetworkData FromJson(const core::Json& object);
  // The world's asset, loaded on first use; null when there is none.
  static const SKAdNetworkData* Data(engine::World& world) { return ModuleSettings<SKAdNetworkData>::Data(world); }
};

}  // namespace services
