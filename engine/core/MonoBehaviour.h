#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;

// A behaviour the frame loop drives. Start runs once before the first FixedUpdate or Update after it
// becomes live; Update and LateUpdate run once per frame; FixedUpdate once per fixed step. Behaviours
// are called in the order they were created, so runs with the same inputs give the same results.
//
// A MonoBehaviour also hosts routines: StartCoroutine runs a Routine at once up to its first wait,
// and the frame loop resumes it later. Routines stop when their host is disabled, deactivated or
// destroyed; use RoutineRunner for routines that must outlive the object that starts them.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    // Delivered by physics to behaviours on the object of the collider (and of its rigidbody).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    // Runs routine on this host. Refused (error logged, empty handle) when the host is inactive or
    // disabled. The routine object is consumed; keep the returned handle to stop or await it.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Start has run.
    bool hasStarted() const { return started; }

    // False when this behaviour's type keeps the empty Update (FixedUpdate, LateUpdate) above, so
    // the frame loop need not call it. True whenever that cannot be told.
    bool HasOwnUpdate() const;
    bool HasOwnFixedUpdate() const;
    bool HasOwnLateUpdate() const;

protected:
    MonoBehaviour() = default;
    // A copy has not started and runs none of the original's routines.
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}

private:
    friend class Engine;

    bool started = false;
};

} // namespace engine
