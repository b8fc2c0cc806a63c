#pragma once

#include <functional>

namespace engine {

// The store's in-app review: there is no store here, so this stand-in's request fails.
// A platform with the real service derives from it.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // done(ok); the stand-in has no store and answers false.
    virtual void RequestReviewFlow(std::function<void(bool ok)> done);
    virtual void LaunchReviewFlow(std::function<void(bool ok)> done);
    int Requests() const { return requests; }

private:
    int requests = 0;
};

} // namespace engine
