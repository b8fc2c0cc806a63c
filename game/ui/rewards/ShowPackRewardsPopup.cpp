/*
 * Runs the reward popup from its building to its closing. Build wires the layout's objects into
 * the popup; each enabling then spawns card widgets from the popup's data and either reveals them
 * at once or hides them until OnPackClick. The widgets are held in rewardBaseUis, shared by
 * spawning, revealing and clearing, while packWaiting tells whether the pack is still closed.
 * Disabling destroys the widgets, so a popup shown again starts over from its data.
 * hiddenAnnounced is cleared on enabling and set by the one announcement that the popup was
 * hidden.
 */
#include "game/ui/rewards/ShowPackRewardsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/rewards/RewardCardUI.h"

#include <string>

namespace Zentavo::UI {

namespace {

constexpr const char* CardLayout = "RewardCard";

// Only the alpha changes: the object stays active, so an unseen card keeps its place in the row.
// The group is added on first use when the card has none.
void SetCardSeen(RewardCardUI& card, bool seen) {
    auto* group = card.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = card.gameObject()->AddComponent<engine::CanvasGroup>();
    }
    group->SetAlpha(seen ? 1.0f : 0.0f);
}

// Gives an empty reference when the path or the component is missing, so the check falls to
// whoever uses the reference later.
template <class T> engine::WeakRef<T> Get(engine::Transform& root, const std::string& path) {
    engine::Transform* at = root.Find(path);
    return engine::WeakRef<T>(at != nullptr ? at->GetComponent<T>() : nullptr);
}

// Runs on the root of a new popup. The component is added before the layout is filled, so an early
// return leaves a popup whose references are empty; the methods below check each one before use.
void Build(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* popup = root.AddComponent<ShowPackRewardsPopup>();
    const std::string name(Helper::PopUpNameStrings::ShowPackRewardsPopup);
    if (!Managers::ScreenBuilders::FillFromLayout(root, name)) {
        return;
    }
    engine::Transform* panel = root.transform()->Find(name + "/Panel");
    if (panel == nullptr) {
        return;
    }
    popup->cardsParent = engine::WeakRef<engine::Transform>(panel->Find("Cards"));
    if (engine::Transform* pack = panel->Find("Pack")) {
        popup->packHolder = engine::WeakRef<engine::GameObject>(pack->gameObject());
    }
    popup->packClickButton = Get<engine::Button>(*panel, "Pack");
    if (engine::Transform* title = panel->Find("Title")) {
        popup->rewardsText = engine::WeakRef<engine::GameObject>(title->gameObject());
    }
    popup->backButton = Get<engine::Button>(*panel, "Back");
    if (engine::UIPopup* engineSide = root.GetComponent<engine::UIPopup>()) {
        engineSide->buttons.emplace_back(popup->backButton);
    }
}

} // namespace

// A copy is a new popup: the wiring is copied, the shown cards are not.
ShowPackRewardsPopup::ShowPackRewardsPopup(const ShowPackRewardsPopup& other)
    : PopUpBaseWithData(other), cardsParent(other.cardsParent), packHolder(other.packHolder),
      packClickButton(other.packClickButton), rewardsText(other.rewardsText), backButton(other.backButton) {}

void ShowPackRewardsPopup::RegisterTemplate() {
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::ShowPackRewardsPopup), Build);
}

// Three entries open as a pack whatever they are; with one or two, a single car decides. An empty
// loot gives false.
bool ShowPackRewardsPopup::ShowPack(const StoreSystem::CardList& loot) {
    if (loot.size() > 2) {
        return true;
    }
    for (const auto& card : loot) {
        if (card != nullptr && card->CardType() == StoreSystem::CardType::CAR) {
            return true;
        }
    }
    return false;
}

void ShowPackRewardsPopup::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    // Each showing owes one announcement, so the flag is armed again here. It starts as true, so a
    // popup that was never enabled and is then destroyed announces nothing.
    hiddenAnnounced = false;
    SpawnCards();
    const ShowPackRewardsPopupData* shown = Data();
    // Worked out anew on each enabling: a pack opened before the popup was pushed back is closed
    // again when the popup is next enabled.
    packWaiting = shown != nullptr && ShowPack(shown->loot);
    if (engine::GameObject* title = rewardsText.get()) {
        title->SetActive(!packWaiting);
    }
    if (engine::GameObject* pack = packHolder.get()) {
        pack->SetActive(packWaiting);
    }
    if (engine::Button* back = backButton.get()) {
        back->onClick.Subscribe(this, &ShowPackRewardsPopup::OnBackButtonClick);
    }
    if (engine::Button* pack = packClickButton.get(); pack != nullptr && packWaiting) {
        pack->onClick.Subscribe(this, &ShowPackRewardsPopup::OnPackClick);
    }
    if (!packWaiting) {
        RevealCards();
        return;
    }
    // The cards wait, unseen, behind the closed pack.
    for (const auto& card : rewardBaseUis) {
        if (RewardCardUI* widget = card.get()) {
            SetCardSeen(*widget, false);
        }
    }
}

void ShowPackRewardsPopup::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    if (engine::Button* back = backButton.get()) {
        back->onClick.Unsubscribe(this, &ShowPackRewardsPopup::OnBackButtonClick);
    }
    if (engine::Button* pack = packClickButton.get()) {
        pack->onClick.Unsubscribe(this, &ShowPackRewardsPopup::OnPackClick);
    }
    ClearCards();
    // A popup that a newer one pushed back in the queue is shown again later: it is not closed yet.
    const engine::UIPopup* engineSide = GetComponent<engine::UIPopup>();
    if (engineSide == nullptr || !engineSide->hiddenByQueue()) {
        AnnounceHidden();
    }
}

void ShowPackRewardsPopup::OnDestroyInit() {
    PopUpBaseWithData::OnDestroyInit();
    // Covers a popup destroyed after the queue hid it, where disabling stayed silent. After an
    // ordinary closing the flag is already set and nothing is sent twice.
    AnnounceHidden();
}

// However the popup was closed: by its back button, by a scene change, or removed while it waited.
void ShowPackRewardsPopup::AnnounceHidden() {
    if (!hiddenAnnounced) {
        hiddenAnnounced = true;
        EventManager::HidePackRewardsPopup();
    }
}

void ShowPackRewardsPopup::OnBackButtonClick() {
    HideSelf();
}

void ShowPackRewardsPopup::OnPackClick() {
    // After the first click the flag is false, so a further call cannot start the reveal again
    // from the beginning.
    if (!packWaiting) {
        return;
    }
    packWaiting = false;
    if (engine::Button* pack = packClickButton.get()) {
        pack->onClick.Unsubscribe(this, &ShowPackRewardsPopup::OnPackClick);
    }
    if (engine::GameObject* pack = packHolder.get()) {
        pack->SetActive(false);
    }
    if (engine::GameObject* title = rewardsText.get()) {
        title->SetActive(true);
    }
    RevealCards();
}

void ShowPackRewardsPopup::SpawnCards() {
    // Clearing first keeps a second enabling from doubling the cards; without data or a parent the
    // list then stays empty.
    ClearCards();
    const ShowPackRewardsPopupData* shown = Data();
    engine::Transform* parent = cardsParent.get();
    if (shown == nullptr || parent == nullptr) {
        return;
    }
    std::string error;
    const auto layout = engine::UILayout::Load(CardLayout, &error);
    // A layout that fails to load costs only the cards: the error is logged and OnEnableInit goes
    // on to wire the buttons, so the popup can still be closed.
    if (!layout) {
        engine::Debug::LogError("Reward popup: " + error);
        return;
    }
    for (const auto& card : shown->loot) {
        // Only real cards are shown; a virtual card has no widget.
        if (card == nullptr || card->CardType() == StoreSystem::CardType::VIRTUAL_CARD) {
            continue;
        }
        engine::GameObject* object = layout->Instantiate(parent, true);
        engine::Transform& tree = *object->transform();
        auto* widget = object->AddComponent<RewardCardUI>();
        widget->cardTypeText = Get<engine::Text>(tree, "Type");
        widget->cardNameText = Get<engine::Text>(tree, "Name");
        widget->cardSubNameText = Get<engine::Text>(tree, "SubName");
        widget->cardCountText = Get<engine::Text>(tree, "Count");
        widget->cardCountBG = Get<engine::Image>(tree, "CountBG");
        widget->cardBackground = engine::WeakRef<engine::Image>(object->GetComponent<engine::Image>());
        widget->Init(card);
        object->SetActive(true);
        widget->OnEnableInit();
        rewardBaseUis.emplace_back(widget);
    }
    // The cards stand side by side before the first is turned over.
    if (auto* row = parent->GetComponent<engine::RectTransform>()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    }
}

// From the last card to the first, one after the other, each popping in.
void ShowPackRewardsPopup::RevealCards() {
    // Delays step by 0.5 s, twice the 0.25 s of a reveal. With three cards the last starts at 0,
    // the middle one at 0.5 and the first at 1.0, ending at 1.25. A widget that is gone takes no
    // slot.
    float delay = 0.0f;
    for (auto card = rewardBaseUis.rbegin(); card != rewardBaseUis.rend(); ++card) {
        RewardCardUI* widget = card->get();
        if (widget == nullptr) {
            continue;
        }
        engine::WeakRef<engine::Transform> target(widget->transform());
        engine::WeakRef<RewardCardUI> shown(widget);
        // Unseen until its turn: a card's texts do not shrink with it.
        SetCardSeen(*widget, false);
        widget->transform()->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
        // The lambdas hold weak references, as the card may be destroyed while its tween is
        // waiting or running. Unscaled time lets the reveal play while the game's time is stopped.
        engine::TweenManager::To<engine::Vector3>(
            [target] { return target ? target->localScale() : engine::Vector3::one(); },
            [target](engine::Vector3 scale) {
                if (target) {
                    target->SetLocalScale(scale);
                }
            },
            engine::Vector3::one(), RevealSeconds)
            .SetEase(engine::Ease::OutBounce)
            .SetDelay(delay)
            .OnStart([shown] {
                if (RewardCardUI* card = shown.get()) {
                    SetCardSeen(*card, true);
                }
            })
            .SetUnscaledTime()
            .SetTarget(target.get(), [target] { return static_cast<bool>(target); });
        delay += RevealSeconds * 2.0f;
    }
}

void ShowPackRewardsPopup::ClearCards() {
    for (const auto& card : rewardBaseUis) {
        if (RewardCardUI* widget = card.get()) {
            // Tweens are stopped while the transform still exists, as it is the target they are
            // found by. OnDisableInit answers the OnEnableInit that SpawnCards called by hand.
            engine::TweenManager::KillTweensOf(widget->transform());
            if (widget->Enabled()) {
                widget->OnDisableInit();
            }
            engine::Object::Destroy(widget->gameObject());
        }
    }
    rewardBaseUis.clear();
}

} // namespace Zentavo::UI
