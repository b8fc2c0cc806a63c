/*
 * Checks how SDL input becomes engine input: scancodes to keys, mouse buttons, window points to
 * pixels, and system finger ids to small touch ids. The key, button and position mappings are
 * static calls without state, while the finger ids depend on the order of Begin and End. Where the
 * SDL2 scancode header is not found the whole file compiles to nothing, so these tests are absent
 * there and do not fail.
 */
#if __has_include(<SDL2/SDL_scancode.h>)

#include "engine/frontend/SdlInputMapping.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

using namespace engine;

namespace {

struct KeyCase {
    SDL_Scancode scancode;
    std::string_view controlName;
};

// The keys the game's bindings name, and the ones whose system names differ most from ours.
constexpr KeyCase kKeyCases[] = {
    {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_W, "w"},
    {SDL_SCANCODE_A, "a"},
    {SDL_SCANCODE_S, "s"},
    {SDL_SCANCODE_D, "d"},
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_ESCAPE, "escape"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LGUI, "leftMeta"},
    {SDL_SCANCODE_APPLICATION, "contextMenu"},
    {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
    {SDL_SCANCODE_1, "1"},
    {SDL_SCANCODE_0, "0"},
    {SDL_SCANCODE_KP_0, "numpad0"},
    {SDL_SCANCODE_KP_9, "numpad9"},
    {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    {SDL_SCANCODE_F1, "f1"},
    {SDL_SCANCODE_F12, "f12"},
};

} // namespace

TEST(SdlKeyMapTest, PhysicalKeysPressTheKeysOfTheSameName) {
    for (const KeyCase& c : kKeyCases) {
        const std::optional<Key> key = SdlKeyMap::KeyFor(c.scancode);
        // An assertion that ends the test is needed here, because the next line dereferences the
        // optional.
        ASSERT_TRUE(key.has_value()) << c.controlName;
        EXPECT_EQ(Keyboard::KeyName(*key), c.controlName);
    }
}

TEST(SdlKeyMapTest, EveryKeyHasExactlyOnePhysicalKey) {
    // An insert reports false for a value already in the set, so a key or a scancode listed twice
    // fails at its second entry.
    std::set<int> keys;
    std::set<int> scancodes;
    for (const ScancodeKey& entry : SdlKeyMap::entries) {
        EXPECT_TRUE(keys.insert(static_cast<int>(entry.key)).second) << Keyboard::KeyName(entry.key);
        EXPECT_TRUE(scancodes.insert(entry.scancode).second) << Keyboard::KeyName(entry.key);
        EXPECT_NE(entry.scancode, SDL_SCANCODE_UNKNOWN) << Keyboard::KeyName(entry.key);
    }
    // Key values run from 0 up to Count, so a key added to the enum without a scancode fails here
    // and is named in the message.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        EXPECT_TRUE(keys.contains(i)) << Keyboard::KeyName(static_cast<Key>(i)) << " cannot be pressed";
    }
}

TEST(SdlKeyMapTest, KeysTheKeyboardLacksAreIgnored) {
    // Apart from the unknown code these are real scancodes, and they must give no key at all, not
    // a nearby one.
    for (const SDL_Scancode scancode :
         {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_F13, SDL_SCANCODE_AUDIONEXT}) {
        EXPECT_FALSE(SdlKeyMap::KeyFor(scancode).has_value()) << scancode;
    }
}

TEST(SdlPointerMapTest, ButtonsBeyondTheThirdAreIgnored) {
    EXPECT_EQ(SdlPointerMap::ButtonFor(SDL_BUTTON_LEFT), MouseButton::Left);
    EXPECT_EQ(SdlPointerMap::ButtonFor(SDL_BUTTON_MIDDLE), MouseButton::Middle);
    EXPECT_EQ(SdlPointerMap::ButtonFor(SDL_BUTTON_RIGHT), MouseButton::Right);
    EXPECT_FALSE(SdlPointerMap::ButtonFor(SDL_BUTTON_X1).has_value());
    EXPECT_FALSE(SdlPointerMap::ButtonFor(SDL_BUTTON_X2).has_value());
}

TEST(SdlPointerMapTest, WindowPointsBecomePixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        int windowWidth, windowHeight, drawableWidth, drawableHeight;
        Vector2 expected;
    };
    const Case cases[] = {
        {0, 0, 800, 600, 800, 600, {0, 600}},
        {800, 600, 800, 600, 800, 600, {800, 0}},
        {200, 150, 800, 600, 800, 600, {200, 450}},
        // A high-density display: twice the pixels of window units.
        {200, 150, 800, 600, 1600, 1200, {400, 900}},
        // A window reported as empty while minimised must not divide by zero.
        {10, 10, 0, 0, 0, 0, {10, -10}},
    };
    for (const Case& c : cases) {
        // Window y grows downwards and screen y upwards, so (200, 150) in an 800 x 600 window
        // gives y = 600 - 150 = 450. With twice the pixels both values double, to 400 and 900. For
        // the empty window the scale counts as 1, which leaves 0 - 10 = -10.
        const Vector2 p = SdlPointerMap::ScreenPosition(c.x, c.y, c.windowWidth, c.windowHeight,
                                                        c.drawableWidth, c.drawableHeight);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
    // Finger positions are fractions of the window from its top left: 0.25 x 1600 = 400, and (1 -
    // 0.25) x 1200 = 900.
    const Vector2 finger = SdlPointerMap::FingerPosition(0.25f, 0.25f, 1600, 1200);
    EXPECT_FLOAT_EQ(finger.x, 400.0f);
    EXPECT_FLOAT_EQ(finger.y, 900.0f);
}

TEST(FingerIdsTest, FingersDownTogetherNeverShareAnIdAndReusedSystemIdsGetFreshOnes) {
    FingerIds ids;
    // These system ids do not fit in 32 bits, while Begin hands out an int, so an id cannot simply
    // be cast.
    const int first = ids.Begin(900000000001);
    const int second = ids.Begin(900000000002);
    EXPECT_NE(first, second);
    // A repeated down for a finger already down keeps its id.
    EXPECT_EQ(ids.Begin(900000000001), first);
    EXPECT_EQ(ids.Find(900000000002), second);

    // End returns the id the finger had and forgets it, so both a later Find and a second End come
    // back empty.
    EXPECT_EQ(ids.End(900000000001), first);
    EXPECT_FALSE(ids.Find(900000000001).has_value());
    EXPECT_FALSE(ids.End(900000000001).has_value());

    // The system reuses its id for the next finger; the touch screen must see a new touch.
    const int third = ids.Begin(900000000001);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);

    // EndAll returns the fingers still down and forgets them. The order is compared too: second
    // comes before third, although third has the lower system id.
    EXPECT_EQ(ids.EndAll(), (std::vector<int>{second, third}));
    EXPECT_FALSE(ids.Find(900000000002).has_value());
}

#endif
