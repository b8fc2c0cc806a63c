#pragma once

namespace Zentavo::Managers {

// Fills the registry of polymorphic saved families (engine::reflect::PolymorphicRegistry): for each
// abstract base, which concrete type each discriminator "l" names. Start-up runs it before anything
// is loaded, so every family of the game is complete before the first text is read.
//
// The families belong to the subsystems that own their types; each owner lists the function that
// registers its family (ListFamily, from a static initialiser of its own source), and InitializeAll
// runs every listed function once.
class RegisterAbstractSubTypeConverters {
public:
    using Family = void (*)();

    // Registers every listed family once per process; later calls change nothing.
    static void InitializeAll();
    static bool IsInitialized();
    // Lists a family's registration; once the registry is filled, a family listed late registers at
    // once. Listing the same function twice registers it once. Always true, for static initialisers.
    static bool ListFamily(Family family);
};

} // namespace Zentavo::Managers
