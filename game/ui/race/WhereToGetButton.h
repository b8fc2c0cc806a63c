#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::Common {
class ICardResource;
}

namespace Zentavo::UI {

// One place that gives cards of a car, as a button: a press leads there and closes the popup.
class WhereToGetButton : public ElementBase {
public:
    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::Button> button;

    void Init(Common::ICardResource* source);
    void OnEnableInit() override;
    void OnDisableInit() override;

    Common::ICardResource* CardResource() const { return _cardResource; }

protected:
    virtual void OnClick() = 0;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Clicked();
    // The popup's back action: the popup closes.
    void OnClickForBack();

    Common::ICardResource* _cardResource = nullptr;
};

} // namespace Zentavo::UI
