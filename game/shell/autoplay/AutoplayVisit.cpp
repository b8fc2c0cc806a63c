/*
 * Holds one process-wide list of visit factories and builds a fresh set of visits from it on each
 * request, in registration order.
 */
#include "game/shell/autoplay/AutoplayVisit.h"

namespace Zentavo::Autoplay {

namespace {

// Built on first use, so registration works even during static initialisation.
std::vector<AutoplayVisit::Factory>& Factories() {
    static std::vector<AutoplayVisit::Factory> factories;
    return factories;
}

} // namespace

void AutoplayVisit::Register(Factory factory) {
    Factories().push_back(std::move(factory));
}

std::vector<std::unique_ptr<AutoplayVisit>> AutoplayVisit::CreateAll() {
    std::vector<std::unique_ptr<AutoplayVisit>> visits;
    for (const Factory& factory : Factories()) {
        // A factory may return null to leave its visit out.
        if (auto visit = factory()) {
            visits.push_back(std::move(visit));
        }
    }
    return visits;
}

void AutoplayVisit::ClearRegistered() {
    Factories().clear();
}

} // namespace Zentavo::Autoplay
