/*
 * Plays the car-unlock panel's entrance when the reveal timeline reports its end. The handler
 * parks each item to one side and builds a sequence that slides them home group by group; its
 * completion starts the star animation, which goes on just for a star-up visit. Both sequences are
 * kept as members so that a new reveal or a disable can end them.
 */
#include "game/ui/garage/unlock/CarUnlockSceneUIAnimationManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/shell/ManagersEventManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"

namespace Zentavo::UI {

namespace {

// How many items of each group move.
constexpr std::array<std::size_t, 4> ItemsPerGroup{1, 2, 3, 3};

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color colour = image.color;
    colour.a = alpha;
    image.color = colour;
}

// The lambdas hold a weak reference, since the tween can outlive the image: a lost image reads as
// 0 and ignores writes. The handle can go into a sequence, or be dropped to let the fade run by
// itself.
engine::TweenHandle Fade(engine::Image& image, float to, float duration, engine::Ease ease) {
    const engine::WeakRef<engine::Image> target(&image);
    return engine::TweenManager::To<float>([target] { return target ? target->color.a : 0.0f; },
                                           [target](float alpha) {
                                               if (engine::Image* live = target.get()) {
                                                   SetAlpha(*live, alpha);
                                               }
                                           },
                                           to, duration)
        .SetEase(ease)
        .SetTarget(&image);
}

} // namespace

// Copies settings and references but leaves both sequences and starTarget at their defaults, so a
// copy doesn't hold, and can't kill, the original's running animations. A new field must be added
// to this list, or copies silently start with its default.
CarUnlockSceneUIAnimationManager::CarUnlockSceneUIAnimationManager(
    const CarUnlockSceneUIAnimationManager& other)
    : engine::MonoBehaviour(other), animationDurationPerItemGroup1(other.animationDurationPerItemGroup1),
      animationDurationPerItemGroup2(other.animationDurationPerItemGroup2),
      animationDurationPerItemGroup3(other.animationDurationPerItemGroup3), offsetX(other.offsetX),
      animationEase1(other.animationEase1), animationEase2(other.animationEase2),
      itemGroups(other.itemGroups), starAnimationDelayDuration(other.starAnimationDelayDuration),
      starFadeDuration(other.starFadeDuration), starScaleDuration(other.starScaleDuration),
      starMaxScale(other.starMaxScale), starFadeEase(other.starFadeEase), starScaleEase(other.starScaleEase),
      starRectTransform(other.starRectTransform), starImage(other.starImage), starsImages(other.starsImages) {
}

void CarUnlockSceneUIAnimationManager::OnEnable() {
    Managers::EventManager::OnCarUnlockTimelineCompleted.Subscribe(
        this, &CarUnlockSceneUIAnimationManager::OnCarUnlockTimelineCompleted);
}

void CarUnlockSceneUIAnimationManager::OnDisable() {
    Managers::EventManager::OnCarUnlockTimelineCompleted.Unsubscribe(
        this, &CarUnlockSceneUIAnimationManager::OnCarUnlockTimelineCompleted);
    // Items go first: should ending their sequence run its completion handler, StarAnimation would
    // make a new star sequence, which the second Kill then ends too.
    itemSequence.Kill(true);
    starSequence.Kill(true);
}

// Moves an item from wherever it stands to the given position, with the same weak-reference guard
// as Fade.
engine::TweenHandle CarUnlockSceneUIAnimationManager::Slide(engine::RectTransform& item, engine::Vector2 to,
                                                            float duration, engine::Ease ease) {
    const engine::WeakRef<engine::RectTransform> target(&item);
    return engine::TweenManager::To<engine::Vector2>(
               [target] { return target ? target->anchoredPosition() : engine::Vector2{}; },
               [target](engine::Vector2 at) {
                   if (engine::RectTransform* live = target.get()) {
                       live->SetAnchoredPosition(at);
                   }
               },
               to, duration)
        .SetEase(ease)
        .SetTarget(&item);
}

void CarUnlockSceneUIAnimationManager::OnCarUnlockTimelineCompleted() {
    // A reveal that comes again while the last one still plays starts from where it should end.
    itemSequence.Kill(true);
    starSequence.Kill(true);
    // The flying star stays invisible until its own sequence fades it in.
    if (engine::Image* star = starImage.get()) {
        SetAlpha(*star, 0.0f);
    }
    const float d1 = animationDurationPerItemGroup1;
    const float d2 = animationDurationPerItemGroup2;
    const float d3 = animationDurationPerItemGroup3;
    itemSequence = engine::TweenManager::CreateSequence();
    for (std::size_t group = 0; group < itemGroups.size(); ++group) {
        const auto& items = itemGroups[group].items;
        // Two limits apply: the group's fixed count, and the list's length when it is shorter.
        // Group 2 may move three items, but with two in its list it moves two.
        for (std::size_t i = 0; i < ItemsPerGroup[group] && i < items.size(); ++i) {
            engine::RectTransform* item = items[i].get();
            if (item == nullptr) {
                continue;
            }
            // The resting place is read from the item itself, so it has to be at rest here; an
            // item caught in mid-slide would take that point as its new home.
            const engine::Vector2 home = item->anchoredPosition();
            // Mirrors the home x and shifts it by the offset: home 120 with offset 300 starts at
            // -420. The item is moved before its tween is made, so the tween reads this point as
            // its start.
            item->SetAnchoredPosition({-home.x - offsetX, home.y});
            if (group == 0) {
                itemSequence.Insert(0.0f, Slide(*item, home, d1, animationEase1));
                const engine::WeakRef<engine::RectTransform> target(item);
                // The punch starts as the slide of group 0 ends. It is created inside the callback
                // as a tween of its own, so the item sequence's length doesn't include it.
                itemSequence.InsertCallback(d1, [target] {
                    engine::RectTransform* live = target.get();
                    if (live == nullptr) {
                        return;
                    }
                    engine::Transform* pose = live->transform();
                    engine::TweenManager::Punch([pose] { return pose->localScale(); },
                                                [pose](engine::Vector3 scale) { pose->SetLocalScale(scale); },
                                                engine::Vector3{0.1f, 0.1f, 0.1f}, 0.5f, 1, 0.0f)
                        .SetTarget(live);
                });
            } else {
                // d3 is the gap between group starts, not a length. With the defaults, groups 1, 2
                // and 3 start at 0.5, 0.6 and 0.7 s and slide for 0.2 s each, so neighbours
                // overlap and the last arrives at 0.9 s.
                itemSequence.Insert(d1 + static_cast<float>(group) * d3,
                                    Slide(*item, home, d2, animationEase2));
            }
        }
    }
    itemSequence.OnComplete([this] { StarAnimation(); });
}

// Relies on the scene type still being set: CarUnlockSceneMainViewManager resets it when its view
// closes. All checks come before the first change, so an incomplete set-up leaves the star
// untouched.
void CarUnlockSceneUIAnimationManager::StarAnimation() {
    if (Managers::CarUnlockSceneData::CarUnlockSceneType() != Managers::CarUnlockSceneDataType::StarUp) {
        return;
    }
    const CarSystem::CarDatabase_SO* car = Managers::CarUnlockSceneData::CarDatabase();
    engine::RectTransform* flying = starRectTransform.get();
    engine::Image* star = starImage.get();
    if (car == nullptr || flying == nullptr || star == nullptr) {
        return;
    }
    // The star being earned: it is added only when the player presses Next.
    const int index = car->StarLevel();
    // The current level is the index of the next place: a car with 2 stars aims at index 2, the
    // third place. A level equal to the number of places has none left and ends here.
    if (index < 0 || index >= static_cast<int>(starsImages.size()) || starsImages[index].get() == nullptr) {
        return;
    }
    // Set after the checks, so a skipped animation leaves the previous target.
    starTarget = index;
    engine::Image& place = *starsImages[static_cast<std::size_t>(index)].get();
    engine::Transform* pose = flying->transform();
    // Put on its place at once; what is animated is the scale, from starMaxScale down to 1.
    pose->SetPosition(place.transform()->position());
    pose->SetLocalScale(engine::Vector3{starMaxScale, starMaxScale, starMaxScale});
    SetAlpha(place, 1.0f);
    // The same delay as the fade-in below, so the sound comes as the star begins to appear.
    StartCoroutine(PlayStarSoundLater(starAnimationDelayDuration));
    starSequence = engine::TweenManager::CreateSequence();
    starSequence.Insert(0.0f, engine::TweenManager::To<engine::Vector3>(
                                  [pose] { return pose->localScale(); },
                                  [pose](engine::Vector3 scale) { pose->SetLocalScale(scale); },
                                  engine::Vector3{1.0f, 1.0f, 1.0f}, starScaleDuration)
                                  .SetEase(starScaleEase)
                                  .SetTarget(flying));
    // With the defaults the scale runs from 0 to 0.5 s and the fade from 0.5 to 1.0 s, so the
    // completion handler is due at 1.0 s.
    starSequence.Insert(starAnimationDelayDuration, Fade(*star, 1.0f, starFadeDuration, starFadeEase));
    const engine::WeakRef<engine::Image> placeRef(&place);
    // Fades out the place's image, which was set to full alpha above, once the flying star is
    // fully visible.
    starSequence.OnComplete([this, placeRef] {
        if (engine::Image* live = placeRef.get()) {
            Fade(*live, 0.0f, starFadeDuration, starFadeEase);
        }
    });
}

engine::Routine CarUnlockSceneUIAnimationManager::PlayStarSoundLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Looked up after the wait, so it is the player present at that moment; with none, the star
    // lands silently.
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayStarUp();
    }
}

// Walks each list entry by entry; a reference field added to the class needs its own line here.
void CarUnlockSceneUIAnimationManager::RemapReferences(const engine::CloneMap& map) {
    for (ItemGroup& group : itemGroups) {
        for (auto& item : group.items) {
            map.Remap(item);
        }
    }
    map.Remap(starRectTransform);
    map.Remap(starImage);
    for (auto& place : starsImages) {
        map.Remap(place);
    }
}

} // namespace Zentavo::UI
