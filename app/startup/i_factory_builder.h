#pragma once

// IFactoryBuilder is the maker of the client's match, bot, local
// client-server, practice, local-match, simulation and tutorial-step
// factories, built once by the entry object and asked for fresh factories
// by the game initializer and the screen factory. Its makers come with the
// match factories; until then it is only held and handed on.

namespace matches {

class IFactoryBuilder {
 public:
  virtual ~IFactoryBuilder() = default;
};

class NullFactoryBuilder final : public IFactoryBuilder {};

}  // namespace matches
