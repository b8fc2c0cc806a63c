#pragma once

namespace Zentavo::Managers {

// Fills the registry of polymorphic saved families (engine::reflect::PolymorphicRegistry): for each
// abstract base, which concrete type each discriminator "l" names. Start-up runs it before anything
// is loaded; every family of the game is registered here, so the table is complete once it has run.
class RegisterAbstractSubTypeConverters {
public:
    // Registers every family once per process; later calls change nothing.
    static void InitializeAll();
    static bool IsInitialized();
};

} // namespace Zentavo::Managers
