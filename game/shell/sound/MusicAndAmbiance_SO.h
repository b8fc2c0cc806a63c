#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/address/AssetReference.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/AppEnums.h"

#include <map>
#include <string>
#include <vector>

namespace Zentavo::Common {

// The address of one music or ambiance clip.
struct AudioClipAddressableHolder {
    engine::AssetReferenceT<engine::AudioClip> assetReferenceAudioClip;

    static void Describe(engine::reflect::Describer<AudioClipAddressableHolder>& d) {
        d.Field("assetReferenceAudioClip", "", &AudioClipAddressableHolder::assetReferenceAudioClip);
    }
};

// The clips of each kind of music (and of ambiance), by address. Designer data.
class MusicAndAmbiance_SO : public engine::DataAsset {
public:
    std::map<Music, std::vector<AudioClipAddressableHolder>> musicDictionary;
    std::map<Ambiance, std::vector<AudioClipAddressableHolder>> ambianceDictionary;

    static constexpr const char* ResourceName = "MusicAndAmbiance_SO";

    // The address of a clip of that music picked at random, or empty when it has none.
    std::string GetRandomMusic(Music music) const;

    static void Describe(engine::reflect::Describer<MusicAndAmbiance_SO>& d) {
        d.Field("musicDictionary", "", &MusicAndAmbiance_SO::musicDictionary).ContentOnly();
        d.Field("ambianceDictionary", "", &MusicAndAmbiance_SO::ambianceDictionary).ContentOnly();
    }
};

} // namespace Zentavo::Common
