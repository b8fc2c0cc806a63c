#include "game/economy/challenges/ChallengeMetaData.h"

#include "game/economy/challenges/ChallengeKinds.h"

namespace Zentavo::Common {

void ChallengeMetaData::Describe(engine::reflect::Describer<ChallengeMetaData>& d) {
    d.Field("TargetValue", "tv", &ChallengeMetaData::TargetValue);
    d.Property("challengeMetaDataType", "l", &ChallengeMetaData::GetChallengeMetaDataType).Discriminator();
    Managers::ChallengeKinds::RegisterDescriptions();
}

} // namespace Zentavo::Common
