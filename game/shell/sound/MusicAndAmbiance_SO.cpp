/*
 * Picks one clip at random from those listed for a kind of music and returns its address key.
 */
#include "game/shell/sound/MusicAndAmbiance_SO.h"

#include "engine/random/Random.h"

namespace Zentavo::Common {

std::string MusicAndAmbiance_SO::GetRandomMusic(Music music) const {
    const auto found = musicDictionary.find(music);
    if (found == musicDictionary.end() || found->second.empty()) {
        return {};
    }
    const auto& clips = found->second;
    // The empty case has already returned, so the range holds at least one index; three clips give
    // Range(0, 3) and an index from 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(index)].assetReferenceAudioClip.RuntimeKey();
}

} // namespace Zentavo::Common
