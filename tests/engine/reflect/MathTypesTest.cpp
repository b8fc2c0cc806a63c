/*
 * Checks that vectors, rotations, colours and animation curves can be members of a described type.
 * One test writes a Pose without its defaults and reads it back under save keys; the other feeds
 * curve texts under content names and looks at the keys and the error pointer.
 */
#include "engine/reflect/MathTypes.h"

#include <gtest/gtest.h>

namespace {

using engine::reflect::Json;
using engine::reflect::KeyMode;
using engine::reflect::ReadContext;
using engine::reflect::WriteOptions;

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Color tint;
    engine::AnimationCurve curve;

    // Each member has two names: the long one is used in content, the short one in saves.
    static void Describe(engine::reflect::Describer<Pose>& d) {
        d.Field("position", "p", &Pose::position);
        d.Field("rotation", "r", &Pose::rotation);
        d.Field("tint", "t", &Pose::tint);
        d.Field("curve", "c", &Pose::curve);
    }
};

TEST(MathTypesTest, WrittenWithoutDefaultsAndReadBack) {
    EXPECT_EQ(engine::reflect::ToJson(Pose{}, WriteOptions{KeyMode::Save, true}).dump(), "{}")
        << "a zero vector, the identity, a clear colour and an empty curve are all defaults";

    Pose pose;
    // Only y differs from the default, so the written vector holds y alone; the reader must fill
    // in the rest.
    pose.position = {0.0f, 5.0f, 0.0f};
    pose.rotation = engine::Quaternion(0.0f, 0.5f, 0.0f, 0.75f);
    pose.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    const Json written = engine::reflect::ToJson(pose, WriteOptions{KeyMode::Save, true});
    EXPECT_EQ(written["p"].dump(), R"({"y":5.0})");
    EXPECT_EQ(written["r"].dump(), R"({"y":0.5,"w":0.75})");

    Pose read;
    // The context has to use the same kind of keys as the writer, or "p" and "r" would not be
    // known names.
    ReadContext context(KeyMode::Save);
    engine::reflect::ReadJson(read, written, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(read.position, pose.position);
    EXPECT_EQ(read.rotation.w, 0.75f);
    EXPECT_EQ(read.curve, pose.curve);
    // The curve runs straight from 0 at time 0 to 2 at time 1, so halfway it gives 1.
    EXPECT_FLOAT_EQ(read.curve.Evaluate(0.5f), 1.0f);
}

TEST(MathTypesTest, CurvesFromContent) {
    struct Case {
        const char* text;
        int keys;          // keys after the read; the curve starts with one key
        const char* error; // pointer of the error, nullptr for none
    };
    // Keys may come inside a "keys" object or as a bare list. A curve is taken whole or not at
    // all: in the third row key 0 is good, but the bad time in key 1 leaves the old curve with its
    // single key.
    const Case cases[] = {
        {R"({"curve":{"keys":[{"time":0,"value":1},{"time":2,"value":3}]}})", 2, nullptr},
        {R"({"curve":[{"time":0,"value":1},{"time":1,"value":0},{"time":2,"value":1}]})", 3, nullptr},
        {R"({"curve":{"keys":[{"time":0,"value":1},{"time":"late"}]}})", 1, "/curve/keys/1/time"},
        {R"({"curve":{"points":[]}})", 1, "/curve"},
    };
    for (const Case& c : cases) {
        Pose read;
        // Start and end time are both 0, which makes a curve of one key. Both good rows give
        // another count, so an untouched curve can be told from a read one.
        read.curve = engine::AnimationCurve::Constant(0.0f, 0.0f, 7.0f);
        // A context made without a mode reads content names, which is why the texts say "curve"
        // and not "c".
        ReadContext context;
        engine::reflect::ReadJson(read, Json::parse(c.text), context);
        EXPECT_EQ(read.curve.length(), c.keys) << c.text;
        if (c.error == nullptr) {
            EXPECT_FALSE(context.HasErrors()) << c.text;
        } else {
            ASSERT_TRUE(context.HasErrors()) << c.text;
            EXPECT_EQ(context.Diagnostics().front().pointer, c.error) << c.text;
        }
    }
}

} // namespace
