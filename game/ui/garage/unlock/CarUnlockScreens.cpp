/*
 * Registers the car-unlock view's builder and wires the entrance animation to the view's parts.
 * The store's builder lays out the view first, then the animation component gets its item groups,
 * its flying star and its star places by path.
 */
#include "game/ui/garage/unlock/CarUnlockScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/ui/garage/store/ScreenWiring.h"
#include "game/ui/garage/store/StoreScreens.h"
#include "game/ui/garage/unlock/CarUnlockSceneUIAnimationManager.h"

#include <array>
#include <string>
#include <vector>

namespace Zentavo::UI {

void CarUnlockScreens::Register() {
    // This class's own builder is registered; it wraps the StoreScreens one of the same name.
    Managers::ScreenBuilders::Register(ViewName, BuildCarUnlockView);
}

void CarUnlockScreens::BuildCarUnlockView(engine::GameObject& view) {
    // Has to come first, because the paths below are looked up in the view it builds.
    StoreScreens::BuildCarUnlockView(view);
    auto* animation = view.AddComponent<CarUnlockSceneUIAnimationManager>();
    // The panel comes in as: the header; the class and the brand; the name and the stars; Next.
    const std::array<std::vector<const char*>, 4> groups{{
        {"Header"},
        {"CarInfo/Class", "CarInfo/Brand"},
        {"CarInfo/Name", "CarInfo/Stars"},
        {"Next"},
    }};
    // The group's index sets its turn. The animation moves at most 1, 2, 3 and 3 items of the
    // groups, so a second path in the first one would stay still.
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const char* path : groups[group]) {
            animation->itemGroups[group].items.push_back(
                ScreenWiring::Ref<engine::RectTransform>(view, path));
        }
    }
    // Both references point at one object: the transform is for place and scale, the image for
    // alpha.
    animation->starRectTransform = ScreenWiring::Ref<engine::RectTransform>(view, "FlyingStar");
    animation->starImage = ScreenWiring::Ref<engine::Image>(view, "FlyingStar");
    // Pushed in star order, because the animation uses the car's star level as index: level 0
    // picks "CarInfo/Stars/Star0/Glow".
    for (int i = 0; i < StarPlaces; ++i) {
        animation->starsImages.push_back(
            ScreenWiring::Ref<engine::Image>(view, "CarInfo/Stars/Star" + std::to_string(i) + "/Glow"));
    }
}

} // namespace Zentavo::UI
