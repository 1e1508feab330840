#pragma once

// KeptBuffer keeps a container's storage between the calls of a function that
// may run again inside itself (a sink that sends an event): the outermost call
// works in the kept storage, a nested one in a container of its own, so
// neither sees the other's contents. Each lease starts empty and empties the
// kept container when it ends, releasing what it held but not its capacity.
// Frame-loop only.

#include <utility>

namespace telemetry {

template <typename Container>
class KeptBuffer {
 public:
  class Lease {
   public:
    explicit Lease(KeptBuffer& owner) : owner_(owner.taken_ ? nullptr : &owner) {
      if (owner_) owner_->taken_ = true;
    }
    ~Lease() {
      if (!owner_) return;
      owner_->kept_.clear();
      owner_->taken_ = false;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Container& operator*() { return owner_ ? owner_->kept_ : own_; }
    Container* operator->() { return &**this; }

   private:
    KeptBuffer* const owner_;
    Container own_;
  };

  Lease Take() { return Lease(*this); }

 private:
  Container kept_;
  bool taken_ = false;
};

}  // namespace telemetry
