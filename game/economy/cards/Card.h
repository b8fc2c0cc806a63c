#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EconomyEnums.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Cards: the unit in which the game hands things out (cards of a car, a performance part, a
// customization item of one car, an amount of a wallet currency, or a virtual card that stands for a
// card of whichever car is active when it is drawn).
//
// Rules of use:
//   - cards are plain objects of designers' data (pools, packs, rewards), held by std::shared_ptr;
//     a drawn card that comes from designers' data is that same object, not a copy;
//   - OnCardEarned applies the card to the player's progress (and asks the owning database to be
//     saved); it may be called any number of times, each call gives again;
//   - Name, ModelName, CardTypeName are what the reward screens show;
//   - documents name the concrete kind under "l" (CardType); a virtual card has no such number and
//     is only read where the declared type is the virtual card itself.
// Main thread only.

namespace Zentavo::StoreSystem {

// The abstract card; see the banner above.
class Card {
public:
    Card() = default;
    Card(int count, float probabilityFactor) : count(count), probabilityFactor(probabilityFactor) {}
    virtual ~Card() = default;

    void SetValues(int newCount, float newProbabilityFactor) {
        count = newCount;
        probabilityFactor = newProbabilityFactor;
    }

    virtual StoreSystem::CardType CardType() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string ModelName() const = 0;
    // The translation of the card type's name ("CAR", "PERFORMANCE_PART" ...).
    virtual std::string CardTypeName() const;
    // How many of the thing the card gives.
    virtual int Count() const { return count; }
    // The thing the card stands for; an empty std::any when it has none.
    virtual std::any CardObjectRaw() const = 0;
    // Replaces the thing; a value of the wrong type throws std::bad_any_cast and changes nothing.
    virtual void SetCardObjectRaw(const std::any& value) = 0;
    // Gives the card to the player.
    virtual void OnCardEarned() = 0;
    // The card stands for something: designers' data that names a missing car or part is not.
    virtual bool IsComplete() const { return true; }

    // The card's weight in a weighted draw.
    float ProbabilityFactor() const { return probabilityFactor; }

    static void Describe(engine::reflect::Describer<Card>& d);

protected:
    Card(const Card&) = default;
    Card& operator=(const Card&) = default;

    int count = 1;
    float probabilityFactor = 1.0f;
};

using CardList = std::vector<std::shared_ptr<Card>>;

// A card that stands for one thing of type T (a car, a part, an item, an amount).
template <class T> class CardOf : public Card {
public:
    CardOf() = default;
    CardOf(int count, float probabilityFactor, T object)
        : Card(count, probabilityFactor), cardObject(std::move(object)) {}

    virtual T CardObject() const { return cardObject; }
    void SetCardObject(T object) { cardObject = std::move(object); }

    std::any CardObjectRaw() const override { return std::any(CardObject()); }
    bool IsComplete() const override {
        if constexpr (std::is_pointer_v<T> || requires(const T& object) { object == nullptr; }) {
            return cardObject != nullptr;
        } else {
            return true;
        }
    }
    void SetCardObjectRaw(const std::any& value) override { cardObject = std::any_cast<T>(value); }

    template <class Self> static void DescribeCardOf(engine::reflect::Describer<Self>& d) {
        d.template Base<Card>();
        d.Field("cardObject", "co", &CardOf::cardObject);
    }

protected:
    T cardObject{};
};

} // namespace Zentavo::StoreSystem
