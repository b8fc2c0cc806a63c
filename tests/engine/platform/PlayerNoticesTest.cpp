/*
 * Checks that a notice for the player is listed and announced once per text, however often it is
 * posted, until the list is cleared.
 */
#include "engine/platform/PlayerNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(PlayerNotices, EachTextIsListedAndRaisedOnceUntilCleared) {
    // The notices are shared by the whole process, so the test clears them before and after
    // itself.
    PlayerNotices::Clear();
    std::vector<std::string> raised;
    // Only the address matters: it names this subscription, and Unsubscribe must be given the same
    // one.
    static const char key = 0;
    PlayerNotices::Posted().Subscribe(&key, [&](const std::string& text) { raised.push_back(text); });

    EXPECT_TRUE(PlayerNotices::Post("The save folder is read-only: progress will not be kept."));
    EXPECT_TRUE(PlayerNotices::Post("Your save file is damaged."));
    // A problem reported again on each of 100 frames adds nothing to the list and raises nothing.
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_FALSE(PlayerNotices::Post("The save folder is read-only: progress will not be kept."));
    }
    const std::vector<std::string> expected = {"The save folder is read-only: progress will not be kept.",
                                               "Your save file is damaged."};
    EXPECT_EQ(PlayerNotices::All(), expected);
    EXPECT_EQ(raised, expected);

    PlayerNotices::Clear();
    EXPECT_TRUE(PlayerNotices::All().empty());
    EXPECT_TRUE(PlayerNotices::Post("Your save file is damaged.")) << "a cleared notice may come again";
    // Two before the clear and one after make three, so Clear leaves the subscriber in place.
    EXPECT_EQ(raised.size(), 3u);

    // The handler holds a reference to the local list, so it must go before the test returns.
    PlayerNotices::Posted().Unsubscribe(&key);
    PlayerNotices::Clear();
}

} // namespace
} // namespace engine
