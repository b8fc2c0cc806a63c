// Each graphics level reaches the render backend as its preset says: the render resolution, the
// material quality's shader keyword and the scene fog; the material-quality button sets its own.

#include "shell/ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/settings/GameSettingsManager_Global.h"
#include "game/shell/settings/SetGlobalMaterialQualityButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ConsentApproved.h"

#include <memory>

namespace {

using engine::MaterialQuality;
using engine::RenderSettings;
using Zentavo::Common::QualitySettings;

class QualityLevelRenderSettingsTest : public shelltest::ShellTest {};

TEST_F(QualityLevelRenderSettingsTest, EachLevelGivesTheBackendItsPresetsSettings) {
    // A wide device: the lowest level draws at 1280 across, the others at the device's width.
    engine::Graphics::SetBackend(std::make_unique<engine::NullRenderBackend>(2400, 1080));
    testsupport::ApproveConsent();
    // Boots after the 2400 by 1080 backend is installed, because the manager's original device
    // width comes from it.
    Zentavo::Managers::GameStartup::Boot();
    auto* r = Zentavo::Managers::ReferenceManager_Global::Instance();
    ASSERT_NE(r, nullptr);
    auto* manager = r->gameObject()->GetComponent<Zentavo::Managers::GameSettingsManager_Global>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->scrWidthOfOriginalDevice, 2400);

    struct Case {
        QualitySettings level;
        int width;
        int height;
        MaterialQuality quality;
        bool fog;
    };
    // LOW limits the width to 1280 and keeps the screen's proportions: 1280 * 1080 / 2400 = 576.
    // ADVANCED shares HIGH's material quality. LOW is repeated at the end to show that going down
    // from the top level undoes its resolution, quality and fog.
    const Case cases[] = {
        {QualitySettings::LOW, 1280, 576, MaterialQuality::Low, false},
        {QualitySettings::MEDIUM, 2400, 1080, MaterialQuality::Medium, true},
        {QualitySettings::HIGH, 2400, 1080, MaterialQuality::High, true},
        {QualitySettings::ADVANCED, 2400, 1080, MaterialQuality::High, true},
        {QualitySettings::LOW, 1280, 576, MaterialQuality::Low, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        engine::NullRenderBackend* backend = engine::Graphics::nullBackend();
        ASSERT_NE(backend, nullptr);
        // Empties the recorded commands, so that the last check of the loop can only be met by a
        // command sent for this level.
        backend->ClearHistory();
        // The event carries the level as a plain integer, hence the cast.
        Zentavo::Common::EventManager::SettingsChanged(static_cast<int>(c.level));
        const RenderSettings& heard = backend->renderSettings();
        EXPECT_EQ(heard.resolutionWidth, c.width);
        EXPECT_EQ(heard.resolutionHeight, c.height);
        // For LOW this is 1280 / 2400, about 0.533; for the other levels it is 1.
        EXPECT_FLOAT_EQ(heard.renderScale(), static_cast<float>(c.width) / 2400.0f);
        EXPECT_TRUE(heard.fullScreen);
        EXPECT_TRUE(heard.neverSleep);
        EXPECT_EQ(heard.fog, c.fog);
        EXPECT_EQ(heard.materialQuality(), c.quality);
        // Exactly one material-quality keyword is on.
        int qualityKeywords = 0;
        for (const MaterialQuality q :
             {MaterialQuality::Low, MaterialQuality::Medium, MaterialQuality::High}) {
            // Keywords are separate switches, so a level that turned its own on without turning
            // the previous one off would bring the sum to 2.
            qualityKeywords += heard.IsKeywordEnabled(RenderSettings::MaterialQualityKeyword(q)) ? 1 : 0;
        }
        EXPECT_EQ(qualityKeywords, 1);
        EXPECT_FALSE(backend->CommandsOf(engine::RenderCommand::Kind::RenderSettings).empty());
    }
}

// Needs no booted game: a canvas with one button is built by hand, and the engine's button and the
// game's component share an object.
TEST_F(QualityLevelRenderSettingsTest, TheMaterialQualityButtonSetsItsQualityOnClick) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Material Quality", canvas->transform());
    object->AddComponent<engine::RectTransform>();
    auto* engineButton = object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<Zentavo::UI::SetGlobalMaterialQualityButton>();
    button->materialQuality = MaterialQuality::Low;
    // Run by hand once the quality is set and the engine's button is on the object, so that the
    // press below reaches the component.
    button->OnEnableInit();
    // Starts from the opposite quality, so that Low can only come from the click.
    engine::RenderSettings::SetMaterialQuality(MaterialQuality::High);
    engineButton->Press();
    const RenderSettings& heard = engine::Graphics::nullBackend()->renderSettings();
    EXPECT_EQ(heard.materialQuality(), MaterialQuality::Low);
    // The keyword of the old quality must go as well, not just the new one be added.
    EXPECT_FALSE(heard.IsKeywordEnabled(RenderSettings::MaterialQualityKeyword(MaterialQuality::High)));
}

} // namespace
