#pragma once

// `duelpitch --boot`: the client boots headless from its built-in content
// through the real entry object, game initializer, loader and clients,
// against the clients' fake backend in process (the fixture player files;
// every web request fails as offline), on fixed frames, and stops at the
// InitializeGame hook. It prints one line per step reached, on standard error
// ("essentials loaded", "logged in as <player id>", the load's outcome,
// "stopped at InitializeGame"). The screens are the client's: the basic
// screen factory over the built-in templates and the login's main scene
// wireframe; a start-up failure shows its popup on the window, and the boot
// ends with the popup's title and message. When DUELPITCH_COLLECTOR_URL names a collector
// address, the telemetry goes there (client_telemetry.h) and only that leaves
// the process: once stopped, the boot sends what is spooled (at most ten
// seconds) and prints a line of what was delivered. The account, downloads,
// caches and spools live in a fresh folder of its own, removed at the end.

namespace boot {

// 0 once stopped at the hook; 1 with a line saying why on a failure or when
// the frames run out.
int RunBoot();

}  // namespace boot
