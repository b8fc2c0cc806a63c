#pragma once

#include "game/ui/garage/store/front/StoreInfoItemBase.h"

#include <string>

namespace engine {
class Image;
class LocalizedText;
} // namespace engine

namespace Zentavo::StoreSystem {

// What is left of a limited offer: the background tells in stock from sold out, the text carries
// the count through its parameter "0".
class StockUI final : public StoreInfoItemBase {
public:
    engine::WeakRef<engine::LocalizedText> stockText;
    engine::WeakRef<engine::Image> backgroundImage;
    std::string inStockSprite;
    std::string outOfStockSprite;

    void InitAlways(int count);
    void SetStockText(int count);
    void SetBackgroundImage(const std::string& sprite);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
