#pragma once

#include "game/shell/autoplay/AutoplayVisit.h"

#include <string>

namespace Zentavo::Autoplay {

// The scripted player's stop in the garage between two races: it opens the upgrade screen from the
// main menu as a player would, buys the stage the screen opens on when the wallet holds its price,
// fits an owned part into the first free slot of that type that can take one, and goes back to the
// main menu. Each stage bought and each part fitted prints one line.
class GarageVisit final : public AutoplayVisit {
public:
    // How long the visit waits for a screen to show before it moves on.
    static constexpr int WaitFrames = 120;
    // Frames the upgrade screen is given to settle on its type.
    static constexpr int SettleFrames = 5;

    void Begin() override;
    bool Step(std::ostream& output) override;

    static void Register();
    // "autoplay: upgrade <carId> <type> stage <n> paid <amount> <currency>".
    static std::string UpgradeLine(const std::string& carId, const std::string& type, int stage, double paid,
                                   const std::string& currency);
    // "autoplay: fit <carId> <type> slot <n> part <partId>".
    static std::string FitLine(const std::string& carId, const std::string& type, int slot,
                               const std::string& partId);

private:
    enum class Phase { OpenUpgrades, Settle, Upgrade, FitPart, PickPart, Close, Done };

    bool TryUpgrade(std::ostream& output);
    bool TryOpenFreeSlot();
    bool TryPickPart(std::ostream& output);

    Phase phase = Phase::OpenUpgrades;
    int frames = 0;
    int fitType = -1;
    int fitSlot = -1;
};

} // namespace Zentavo::Autoplay
