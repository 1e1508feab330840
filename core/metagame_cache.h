#pragma once

// The observable base of every player-state cache. A cache class derives from
// MetagameCache<T>, where T is its read-only interface and T extends
// IMetagameCacheDelegate<T>; observers receive the cache as a const T&.
// Observers are kept in registration order and called in that order; one
// observer may be registered more than once and then runs once per
// registration. An observer is identified by its CacheObserver pointer, which
// the registrant keeps to remove it later. Frame-loop only.

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace core {

template <typename T>
using CacheObserver = std::shared_ptr<const std::function<void(const T&)>>;

// Wraps `callback` as an observer to register (and later remove) by pointer.
template <typename T>
CacheObserver<T> MakeCacheObserver(std::function<void(const T&)> callback) {
  return std::make_shared<const std::function<void(const T&)>>(std::move(callback));
}

template <typename T>
class IMetagameCacheDelegate {
 public:
  virtual ~IMetagameCacheDelegate() = default;
  // AddCacheObserverCallback(observer, false).
  virtual void AddCacheObserverCallback(CacheObserver<T> observer) = 0;
  // Appends `observer`; unless `add_only`, calls it (and only it) at once
  // with the cache. REQUIRES: observer holds a callable.
  virtual void AddCacheObserverCallback(CacheObserver<T> observer, bool add_only) = 0;
  // Removes the last registration of `observer`; nothing when there is none.
  virtual void RemoveObserverCallback(const CacheObserver<T>& observer) = 0;
};

template <typename T>
class MetagameCache : public T {
 public:
  void AddCacheObserverCallback(CacheObserver<T> observer) override {
    AddCacheObserverCallback(std::move(observer), false);
  }

  void AddCacheObserverCallback(CacheObserver<T> observer, bool add_only) override {
    assert(observer != nullptr && *observer);
    observers_.push_back(observer);
    if (!add_only) (*observer)(Self());
  }

  void RemoveObserverCallback(const CacheObserver<T>& observer) override {
    for (auto it = observers_.rbegin(); it != observers_.rend(); ++it) {
      if (*it == observer) {
        observers_.erase(std::next(it).base());
        return;
      }
    }
  }

  // The cache reads its state from a JSON object.
  virtual void UpdateCache(const Json& data) = 0;

  // Test hook.
  size_t ObserverCount() const { return observers_.size(); }

 protected:
  MetagameCache() {
    static_assert(std::is_base_of_v<IMetagameCacheDelegate<T>, T>, "T must extend IMetagameCacheDelegate<T>");
  }

  // Calls every observer in order with the cache. An observer added by an
  // observer first runs at the next notification; one removed by an observer
  // is not called after its removal (a dismissed screen is never reached).
  void NotifyObservers() const {
    if (observers_.empty()) return;
    const std::vector<CacheObserver<T>> snapshot = observers_;
    for (const CacheObserver<T>& observer : snapshot) {
      if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) (*observer)(Self());
    }
  }

 private:
  const T& Self() const { return static_cast<const T&>(*this); }

  std::vector<CacheObserver<T>> observers_;
};

}  // namespace core
