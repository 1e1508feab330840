#pragma once

// TerminationSignal turns the process's SIGTERM, the way a container
// scheduler asks a process to stop, into a call of an action on a thread of
// its own. While it lives, SIGTERM no longer ends the process; each signal
// runs the action once (signals that arrive while it runs may be merged).
// Destroying it restores the earlier SIGTERM disposition and joins its
// thread; the action never runs after that. At most one may exist at a time.

#include <csignal>
#include <functional>
#include <thread>

namespace dravel {

class TerminationSignal {
 public:
  // Throws std::logic_error when another one exists, std::runtime_error when no pipe can be made.
  explicit TerminationSignal(std::function<void()> action);
  ~TerminationSignal();
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  // Fixed after construction.
  int read_fd_ = -1;
  int write_fd_ = -1;
  struct sigaction previous_ {};
  std::thread thread_;
};

}  // namespace dravel
