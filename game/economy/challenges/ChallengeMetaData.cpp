/*
 * Describes what all challenge descriptions share: the target, and the kind number as
 * discriminator, which tells a reader the subclass to build.
 */
#include "game/economy/challenges/ChallengeMetaData.h"

#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::Common {

void ChallengeMetaData::Describe(engine::reflect::Describer<ChallengeMetaData>& d) {
    d.Field("TargetValue", "tv", &ChallengeMetaData::TargetValue);
    d.Property("challengeMetaDataType", "l", &ChallengeMetaData::GetChallengeMetaDataType).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::Common
