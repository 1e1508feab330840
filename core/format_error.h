#pragma once

// FormatError is what a reader of outside bytes throws when the input is
// malformed: a read past the end, a count or length larger than what
// remains, a negative count, a non-finite float. It is thrown before
// anything is allocated, only by readers and the message bodies that use
// them; the code that took the input from outside (a transport's dispatch)
// catches it, reports it and drops that input, so it never passes a decoder.

#include <stdexcept>

namespace core {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
