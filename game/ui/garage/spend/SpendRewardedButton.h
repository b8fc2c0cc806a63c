#pragma once

#include "game/ui/garage/spend/SpendCurrencyButton.h"

#include <functional>

namespace Zentavo::UI {

// A button paid by one watched rewarded video. It greys while no video is ready; once a video has paid
// it stays non-interactable for the rest of this showing, so one showing pays out at most once.
class SpendRewardedButton : public SpendCurrencyButton {
public:
    std::function<void()> onSuccess;

    void Init(std::function<void()> onSuccessCallback);

    void OnEnableInit() override;

    bool PaidThisShowing() const { return paidThisShowing; }

protected:
    void OnSpendSuccess() override;
    StoreSystem::CurrencyList GetCurrencies() override;
    void OnCurrencyAvailableChangedAction(bool available) override;

private:
    bool paidThisShowing = false;
};

} // namespace Zentavo::UI
