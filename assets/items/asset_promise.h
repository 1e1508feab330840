#pragma once

// AssetPromise<T> stands for an asset that may still be loading: it receives
// the asset once (Complete), can produce a stand-by asset meanwhile
// (Default) and relays download progress. T is a nullable engine handle:
// std::optional<Sprite>, a shared pointer (material, record) or a Weak handle
// (scene object); IsPresent tells set and not destroyed. Completion observers
// run at most once each, in the order they were added, inside Complete or
// OnComplete; a canceled promise keeps them and calls none. Promise is the
// untyped view a composite watches. Promises are shared (std::shared_ptr):
// the bundle library may hold one past its screen, and once disposed late
// completions and reports reach nobody. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "assets/bundles/download_progress.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace assets {

template <typename T>
bool IsPresent(const std::optional<T>& asset) {
  return asset.has_value();
}
template <typename T>
bool IsPresent(const std::shared_ptr<T>& asset) {
  return asset != nullptr;
}
template <typename T>
bool IsPresent(const engine::Weak<T>& asset) {
  return static_cast<bool>(asset);
}

// Observers in the order added, each called at most once; removal and Clear
// take effect even inside a raise.
template <typename... Args>
class ObserverList {
 public:
  using Action = std::function<void(Args...)>;

  uint64_t Add(Action action) {
    const uint64_t id = next_id_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(action), true}));
    return id;
  }
  void Remove(uint64_t id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->alive = false;
      return true;
    });
  }
  void Clear() {
    for (const auto& entry : entries_) entry->alive = false;
    entries_.clear();
    ++generation_;
  }
  bool Empty() const { return entries_.empty(); }
  // Calls every observer and keeps them.
  void Raise(Args... args) {
    const auto snapshot = entries_;
    const uint64_t generation = generation_;
    for (const auto& entry : snapshot) {
      if (generation != generation_) return;
      if (entry->alive) entry->action(args...);
    }
  }
  // Calls every observer once and removes them all; observers added by one of
  // them are not part of this round.
  void RaiseOnce(Args... args) {
    const auto batch = std::exchange(entries_, {});
    const uint64_t generation = generation_;
    for (const auto& entry : batch) {
      if (generation != generation_) return;
      if (!entry->alive) continue;
      entry->alive = false;
      entry->action(args...);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    Action action;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t next_id_ = 1;
  uint64_t generation_ = 0;
};

class Promise {
 public:
  virtual ~Promise() = default;
  // Runs `action` when the promise completes; returns its observer id.
  virtual uint64_t OnComplete(std::function<void()> action) = 0;
  virtual void Dispose() = 0;
};

using PromisePtr = std::shared_ptr<Promise>;

template <typename T>
class AssetPromise : public IDownloadProgressListener,
                     public Promise,
                     public std::enable_shared_from_this<AssetPromise<T>> {
 public:
  using Completion = std::function<void(const T&)>;
  using ProgressAction = std::function<void(const IDownloadProgress&)>;

  AssetPromise() = default;
  explicit AssetPromise(T value) : _value(std::move(value)) {}
  ~AssetPromise() override { ClearAll(); }
  AssetPromise(const AssetPromise&) = delete;
  AssetPromise& operator=(const AssetPromise&) = delete;

  // A present asset gives a new completed promise; an absent one gives null.
  static std::shared_ptr<AssetPromise> From(T value) {
    if (!IsPresent(value)) return nullptr;
    return std::make_shared<AssetPromise>(std::move(value));
  }

  T AssetOrDefault() {
    if (IsPresent(_value)) return _value;
    return Default();
  }
  // REQUIRES: a default function was set (otherwise an empty T).
  T Default() {
    if (!IsPresent(_default) && _defaultFunction) _default = _defaultFunction();
    return _default;
  }
  bool HasCompleted() const { return IsPresent(_value); }
  void SetDefault(std::function<T()> function) { _defaultFunction = std::move(function); }

  void Complete(T value) {
    _value = std::move(value);
    CallCompletedCallback();
  }
  // Returns the observer id for UnregisterOnComplete. On a completed promise
  // the action runs at once and nothing stays registered.
  uint64_t OnComplete(Completion action) {
    const uint64_t id = Completed.Add(std::move(action));
    if (IsPresent(_value)) CallCompletedCallback();
    return id;
  }
  uint64_t OnComplete(std::function<void()> action) override {
    return OnComplete(Completion([action = std::move(action)](const T&) {
      if (action) action();
    }));
  }
  void UnregisterOnComplete(uint64_t id) { Completed.Remove(id); }
  uint64_t OnDownloadProgress(ProgressAction action) { return DownloadProgress.Add(std::move(action)); }
  void UnregisterOnDownloadProgress(uint64_t id) { DownloadProgress.Remove(id); }

  void CancelResult() { _canceled = true; }
  bool IsCanceled() const { return _canceled; }
  void Dispose() override { ClearAll(); }

  void OnDownloadProgressChanged(const IDownloadProgress& progress) override {
    if (!DownloadProgress.Empty()) DownloadProgress.Raise(progress);
  }
  void OnDownloadCompleted() override {}
  void OnDownloadNotFound() override {}

 private:
  void CallCompletedCallback() {
    if (_canceled) return;
    // An observer may drop the last owner of this promise.
    const auto keep = this->weak_from_this().lock();
    const T value = _value;
    Completed.RaiseOnce(value);
  }
  void ClearAll() {
    _canceled = false;
    _default = T{};
    _defaultFunction = nullptr;
    _value = T{};
    Completed.Clear();
    DownloadProgress.Clear();
  }

  bool _canceled = false;
  T _default{};
  std::function<T()> _defaultFunction;
  T _value{};
  ObserverList<const T&> Completed;
  ObserverList<const IDownloadProgress&> DownloadProgress;
};

template <typename T>
using AssetPromisePtr = std::shared_ptr<AssetPromise<T>>;

// Detaches the observer an extension method registered; calling it after
// the promise is gone does nothing.
using UnregisterAssetPromise = std::function<void()>;

template <typename T>
class ICustomizable {
 public:
  virtual ~ICustomizable() = default;
  virtual void SetCustomization(const T& customization) = 0;
};

struct AssetPromiseExtensionMethods {
  // REQUIRES: the promise carries a default function unless it has completed.
  template <typename T>
  static UnregisterAssetPromise ApplyToCallback(const AssetPromisePtr<T>& promise,
                                                std::function<void(const T&)> setup) {
    if (!promise->HasCompleted()) setup(promise->AssetOrDefault());
    const uint64_t id = promise->OnComplete(setup);
    return BuildUnregisterCallback(promise, id);
  }

  // `target` may be null; it must outlive the registration (call the handle first).
  template <typename T>
  static UnregisterAssetPromise ApplyToCustomizable(const AssetPromisePtr<T>& promise, ICustomizable<T>* target) {
    return ApplyToCallback<T>(promise, [target](const T& asset) {
      if (target) target->SetCustomization(asset);
    });
  }

  // Each newly applied object replaces the one before, which is destroyed
  // after `setup` has received the new one (when it still exists).
  static UnregisterAssetPromise ApplyAndDestroyOldOnUpdate(
      const AssetPromisePtr<engine::Weak<engine::GameObject>>& promise,
      std::function<void(const engine::Weak<engine::GameObject>&)> setup);

  template <typename T>
  static UnregisterAssetPromise BuildUnregisterCallback(const AssetPromisePtr<T>& promise, uint64_t observer_id) {
    std::weak_ptr<AssetPromise<T>> weak = promise;
    return [weak, observer_id] {
      if (auto held = weak.lock()) held->UnregisterOnComplete(observer_id);
    };
  }
};

}  // namespace assets
