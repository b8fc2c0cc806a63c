#include "engine/frontend/UiPainter.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Which file a sprite name reads: the screens' shapes and icons by bare name, picture addresses by
// their folders, and nothing for a name that would leave the content folder.
TEST(UiPainterPictureTest, ANameReadsItsSpriteOrItsAddressAndNeverAPathOutOfTheContent) {
    const std::string content = Application::contentPath();
    struct Case {
        const char* name;
        std::string file;
    };
    for (const Case& c :
         {Case{"Cash", content + "/sprites/Cash.png"},
          Case{"Icons/Maker/BMW", content + "/textures/Icons/Maker/BMW.png"},
          Case{"Bosses/Small/ROOK", content + "/textures/Bosses/Small/ROOK.png"}, Case{"../save", ""},
          Case{"Icons/../../save", ""}, Case{"/etc/passwd", ""}, Case{"", ""}}) {
        EXPECT_EQ(UiPainter::PictureFileOf(c.name), c.file) << c.name;
    }
}

} // namespace
