#pragma once

// IEndMatchCamera is the arena's end-of-match camera rig as the end screens hold it: its stinger action runs when
// the end-of-match stinger is due, and Destroy removes the rig. The match-flow screens implement it. Frame-loop
// only.

#include <functional>

namespace match_flow {

class IEndMatchCamera {
 public:
  virtual ~IEndMatchCamera() = default;
  virtual void SetStingerAction(std::function<void()> action) = 0;
  virtual void Destroy() = 0;
};

}  // namespace match_flow
