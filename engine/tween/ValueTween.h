#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// A tween of one value reached through a getter and a setter: float, Vector2, Vector3 or Color (any
// type with +, - and * float). The start value is read when the tween starts, after its delay, so a
// tween appended in a sequence starts from where the one before it left the value.
template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Custom shape of the value over the tween (punch, shake): start, end, eased and linear progress.
    using Evaluator = std::function<T(const T& start, const T& end, float eased, float linear)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endParameter_(endValue) {}

    void SetRelative(bool relative) override { relative_ = relative; }

    // The tween now runs from the given end value (or current value plus it, when relative) to the
    // current value, and the target jumps to that starting point at once.
    void MakeFrom(bool relative) override {
        if (!getter_ || started())
            return;
        const T current = getter_();
        start_ = relative ? current + endParameter_ : endParameter_;
        end_ = current;
        captured_ = true;
        Set(start_);
    }

    void SetEvaluator(Evaluator evaluator) { evaluator_ = std::move(evaluator); }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Begin() override {
        if (captured_)
            return;
        start_ = getter_ ? getter_() : T{};
        end_ = relative_ ? start_ + endParameter_ : endParameter_;
        captured_ = true;
    }

    void ApplySegment(float, float toLocal, int loop, bool) override {
        const float linear = duration() > 0.0f ? MirroredLocal(toLocal, loop) / duration() : 1.0f;
        Set(ValueAt(EasedFraction(toLocal, loop), linear, loop));
    }

    void ApplyStart(bool) override { Set(ValueAt(0.0f, 0.0f, 0)); }

private:
    T ValueAt(float eased, float linear, int loop) const {
        T value = evaluator_ ? evaluator_(start_, end_, eased, linear) : start_ + (end_ - start_) * eased;
        if (loopType == LoopType::Incremental && loop > 0)
            value = value + (end_ - start_) * static_cast<float>(loop);
        return value;
    }
    void Set(const T& value) {
        if (setter_)
            setter_(value);
    }

    Getter getter_;
    Setter setter_;
    T endParameter_;
    T start_{};
    T end_{};
    Evaluator evaluator_;
    bool relative_ = false;
    bool captured_ = false;
};

} // namespace engine
