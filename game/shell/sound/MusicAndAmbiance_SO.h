#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/address/AssetReference.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/common/AppEnums.h"

#include <map>
#include <string>
#include <vector>

namespace Zentavo::Common {

// The address of one music or ambiance clip.
struct AudioClipAddressableHolder {
    engine::AssetReferenceT<engine::AudioClip> assetReferenceAudioClip;
};

// The clips of each kind of music (and of ambiance), by address. Designer data.
class MusicAndAmbiance_SO : public engine::DataAsset {
public:
    std::map<Music, std::vector<AudioClipAddressableHolder>> musicDictionary;
    std::map<Ambiance, std::vector<AudioClipAddressableHolder>> ambianceDictionary;

    // The address of a clip of that music picked at random, or empty when it has none.
    std::string GetRandomMusic(Music music) const;
};

} // namespace Zentavo::Common
