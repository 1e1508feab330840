#pragma once

// QuitUtil leaves the app the way a phone's back key does: it sends the app
// to the background, where it keeps running; it never ends the process. The
// hub's back-key confirmation uses it. Frame-loop only.

namespace engine {
class World;
}

namespace services {

class QuitUtil {
 public:
  static void Quit(engine::World& world);
};

}  // namespace services
