/*
 * Turns addresses into files of the content folder and hands the loaders for them to Addressables.
 * Pictures go from address to path to bytes to texture, and a sprite is made on top of that same
 * texture path. Separately, the catalogue file is read into a list of folders, whose names become
 * the prefixes marked as remote. Bad catalogue entries are logged and skipped one by one, so the
 * rest of the list still applies.
 */
#include "engine/assets/address/AddressCatalog.h"

#include "engine/assets/Addressables.h"
#include "engine/audio/MusicScore.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

void Report(const std::string& path, const std::string& what) {
    Debug::LogError("address catalogue " + path + ": " + what);
}

std::shared_ptr<Texture2D> LoadContentTexture(const std::string& address) {
    const std::string path = AddressCatalog::TexturePath(address);
    if (path.empty()) {
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, true, address);
    return texture->LoadImage(bytes) ? texture : nullptr;
}

} // namespace

std::vector<AddressCatalog::RemoteFolder> AddressCatalog::ReadRemoteFolders(const std::string& catalogPath) {
    std::ifstream file(catalogPath);
    if (!file) {
        return {};
    }
    // The last two arguments turn exceptions off and allow comments in the file, so a syntax error
    // arrives as a discarded value and is caught by the test below.
    const reflect::Json document = reflect::Json::parse(file, nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        Report(catalogPath, "not a JSON object");
        return {};
    }
    const auto list = document.find("remoteFolders");
    if (list == document.end()) {
        return {};
    }
    if (!list->is_array()) {
        Report(catalogPath, "\"remoteFolders\" must be a list");
        return {};
    }
    std::vector<RemoteFolder> folders;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const reflect::Json& entry = (*list)[i];
        const std::string where = "/remoteFolders/" + std::to_string(i);
        // The order of the tests matters: a const object must not be indexed with a key it lacks,
        // so contains comes before each lookup.
        if (!entry.is_object() || !entry.contains("folder") || !entry["folder"].is_string() ||
            entry["folder"].get<std::string>().empty()) {
            Report(catalogPath, where + " needs a folder");
            continue;
        }
        // The count must be written as an integer: 524288 passes, while 524288.0 is a
        // floating-point number and is refused.
        if (!entry.contains("bytes") || !entry["bytes"].is_number_integer() ||
            entry["bytes"].get<std::int64_t>() <= 0) {
            Report(catalogPath, where + " needs a byte count above 0");
            continue;
        }
        folders.push_back({entry["folder"].get<std::string>(), entry["bytes"].get<std::int64_t>()});
    }
    return folders;
}

std::vector<AddressCatalog::RemoteFolder> AddressCatalog::Apply(const std::string& catalogPath) {
    std::vector<RemoteFolder> folders = ReadRemoteFolders(catalogPath);
    for (const RemoteFolder& folder : folders) {
        // "RemoteCars" becomes "RemoteCars/", so the prefix does not also match
        // "RemoteCars2/Body". Calling back() is valid because ReadRemoteFolders drops empty names.
        std::string prefix = folder.folder;
        if (prefix.back() != '/') {
            prefix.push_back('/');
        }
        Addressables::MarkRemote(prefix, folder.bytes);
    }
    return folders;
}

std::vector<AddressCatalog::RemoteFolder> AddressCatalog::ApplyContentCatalog() {
    return Apply(Application::contentPath() + "/address/catalog.json");
}

std::string AddressCatalog::TexturePath(const std::string& address) {
    if (!FileWriter::IsSafeRelativePath(address)) {
        return {};
    }
    return Application::contentPath() + "/textures/" + address + ".png";
}

void AddressCatalog::RegisterContentProviders() {
    Addressables::RegisterProvider<Texture2D>(&LoadContentTexture);
    Addressables::RegisterProvider<AudioClip>(&MusicScore::LoadContentMusic);
    Addressables::RegisterProvider<Sprite>([](const std::string& address) -> std::shared_ptr<Sprite> {
        std::shared_ptr<Texture2D> texture = LoadContentTexture(address);
        if (texture == nullptr) {
            return nullptr;
        }
        // Measured after the picture has loaded, not from the 2 by 2 size the texture was created
        // with.
        const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height()));
        return Sprite::Create(std::move(texture), whole, Vector2(0.5f, 0.5f));
    });
}

} // namespace engine
