#pragma once

// What the game analytics service keeps of the services that are not built
// yet: types that the service only passes on by reference or holds without
// reading, declared and not defined. When these services land, their own
// types replace the declarations.

namespace telemetry {

// Records passed through the interface only.
class ItemAttributeFactory;

}  // namespace telemetry
