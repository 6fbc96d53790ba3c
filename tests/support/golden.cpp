/*
 * Compares a drawn picture with a stored PNG, or stores the picture as the new reference when the
 * environment variable is exactly "1". Sizes are compared before pixels, so both pictures can be
 * read with the same coordinates. On a difference the drawn picture is saved in the build
 * directory for viewing.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>

void ExpectMatchesGolden(const Surface& picture, const std::string& relative) {
    const std::string path = std::string(ORVANTI_TEST_DATA) + "/" + relative + ".png";
    const char* update = std::getenv("ORVANTI_UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(picture.SavePng(path)) << path;
        return;
    }
    Surface golden;
    ASSERT_TRUE(golden.LoadPng(path))
        << "missing golden " << path << " (ORVANTI_UPDATE_GOLDENS=1 writes it)";
    ASSERT_EQ(golden.Width(), picture.Width());
    ASSERT_EQ(golden.Height(), picture.Height());
    int differing = 0;
    // Set only at the first difference, counted row by row from the top; both stay -1 when the
    // pictures agree.
    int firstX = -1, firstY = -1;
    for (int y = 0; y < golden.Height(); ++y)
        for (int x = 0; x < golden.Width(); ++x)
            if (golden.At(x, y) != picture.At(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    // Only the part after the last slash is kept: "tools/golden/castle_icons" gives
    // "castle_icons.actual.png".
    const std::string actual = std::string(ORVANTI_BUILD_DIR) + "/" +
                               relative.substr(relative.rfind('/') + 1) + ".actual.png";
    if (differing) picture.SavePng(actual);
    EXPECT_EQ(differing, 0) << "pixels differ from " << path << ", first at (" << firstX << ", "
                            << firstY << "); this run's picture: " << actual;
}
