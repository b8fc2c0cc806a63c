#pragma once

#include "engine/core/WeakRef.h"
#include "engine/tween/SequenceHandle.h"
#include "game/shell/ui/ElementBase.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Zentavo::UI {

// The quality of each gear shift of a drag race, flashed in the middle of the screen: the text
// pops up, holds for a second and shrinks away, while the quality's image fades out. A new shift
// completes the flash that is still running before its own starts.
class DragShiftUI final : public ElementBase {
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float ImageFadeSeconds = 0.3f;

    engine::WeakRef<engine::Text> shiftQualityText;
    engine::WeakRef<engine::Image> perfectImage;
    engine::WeakRef<engine::Image> goodImage;
    engine::WeakRef<engine::Image> badImage;
    std::string perfectString;
    std::string goodString;
    std::string badString;

    DragShiftUI() = default;
    DragShiftUI(const DragShiftUI& other);

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void EventManager_OnDragShiftQuality(int quality);

private:
    void AnimateText(const std::string& text);
    void AnimateImage(const engine::WeakRef<engine::Image>& image);

    engine::SequenceHandle sequence;
};

} // namespace Zentavo::UI
