#pragma once

// ModuleData is the base of every module's settings asset: a plain record
// read from a JSON resource named after the record's short type name. On a
// phone the platform's variant (name + "_Android" or "_iOS") is preferred
// when it exists; elsewhere only the plain name is read. ModuleSettings<T>
// keeps the loaded asset per world: a missing asset answers null and is
// tried again on the next read. Frame-loop only.
//
// A settings record T derives from ModuleData and provides
//   static constexpr const char* kTypeName = "ShortName";
//   static T FromJson(const core::Json& object);  // may throw core::JsonError
// A resource that is not a JSON object, or that FromJson refuses, counts as
// missing; the refusal is written to the world's console as a warning.

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/json/bounded_json.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/world.h"
#include "services/framework/module_resources.h"

namespace services {

class ModuleData {
 public:
  virtual ~ModuleData() = default;
  // The module's configuration record, or none.
  virtual std::any ConfigObject() const { return {}; }

  // The names tried for a settings asset on `platform`, in order.
  static std::vector<std::string> AssetNames(const std::string& name, engine::RuntimePlatform platform);

  // The asset of T, or null when none of its names gives a usable record.
  template <typename T>
  static std::shared_ptr<T> Load(engine::World& world) {
    for (const std::string& name : AssetNames(T::kTypeName, world.GetApplication().Platform())) {
      const std::optional<std::string> text = ModuleResources::Of(world).LoadText(world, name, ".json");
      if (!text) continue;
      const std::optional<core::Json> object = core::ParseBoundedJsonObject(*text);
      if (!object) {
        world.GetConsole().LogWarning("Settings asset " + name + " is not a JSON object");
        return nullptr;
      }
      try {
        return std::make_shared<T>(T::FromJson(*object));
      } catch (const core::JsonError& error) {
        world.GetConsole().LogWarning("Settings asset " + name + ": " + error.what());
        return nullptr;
      }
    }
    return nullptr;
  }
};

template <typename T>
class ModuleSettings {
 public:
  // The world's loaded asset of T; loads it when none is held yet.
  static const T* Data(engine::World& world) {
    auto& held = world.PerWorld<Held>().asset;
    if (!held) held = ModuleData::Load<T>(world);
    return held.get();
  }
  // The same asset, for a module that edits its own settings at run time.
  static T* MutableData(engine::World& world) {
    Data(world);
    return world.PerWorld<Held>().asset.get();
  }

 private:
  struct Held {
    std::shared_ptr<T> asset;
  };
};

}  // namespace services
