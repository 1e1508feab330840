/*
 * Starts the attribution module once per world and ties it to a receiver object in the scene.
 * Initialize checks the three modules it depends on, stores the instance in per-world state, has
 * the receiver object made and only then starts the binding, which looks that object up by name.
 * Calls that come too early or a second time are logged and change nothing.
 */
#include "services/lumo_sk_ad_network.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "services/framework/gdpr_helper.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

namespace {

struct ModuleStatics {
  std::unique_ptr<LumoSKAdNetwork> instance;
};

// The object is held weakly because the world owns it: once it is destroyed, Get() gives null and
// the next Create makes a new one. The instance pointer does not own either; ModuleStatics does.
struct ReceiverStatics {
  engine::Weak<engine::GameObject> object;
  LumoSKAdNetwork* instance = nullptr;
};

}  // namespace

void LumoSKAdNetworkEditorBinding::Initialize(LumoSKAdNetwork& /*instance*/) {
  receiver_object_ = world_.Find(LumoSKAdNetworkCallbackReceiver::kLabel);
  world_.GetConsole().Log(std::string("[") + kLabel + "] Initialize");
}

void LumoSKAdNetwork::Initialize(engine::World& world) {
  engine::Console& console = world.GetConsole();
  // The checks stop at the first missing module, so one call logs one error, and they run before
  // the check for an existing instance.
  if (!GDPRHelper::Initialized(world)) {
    console.LogError("Please, initialize GDPR prior to initializing LumoSKAdNetwork.");
    return;
  }
  if (!telemetry::Analytics::Initialized(world)) {
    console.LogError("Please, initialize Analytics prior to initializing LumoSKAdNetwork.");
    return;
  }
  if (!RemoteConfig::Initialized(world)) {
    console.LogError("Please, initialize RemoteConfig prior to initializing LumoSKAdNetwork.");
    return;
  }
  ModuleStatics& statics = world.PerWorld<ModuleStatics>();
  if (statics.instance) {
    console.LogWarning("SKAdNetwork already initialized");
    return;
  }
  console.Log("Initializing SKAdNetwork SDK");
  statics.instance = std::make_unique<LumoSKAdNetwork>(std::make_unique<LumoSKAdNetworkEditorBinding>(world));
  // The instance must be stored first because the receiver keeps its address, and the receiver
  // must exist before the binding starts, or the binding's lookup by name finds nothing.
  LumoSKAdNetworkCallbackReceiver::Create(world, *statics.instance);
  statics.instance->Binding().Initialize(*statics.instance);
}

LumoSKAdNetwork* LumoSKAdNetwork::Instance(engine::World& world) {
  return world.PerWorld<ModuleStatics>().instance.get();
}

void LumoSKAdNetworkCallbackReceiver::Create(engine::World& world, LumoSKAdNetwork& instance) {
  ReceiverStatics& statics = world.PerWorld<ReceiverStatics>();
  // Set before the check for an existing object, so a reused receiver object is also paired with
  // the instance passed now.
  statics.instance = &instance;
  if (statics.object.Get()) {
    world.GetConsole().Log(std::string("[") + kLabel + "] Receiver object already exists");
    return;
  }
  engine::GameObject* object = world.CreateGameObject(kLabel);
  object->AddComponent<LumoSKAdNetworkCallbackReceiver>();
  world.DontDestroyOnLoad(object);
  statics.object = object;
}

SKAdNetworkData SKAdNetworkData::FromJson(const core::Json& object) {
  SKAdNetworkData data;
  data.noTrackingUsageMessage = core::GetWithDefault<std::string>(object, "noTrackingUsageMessage", "");
  return data;
}

}  // namespace services
