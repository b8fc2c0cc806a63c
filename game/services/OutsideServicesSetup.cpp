/*
 * Keeps the data folder, the settings and the device id in one process-wide state that the static
 * methods share. UseDataFolder or SetSettings has to run before InstallBackend, which reads the
 * state once and then leaves the installed client alone. The device id is made or loaded on first
 * request and remembered until Reset.
 */
#include "game/services/OutsideServicesSetup.h"

#include "engine/backend/DeviceId.h"
#include "engine/backend/EmbeddedBackend.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "game/services/backend/CloudBackendRemoteDataSystem.h"

namespace Zentavo::ThirdParty {

namespace {

// Title data is read under this label; the embedded backend stores the shipped files under it.
constexpr const char* TitleDataLabel = CloudBackendRemoteDataSystem::TitleDataLabel;

struct SetupState {
    std::optional<std::filesystem::path> folder;
    OutsideServicesSettings settings;
    std::optional<std::string> deviceId;
};

// Built on the first call, so it does not depend on the order in which other statics are
// initialised.
SetupState& State() {
    static SetupState state;
    return state;
}

} // namespace

void OutsideServicesSetup::UseDataFolder(const std::filesystem::path& folder) {
    SetupState& state = State();
    state.folder = folder;
    std::string problem;
    state.settings = OutsideServicesSettings::Load(folder, &problem);
    // The settings already hold the defaults when a problem is reported, so start-up goes on after
    // the log line.
    if (!problem.empty()) {
        engine::Debug::LogError("The outside-services settings in " +
                                (folder / OutsideServicesSettings::FileName).string() + " cannot be used (" +
                                problem + "); the embedded backend is used");
    }
}

const OutsideServicesSettings& OutsideServicesSetup::Settings() {
    return State().settings;
}

void OutsideServicesSetup::SetSettings(OutsideServicesSettings settings) {
    State().settings = std::move(settings);
}

void OutsideServicesSetup::InstallBackend() {
    // A client that is already there wins, whatever the settings name, so changed settings need a
    // Reset before they can pick another backend.
    if (engine::BackendClient::Current() != nullptr) {
        return;
    }
    const SetupState& state = State();
    if (state.settings.useNakama) {
        engine::BackendClient::SetCurrent(std::make_unique<engine::NakamaBackend>(state.settings.nakama));
        return;
    }
    const std::filesystem::path database =
        state.folder ? *state.folder / engine::EmbeddedBackend::FileName : std::filesystem::path(":memory:");
    const std::filesystem::path titleData =
        std::filesystem::path(engine::Application::contentPath()) / "titledata";
    engine::BackendClient::SetCurrent(
        std::make_unique<engine::EmbeddedBackend>(database, titleData, TitleDataLabel));
}

const std::string& OutsideServicesSetup::DeviceIdentifier() {
    SetupState& state = State();
    if (!state.deviceId) {
        if (!state.folder) {
            state.deviceId = engine::DeviceId::NewRandomId();
        } else {
            std::string error;
            // A failure is stored as an empty string, not as an empty optional. Later calls
            // therefore neither try again nor repeat the log line, and the login takes the empty
            // id as "none".
            state.deviceId = engine::DeviceId::LoadOrCreate(*state.folder, &error).value_or(std::string{});
            if (state.deviceId->empty()) {
                engine::Debug::LogError(error + "; the game cannot log in to its backend this run");
            }
        }
    }
    return *state.deviceId;
}

void OutsideServicesSetup::Reset() {
    // This destroys the string behind a reference from DeviceIdentifier. A reference from Settings
    // stays valid but now shows the defaults.
    State() = SetupState{};
    engine::BackendClient::SetCurrent(nullptr);
}

} // namespace Zentavo::ThirdParty
