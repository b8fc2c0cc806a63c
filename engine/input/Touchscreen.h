#pragma once

#include "engine/input/Pointer.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

// The life of one finger on the screen. Began, Moved and Stationary while it is down (Stationary
// in an update that brought no movement); Ended or Canceled for the one update after it left.
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

// One finger as the touch screen saw it in the last update.
struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;
};

// A touch screen with up to ten fingers at once. Every finger has its slot "touch0".."touch9"
// (touchId, position, delta, startPosition, press, phase); "primaryTouch" mirrors the finger that
// went down while no other was, until it is lifted, and drives the pointer controls.
// BeginTouch / MoveTouch / EndTouch / CancelTouch queue finger events for the next update; a
// finger beyond the tenth is ignored, as are events for a finger that is not down.
class Touchscreen : public Pointer {
public:
    static constexpr int MaxTouches = 10;

    Touchscreen();

    static Touchscreen* current();

    void BeginTouch(int touchId, Vector2 position);
    void MoveTouch(int touchId, Vector2 position);
    void EndTouch(int touchId, Vector2 position);
    void CancelTouch(int touchId);

    // The fingers of the last update, those that ended in it included, in slot order.
    std::vector<Touch> touches() const;
    std::optional<Touch> primaryTouch() const;

protected:
    void OnBeginUpdate() override;

private:
    struct Slot {
        Touch touch;
        InputControl* touchId = nullptr;
        InputControl* position = nullptr;
        InputControl* delta = nullptr;
        InputControl* startPosition = nullptr;
        InputControl* press = nullptr;
        InputControl* phase = nullptr;
    };

    Slot MakeSlot(const std::string& prefix);
    Slot* FindActive(int touchId);
    void ApplyBegin(int touchId, Vector2 position);
    void ApplyMove(int touchId, Vector2 position);
    void ApplyLift(int touchId, std::optional<Vector2> position, TouchPhase phase);
    void WriteSlot(Slot& slot);
    void WritePrimary();

    std::array<Slot, MaxTouches> slots;
    Slot primary;
    int primaryIndex = -1;
};

} // namespace engine
