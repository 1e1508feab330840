#pragma once

// TypeName gives the name of a C++ type as written in code ("std::invalid_argument"), for log lines that name the
// type of an exception; the compiler's own name when it cannot be read.

#include <string>
#include <typeinfo>

namespace core {

std::string TypeName(const std::type_info& type);

}  // namespace core
