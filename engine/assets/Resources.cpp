/*
 * Calls on Resources go through a single installed-registry pointer; while it is null, a
 * process-wide registry over the default folder, built on first use, answers instead.
 * ScopedResources saves the pointer before replacing it and puts it back on destruction, so nested
 * scopes must end in reverse order.
 */
#include "engine/assets/Resources.h"

#include "engine/platform/Application.h"

namespace engine {

namespace {

AssetRegistry*& Installed() {
    static AssetRegistry* installed = nullptr;
    return installed;
}

} // namespace

AssetRegistry& Resources::Registry() {
    if (AssetRegistry* installed = Installed()) {
        return *installed;
    }
    static AssetRegistry process(DefaultFolder());
    return process;
}

void Resources::SetRegistry(AssetRegistry* registry) {
    Installed() = registry;
}

void Resources::Reset() {
    AssetRegistry& registry = Registry();
    registry.Clear();
    registry.ClearDiagnostics();
}

std::string Resources::DefaultFolder() {
    return Application::contentPath() + "/resources";
}

ScopedResources::ScopedResources(std::string folder, bool strict)
    : registry_(std::make_unique<AssetRegistry>(std::move(folder))), previous_(Installed()) {
    registry_->SetStrict(strict);
    Resources::SetRegistry(registry_.get());
}

ScopedResources::~ScopedResources() {
    Resources::SetRegistry(previous_);
}

} // namespace engine
