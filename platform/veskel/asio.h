#pragma once

// Asio, as every file of the session library includes it. Asio chooses
// between aligned_alloc and an aligned operator new by whether a standard
// library header came before its own configuration, so a file built against
// a precompiled header and one built without it would allocate and free one
// object two ways (the sanitizers report it): one way, everywhere.

#ifndef ASIO_DISABLE_STD_ALIGNED_ALLOC
#define ASIO_DISABLE_STD_ALIGNED_ALLOC
#endif

#include <asio.hpp>
#include <asio/ssl.hpp>
