#include "assets/debug/i_debug_menu.h"
