#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens and callbacks played as one tween. Children keep their own ease, delay and
// loops (endless loops become one), but not their own time scale or time source; the sequence's own
// ease applies to its whole timeline and is Linear unless set. Children are owned by the sequence.
class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    // Places a tween at a time on the timeline; times before 0 are taken as 0.
    void Insert(float at, std::unique_ptr<Tween> tween);
    void Append(std::unique_ptr<Tween> tween) { Insert(duration(), std::move(tween)); }
    // At the same time as the last tween placed.
    void Join(std::unique_ptr<Tween> tween) { Insert(lastInsertAt_, std::move(tween)); }
    // Shifts everything by the tween's length and puts it at the start.
    void Prepend(std::unique_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(float at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration(), std::move(callback)); }
    void PrependCallback(std::function<void()> callback) { InsertCallback(0.0f, std::move(callback)); }

    bool IsSequence() const override { return true; }
    // Visits the children, nested ones included (the manager keeps their handles valid).
    void ForEachChild(const std::function<void(Tween&)>& visit) const;

protected:
    void ApplySegment(float fromLocal, float toLocal, int loop, bool silent) override;
    void ApplyStart(bool silent) override;

private:
    struct Entry {
        float at = 0.0f;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };

    float Length(const Tween& tween) const;
    float TimelineTime(float local, int loop) const;
    void Process(float from, float to, bool silent);
    // One stretch of Process with nothing to stop at inside it.
    void Pass(float from, float to, bool forward, bool silent);
    void Grow(float end);

    std::vector<Entry> entries_; // sorted by `at`, insertion order kept among equals
    float lastInsertAt_ = 0.0f;
    float current_ = 0.0f;
    bool atStart_ = true;
};

} // namespace engine
