/*
 * Tracks fingers in a fixed set of slots and copies their state into the device's controls. Queued
 * events change the Touch of a slot first, then WriteSlot and WritePrimary publish it, so the
 * Touch is the source and the controls follow. primaryIndex is the slot mirrored as the primary
 * touch, or -1 for none. OnBeginUpdate ages the phases and has to run before the events of the new
 * update; after them it would wipe a lifted finger in the same update that lifted it.
 */
#include "engine/input/Touchscreen.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Ended and Canceled count as up although their slot is still taken, so press reads 0 while
// touches() still lists the finger.
bool IsDown(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

} // namespace

Touchscreen::Touchscreen() : Pointer("Touchscreen", {"Pointer"}) {
    primary = MakeSlot("primaryTouch");
    for (int i = 0; i < MaxTouches; ++i) {
        slots[i] = MakeSlot("touch" + std::to_string(i));
    }
}

Touchscreen::Slot Touchscreen::MakeSlot(const std::string& prefix) {
    Slot slot;
    // The prefix is part of the control's name, as in "touch3/touchId".
    slot.touchId = &AddControl(prefix + "/touchId", InputControlType::Integer);
    slot.position = &AddControl(prefix + "/position", InputControlType::Vector2);
    slot.delta = &AddControl(prefix + "/delta", InputControlType::Vector2);
    slot.startPosition = &AddControl(prefix + "/startPosition", InputControlType::Vector2);
    slot.press = &AddControl(prefix + "/press", InputControlType::Button);
    slot.phase = &AddControl(prefix + "/phase", InputControlType::Integer);
    return slot;
}

Touchscreen* Touchscreen::current() {
    return dynamic_cast<Touchscreen*>(InputSystem::FindDevice("Touchscreen"));
}

void Touchscreen::BeginTouch(int touchId, Vector2 position) {
    QueueChange([this, touchId, position](InputDevice&) { ApplyBegin(touchId, position); });
}

void Touchscreen::MoveTouch(int touchId, Vector2 position) {
    QueueChange([this, touchId, position](InputDevice&) { ApplyMove(touchId, position); });
}

void Touchscreen::EndTouch(int touchId, Vector2 position) {
    QueueChange([this, touchId, position](InputDevice&) { ApplyLift(touchId, position, TouchPhase::Ended); });
}

void Touchscreen::CancelTouch(int touchId) {
    // Without a position the finger keeps the last position and delta it had.
    QueueChange([this, touchId](InputDevice&) { ApplyLift(touchId, std::nullopt, TouchPhase::Canceled); });
}

std::vector<Touch> Touchscreen::touches() const {
    std::vector<Touch> list;
    for (const Slot& slot : slots) {
        // None marks a free slot.
        if (slot.touch.phase != TouchPhase::None) {
            list.push_back(slot.touch);
        }
    }
    return list;
}

std::optional<Touch> Touchscreen::primaryTouch() const {
    if (primary.touch.phase == TouchPhase::None) {
        return std::nullopt;
    }
    return primary.touch;
}

void Touchscreen::OnBeginUpdate() {
    for (int i = 0; i < MaxTouches; ++i) {
        Slot& slot = slots[i];
        if (slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled) {
            // The lift has been visible for one update, so the slot becomes free again. No other
            // finger inherits the primary role here; primaryIndex stays -1 until ApplyBegin sets
            // it.
            slot.touch = Touch{};
            if (primaryIndex == i) {
                primaryIndex = -1;
            }
        } else if (slot.touch.phase == TouchPhase::Began || slot.touch.phase == TouchPhase::Moved) {
            // Began and Moved hold for one update only. A finger that gets no event in this one
            // then reads as Stationary with no delta.
            slot.touch.phase = TouchPhase::Stationary;
            slot.touch.delta = Vector2::zero();
        }
        WriteSlot(slot);
    }
    WritePrimary();
    Write(*deltaControl, Vector2::zero());
}

Touchscreen::Slot* Touchscreen::FindActive(int touchId) {
    for (Slot& slot : slots) {
        if (IsDown(slot.touch.phase) && slot.touch.touchId == touchId) {
            return &slot;
        }
    }
    return nullptr;
}

void Touchscreen::ApplyBegin(int touchId, Vector2 position) {
    // A repeated begin for a finger that is down is dropped, so an id has at most one active slot.
    if (FindActive(touchId) != nullptr) {
        return;
    }
    for (int i = 0; i < MaxTouches; ++i) {
        Slot& slot = slots[i];
        // A finger lifted in this update still occupies its slot, so that its end is not
        // overwritten before it can be read.
        if (slot.touch.phase != TouchPhase::None) {
            continue;
        }
        slot.touch = Touch{touchId, TouchPhase::Began, position, position, Vector2::zero()};
        WriteSlot(slot);
        if (primaryIndex < 0) {
            primaryIndex = i;
        }
        WritePrimary();
        return;
    }
}

void Touchscreen::ApplyMove(int touchId, Vector2 position) {
    Slot* slot = FindActive(touchId);
    if (slot == nullptr) {
        return;
    }
    const Vector2 moved = position - slot->touch.position;
    // Moves within one update add up: from (0, 0), moves to (2, 0) and (5, 0) leave a delta of (5,
    // 0).
    slot->touch.delta = slot->touch.delta + moved;
    slot->touch.position = position;
    slot->touch.phase = TouchPhase::Moved;
    WriteSlot(*slot);
    const bool isPrimary = primaryIndex >= 0 && slot == &slots[static_cast<std::size_t>(primaryIndex)];
    if (isPrimary) {
        Write(*deltaControl, deltaControl->ReadVector2() + moved);
    }
    WritePrimary();
}

void Touchscreen::ApplyLift(int touchId, std::optional<Vector2> position, TouchPhase phase) {
    Slot* slot = FindActive(touchId);
    if (slot == nullptr) {
        return;
    }
    if (position.has_value()) {
        // The final step counts as movement, so the delta is taken before the old position is
        // overwritten.
        slot->touch.delta = slot->touch.delta + (*position - slot->touch.position);
        slot->touch.position = *position;
    }
    slot->touch.phase = phase;
    WriteSlot(*slot);
    WritePrimary();
}

void Touchscreen::WriteSlot(Slot& slot) {
    Write(*slot.touchId, static_cast<float>(slot.touch.touchId));
    Write(*slot.position, slot.touch.position);
    Write(*slot.delta, slot.touch.delta);
    Write(*slot.startPosition, slot.touch.startPosition);
    Write(*slot.press, IsDown(slot.touch.phase) ? 1.0f : 0.0f);
    // Integer controls are written as floats, so the phase goes out as its enum number, 2 for
    // Moved.
    Write(*slot.phase, static_cast<float>(slot.touch.phase));
}

void Touchscreen::WritePrimary() {
    // With no primary finger, an empty Touch resets the mirrored controls.
    primary.touch = primaryIndex >= 0 ? slots[static_cast<std::size_t>(primaryIndex)].touch : Touch{};
    WriteSlot(primary);
    Write(*pressControl, IsDown(primary.touch.phase) ? 1.0f : 0.0f);
    // With no primary finger the pointer stays where it last was instead of jumping to the origin.
    if (primaryIndex >= 0) {
        Write(*positionControl, primary.touch.position);
    }
}

} // namespace engine
