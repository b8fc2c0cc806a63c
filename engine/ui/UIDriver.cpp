/*
 * Works UI controls by object path and reports each attempt as a Result, without pointer positions
 * or hit-testing. Each action resolves the path anew through Find, takes the control from that
 * very object rather than from a parent or child, and leaves it to the control whether it may be
 * pressed. Nothing is remembered between calls.
 */
#include "engine/ui/UIDriver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

GameObject* UIDriver::Find(std::string_view path) {
    return GameObject::Find(path);
}

UIDriver::Result UIDriver::Click(std::string_view path) {
    const GameObject* object = Find(path);
    if (object == nullptr) {
        return Result::NotFound;
    }
    // A Button wins when the object has both controls: if it refuses the press, the Toggle is not
    // tried.
    if (auto* button = object->GetComponent<Button>()) {
        return button->Press() ? Result::Pressed : Result::NotPressable;
    }
    if (auto* toggle = object->GetComponent<Toggle>()) {
        return toggle->Press() ? Result::Pressed : Result::NotPressable;
    }
    return Result::NoControl;
}

UIDriver::Result UIDriver::SetToggle(std::string_view path, bool isOn) {
    const GameObject* object = Find(path);
    if (object == nullptr) {
        return Result::NotFound;
    }
    auto* toggle = object->GetComponent<Toggle>();
    if (toggle == nullptr) {
        return Result::NoControl;
    }
    // SetIsOn bypasses Press, so the check is made here; a toggle that already has the wanted
    // value still reports Pressed.
    if (!toggle->CanBePressed()) {
        return Result::NotPressable;
    }
    toggle->SetIsOn(isOn);
    return Result::Pressed;
}

UIDriver::Result UIDriver::DragSlider(std::string_view path, float fraction) {
    const GameObject* object = Find(path);
    if (object == nullptr) {
        return Result::NotFound;
    }
    auto* slider = object->GetComponent<Slider>();
    if (slider == nullptr) {
        return Result::NoControl;
    }
    return slider->DragTo(fraction) ? Result::Pressed : Result::NotPressable;
}

std::string UIDriver::ReadText(std::string_view path) {
    const GameObject* object = Find(path);
    // A missing object and a missing Text both give an empty string, just as an empty label does.
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->PlainText() : std::string{};
}

bool UIDriver::IsShown(std::string_view path) {
    const GameObject* object = Find(path);
    if (object == nullptr) {
        return false;
    }
    if (const Graphic* graphic = object->GetComponent<Graphic>()) {
        return graphic->IsDrawn();
    }
    return Canvas::IsUnderLiveCanvas(*object->transform());
}

const char* UIDriver::Describe(Result result) {
    switch (result) {
    case Result::Pressed:
        return "pressed";
    case Result::NotFound:
        return "not found";
    case Result::NoControl:
        return "no control";
    case Result::NotPressable:
        return "not pressable";
    }
    return "unknown";
}

} // namespace engine
