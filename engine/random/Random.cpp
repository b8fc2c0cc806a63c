#include "engine/random/Random.h"

namespace engine {

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(0);
    return shared;
}

void Random::InitState(int seed) {
    Shared().InitState(seed);
}
RandomState Random::state() {
    return Shared().state();
}
void Random::SetState(const RandomState& state) {
    Shared().SetState(state);
}
float Random::value() {
    return Shared().value();
}
float Random::Range(float a, float b) {
    return Shared().Range(a, b);
}
int Random::Range(int a, int b) {
    return Shared().Range(a, b);
}
Vector2 Random::insideUnitCircle() {
    return Shared().insideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return Shared().insideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return Shared().onUnitSphere();
}
Quaternion Random::rotation() {
    return Shared().rotation();
}

} // namespace engine
