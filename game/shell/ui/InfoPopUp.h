#pragma once

#include "engine/core/Routine.h"
#include "game/shell/ui/InfoPopUpData.h"
#include "game/shell/ui/PopUpBase.h"

#include <functional>

namespace Zentavo::UI {

// The information popup: one message shown as it is (not translated) and an action run once the
// popup has closed and gone, two frames after its destruction, on the shared routine runner so
// it outlives the popup. The template's first button closes it.
class InfoPopUp final : public PopUpBaseWithData<InfoPopUpData> {
public:
    void OnEnableInit() override;
    void OnDestroyInit() override;

private:
    static engine::Routine RunAfterTwoFrames(std::function<void()> action);
    void Close();
};

} // namespace Zentavo::UI
