#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::Managers {

namespace {

bool initialized = false;

} // namespace

void RegisterAbstractSubTypeConverters::InitializeAll() {
    if (initialized) {
        return;
    }
    initialized = true;
    // The families of rewards, cards, pack contents, card pools, virtual cards and challenge data
    // register here with engine::reflect::PolymorphicRegistry::Register<Base, Derived>(kind) as their
    // types join the game.
}

bool RegisterAbstractSubTypeConverters::IsInitialized() {
    return initialized;
}

} // namespace Zentavo::Managers
