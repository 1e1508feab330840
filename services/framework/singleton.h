#pragma once

// The base classes of the app's modules: each module is one engine object
// with one component, reached through a static accessor that takes the world
// (the module's statics live per world) and, for the auto-creating and
// auto-loading kinds, makes the object on first use.
//
// T is the module's own class; it names itself with
//   static constexpr const char* kFullTypeName = "Namespace.Class";
// which becomes its object's name (and, for the auto-loading kinds, the name
// of the template it is copied from).
//
//   Singleton<T>           lookup (stored, else searched in the loaded
//                          scenes), clear, reset, validity; destroying the
//                          object clears the stored instance.
//   AutoCreateSingleton<T> Create makes a new object with T attached;
//                          Instance creates on demand.
//   AutoLoadSingleton<T>   Create copies the world's template named T's full
//                          type name; Instance loads on demand.
//   Manager<T>, AutoCreateManager<T>, AutoLoadManager<T>: the same with the
//                          manager step in Awake: "Duplicated manager" when an
//                          instance is already stored (the existing one
//                          stays), else the object is kept across scene loads.
// A module that overrides Awake or OnDestroy calls the base's first.
//
// From the moment the app announces its end (World::Quit), no auto-created
// or auto-loaded module is made again and their Instance answers null.
// Frame-loop only.

#include <stdexcept>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace services {

template <typename T>
class Singleton : public engine::Component {
 public:
  // The stored live instance, else the first T found in the loaded scenes (stored then); null when
  // there is none.
  static T* Instance(engine::World& world) {
    auto& statics = Statics(world);
    if (T* live = statics.instance.Get()) return live;
    statics.instance = world.FindObjectOfType<T>();
    return statics.instance.Get();
  }
  static void SetInstance(engine::World& world, T* instance) { Statics(world).instance = instance; }
  // A live instance is stored (no search).
  static bool IsValid(engine::World& world) { return Statics(world).instance.Get() != nullptr; }
  static void Clear(engine::World& world) { Statics(world).instance = nullptr; }
  // Destroys the stored live instance's object at once.
  static void Reset(engine::World& world) {
    if (T* live = Statics(world).instance.Get()) world.DestroyImmediate(&live->GetGameObject());
  }

 protected:
  struct SingletonStatics {
    engine::Weak<T> instance;
    bool quitting = false;
  };
  static SingletonStatics& Statics(engine::World& world) { return world.PerWorld<SingletonStatics>(); }
  static bool Quitting(engine::World& world) { return Statics(world).quitting || world.GetApplication().IsQuitting(); }

  void OnDestroy() override {
    auto& statics = Statics(GetWorld());
    if (statics.instance.Get() == static_cast<T*>(this)) statics.instance = nullptr;
  }
  void OnApplicationQuit() override { Statics(GetWorld()).quitting = true; }
};

template <typename T>
class AutoCreateSingleton : public Singleton<T> {
 public:
  // Nothing when quitting or an instance exists (searched); else a new object named T's full type
  // name with T attached (its Awake runs now), stored as the instance.
  static void Create(engine::World& world) {
    if (Singleton<T>::Quitting(world) || Singleton<T>::Instance(world)) return;
    engine::GameObject* object = world.CreateGameObject(T::kFullTypeName);
    T* component = object->template AddComponent<T>();
    if (!object->IsBeingDestroyed()) Singleton<T>::SetInstance(world, component);
  }
  // The instance, created when there is none; null only while the app is quitting.
  static T* Instance(engine::World& world) {
    if (T* live = Singleton<T>::Instance(world)) return live;
    Create(world);
    return Singleton<T>::Instance(world);
  }
};

template <typename T>
class AutoLoadSingleton : public Singleton<T> {
 public:
  // Nothing when quitting or an instance exists; else the template named T's full type name is
  // copied into the scene and its T becomes the instance. A missing template, or one without a T
  // (its copy is removed again), leaves the instance empty.
  static void Create(engine::World& world) {
    if (Singleton<T>::Quitting(world) || Singleton<T>::Instance(world)) return;
    if (!world.HasTemplate(T::kFullTypeName)) return;
    engine::GameObject* copy = world.Instantiate(T::kFullTypeName);
    T* component = copy ? copy->template GetComponent<T>() : nullptr;
    if (!component) {
      world.DestroyImmediate(copy);
      return;
    }
    copy->SetName(T::kFullTypeName);
    Singleton<T>::SetInstance(world, component);
  }
  // A routine (host it on any component) that waits one frame, as an asynchronous load would, then
  // copies the template and stores its T. It checks neither the quitting flag nor an existing
  // instance. Throws std::runtime_error when there is no such template or it carries no T.
  static engine::Routine CreateAsync(engine::World& world) {
    co_await engine::NextFrame{};
    const std::string name = *T::kFullTypeName ? T::kFullTypeName : "empty";
    if (!world.HasTemplate(name)) throw std::runtime_error("No template object named " + name);
    engine::GameObject* copy = world.Instantiate(name);
    T* component = copy ? copy->template GetComponent<T>() : nullptr;
    if (!component) {
      world.DestroyImmediate(copy);
      throw std::runtime_error("Template " + name + " carries no " + T::kFullTypeName);
    }
    copy->SetName(name);
    Singleton<T>::SetInstance(world, component);
  }
  static T* Instance(engine::World& world) {
    if (T* live = Singleton<T>::Instance(world)) return live;
    Create(world);
    return Singleton<T>::Instance(world);
  }
};

namespace detail {
// The manager step of the three manager bases.
template <typename T>
void ManagerStep(engine::Component& self) {
  if (Singleton<T>::IsValid(self.GetWorld())) throw std::logic_error("Duplicated manager");
  self.GetWorld().DontDestroyOnLoad(&self.GetGameObject());
}
}  // namespace detail

template <typename T>
class Manager : public Singleton<T> {
 protected:
  void Awake() override { detail::ManagerStep<T>(*this); }
};

template <typename T>
class AutoCreateManager : public AutoCreateSingleton<T> {
 protected:
  void Awake() override { detail::ManagerStep<T>(*this); }
};

template <typename T>
class AutoLoadManager : public AutoLoadSingleton<T> {
 protected:
  void Awake() override { detail::ManagerStep<T>(*this); }
};

}  // namespace services
