#pragma once

// Parsed<T> is what a decoder of a whole outside input (a file, a download, an answer, an environment) gives: the
// value it read, or the reason there is none. Readers inside a decoder may throw; the decoder catches at its edge and
// answers Failure with the reason, so nothing thrown by a reader passes it. It depends on nothing, so that every layer,
// the platform's included, answers the same way.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace core {

template <typename T>
class Parsed {
 public:
  // The value read; implicit, so that a decoder ends with `return value;`.
  Parsed(T value) : value_(std::move(value)) {}
  // Nothing read, and why.
  static Parsed Failure(std::string error) { return Parsed(std::move(error), FailureTag{}); }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // REQUIRES: Ok().
  T& operator*() & {
    assert(Ok());
    return *value_;
  }
  const T& operator*() const& {
    assert(Ok());
    return *value_;
  }
  T&& operator*() && {
    assert(Ok());
    return std::move(*value_);
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

  // Why nothing was read; empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  struct FailureTag {};
  Parsed(std::string error, FailureTag) : error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

}  // namespace core
