#pragma once

// Utils holds the lockstep kit's assertion routine: a failed check is written
// to the standard error stream as "ASSERTION FAILED" and the program goes on.

namespace lockstep {

class Utils {
 public:
  static void Assert(bool condition);
};

}  // namespace lockstep
