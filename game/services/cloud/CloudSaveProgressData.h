#pragma once

namespace Zentavo::ThirdParty {

// What the cloud progress popup is opened for: true loads from the cloud, false saves to it.
struct CloudSaveProgressData {
    bool isFromLoadOrSave = false;
};

} // namespace Zentavo::ThirdParty
