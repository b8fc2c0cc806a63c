#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/random/RandomGenerator.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/cards/PackContent_Base.h"

#include <memory>
#include <vector>

namespace Zentavo::StoreSystem {

// A card pack: an ordered list of slots, each giving one card when the pack is opened. Opening
// draws afresh every time; nothing remembers earlier draws.
class CardPack : public engine::DataAsset {
public:
    using ContentList = std::vector<std::shared_ptr<PackContent_Base>>;

    // One card per slot, in slot order. Cards of guaranteed slots are the stored objects themselves.
    CardList OpenPack() const;
    CardList OpenPack(engine::RandomGenerator& generator) const;

    const ContentList& PackContents() const { return packContents; }
    ContentList& PackContents() { return packContents; }

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<CardPack>& d);

private:
    ContentList packContents;
};

} // namespace Zentavo::StoreSystem
