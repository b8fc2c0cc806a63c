// Opening web pages: only https addresses reach the backend.

#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlOpenerTest, OnlyHttpsAddressesAreHandedToTheBackend) {
    engine::UrlOpener::SetBackend(nullptr);
    // Besides other schemes, an https address is refused when nothing follows the slashes or when
    // it holds a space or a line break.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/terms", true},
        {"http://example.org/terms", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://a.org/x y", false},
        {"javascript:alert(1)", false},
        {"https://a.org/\n--new-window", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::UrlOpener::OpenURL(c.url), c.opened) << c.url;
    }
    ASSERT_NE(engine::UrlOpener::recording(), nullptr);
    // One row of the table is accepted, so exactly one address may be recorded; a refused one that
    // still reached the backend would show here.
    EXPECT_EQ(engine::UrlOpener::recording()->opened, std::vector<std::string>{"https://example.org/terms"});
}

} // namespace
