#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the content folder says about loading by address, beyond the data assets (content/resources/)
// and the prefabs and scenes registered in code:
//   - pictures: the address "Decals/Flame" of a Texture2D or Sprite is content/textures/Decals/Flame.png;
//   - music: the address "Music/MainMenu_1" of an AudioClip is the score content/audio/Music/MainMenu_1.json
//     (see MusicScore);
//   - remote folders: content/address/catalog.json lists address folders that come over the
//     network, with the bytes each address downloads, so the download paths run as on a device:
//         { "remoteFolders": [ { "folder": "RemoteCars", "bytes": 524288 } ] }
// Start-up registers the providers and applies the catalogue once; tests may apply their own file.
class AddressCatalog {
public:
    struct RemoteFolder {
        std::string folder;
        std::int64_t bytes = 0;
        bool operator==(const RemoteFolder&) const = default;
    };

    // Reads a catalogue file. A missing file lists nothing; a file that does not parse, or an entry
    // without a folder or a byte count above 0, is reported and left out.
    static std::vector<RemoteFolder> ReadRemoteFolders(const std::string& catalogPath);
    // Marks every listed folder remote ("<folder>/" as the address prefix) and returns them.
    static std::vector<RemoteFolder> Apply(const std::string& catalogPath);
    // Apply on content/address/catalog.json.
    static std::vector<RemoteFolder> ApplyContentCatalog();

    // Loads Texture2D and Sprite addresses from content/textures/, AudioClip addresses from content/audio/.
    static void RegisterContentProviders();
    // The picture file of an address, or empty when the address is not a plain relative path.
    static std::string TexturePath(const std::string& address);
};

} // namespace engine
