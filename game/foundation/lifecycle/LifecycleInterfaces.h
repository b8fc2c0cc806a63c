#pragma once

// Owner-driven lifecycle: the calls a scene driver passes down to what it owns.
//
// Only a few scene drivers receive the engine's own calls (Awake, OnEnable, Update...). Each hands
// them on, in an order of its own, through these interfaces:
//   - a sub-manager gets InitAwake once when its driver is created, then OnEnableInit and
//     OnDisableInit whenever the driver is enabled or disabled;
//   - an owned component or plain object gets OnEnableInit each time its owner enables it (the
//     first one also runs FirstInit, exactly once), per-frame calls while enabled, and OnDisableInit
//     each time it is disabled;
//   - StartInit runs once all set-up is done.
// The base classes MonoInit_Base and ElementClassBase implement the once-only FirstInit.

namespace Zentavo::Interface {

// A sub-manager of a scene driver.
class ISubManager {
public:
    virtual ~ISubManager() = default;
    virtual void InitAwake() = 0;
    virtual void OnEnableInit() = 0;
    virtual void OnDisableInit() = 0;
};

// A component or plain object whose owner enables and disables it.
class IMonoInit {
public:
    virtual ~IMonoInit() = default;
    virtual void FirstInit() = 0;
    virtual void OnEnableInit() = 0;
    virtual void OnDisableInit() = 0;
};

// Per-frame work handed down by a driver.
class IUpdateInit {
public:
    virtual ~IUpdateInit() = default;
    virtual void UpdateInit(float deltaTime) = 0;
};

// Work after all per-frame work of the frame.
class ILateUpdateInit {
public:
    virtual ~ILateUpdateInit() = default;
    virtual void LateUpdateInit(float deltaTime) = 0;
};

// Per-physics-step work.
class IFixedUpdateInit {
public:
    virtual ~IFixedUpdateInit() = default;
    virtual void FixedUpdateInit(float deltaTime) = 0;
};

// Work every frame whether or not the owner is enabled.
class IAlwaysUpdateInit {
public:
    virtual ~IAlwaysUpdateInit() = default;
    virtual void AlwaysUpdateInit(float deltaTime) = 0;
};

// Work once all set-up is done.
class IStartInit {
public:
    virtual ~IStartInit() = default;
    virtual void StartInit() = 0;
};

} // namespace Zentavo::Interface
