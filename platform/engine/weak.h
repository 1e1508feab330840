#pragma once

// Weak<T> is a handle to an engine object (a GameObject or a Component) that
// knows when the object is gone: Get() answers the object while it exists
// and nullptr once it has been destroyed, so no holder ever dangles. An
// object asked to be destroyed stays reachable until the end of the frame in
// which it is really destroyed. Cheap to copy. Frame-loop only.

#include <memory>

namespace engine {

namespace detail {
// Shared between an object and its handles; cleared when the object dies.
struct Life {
  bool alive = true;
};
}  // namespace detail

template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}  // NOLINT: a null handle
  // A handle to `object` (null gives a null handle).
  Weak(T* object) : object_(object), life_(object ? object->LifeToken() : nullptr) {}  // NOLINT
  template <typename U>
  Weak(const Weak<U>& other) : Weak(other.Get()) {}  // NOLINT

  T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Equal when naming the same object, or both naming none.
  friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
  void Reset() {
    object_ = nullptr;
    life_.reset();
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const detail::Life> life_;
};

}  // namespace engine
