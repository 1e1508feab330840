#pragma once

// `duelpitch --boot`: the client boots headless from its built-in content
// through the real entry object, game initializer, loader and clients,
// against the clients' fake backend in process (the fixture player files;
// nothing leaves the process: every web request fails as offline), on fixed
// frames, and stops at the InitializeGame hook. It prints one line per step
// reached on standard error ("essentials loaded", "logged in as <player id>", the load's
// outcome, "stopped at InitializeGame"). The account, downloads and caches
// live in a fresh folder of its own, removed at the end.

namespace boot {

// 0 once stopped at the hook; 1 with a line saying why on a failure or when
// the frames run out.
int RunBoot();

}  // namespace boot
