#pragma once

// The platform layer's version, shown by `zentavo-racing --version` and in logs.
namespace engine {
const char* EngineVersion();
}
