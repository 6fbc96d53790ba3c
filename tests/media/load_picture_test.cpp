/*
 * Loads a small bitmap through LoadPictureOrSay, as the default type and as ZmBitMap, and then
 * asks for pictures that are not there. The message box log tells whether a load stayed quiet or
 * reported its failure.
 */
#include "media/load_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/zm_bitmap.h"
#include "support/headless_test.h"
#include "support/picture_rows.h"
#include "support/program_dir.h"

namespace {

class LoadPicture : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        std::filesystem::create_directories("RES");
        const std::vector<uint8_t> bytes = EncodeBmp(Picture({"ab"}));
        // Written in lower case while the tests ask for .\PIC.BMP, so the lookup has to cope with
        // the other case. The temporary stream closes at the end of this statement, before a test
        // reads the file.
        std::ofstream("pic.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ScopedProgramDir programDir{"load_picture"};
    const MissingPictureBox box{
        .text = "GF\\PIC.BMP", .caption = "No file find!!", .type = MB_OK | MB_ICONINFORMATION};
};

TEST_F(LoadPicture, ReadablePicturesComeWithoutABox) {
    const auto plain = LoadPictureOrSay(".\\PIC.BMP", box);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Rows(*plain), (std::vector<std::string>{"ab"}));
    const std::unique_ptr<ZmBitMap> marked = LoadPictureOrSay<ZmBitMap>(".\\PIC.BMP", box);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(Rows(*marked), (std::vector<std::string>{"ab"}));
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(LoadPicture, EachUnreadablePictureShowsItsBoxOnceAndGivesNull) {
    EXPECT_EQ(LoadPictureOrSay(".\\MISSING.BMP", box), nullptr);
    EXPECT_EQ(LoadPictureOrSay(3, box), nullptr);
    // One box for each failed load; stopping here keeps an empty log from passing the loop below
    // unnoticed.
    ASSERT_EQ(MessageBoxLog().size(), 2u);
    for (const MessageBoxRecord& shown : MessageBoxLog()) {
        EXPECT_EQ(shown.text, "GF\\PIC.BMP");
        EXPECT_EQ(shown.caption, "No file find!!");
        EXPECT_EQ(shown.type, MB_OK | MB_ICONINFORMATION);
    }
}

}  // namespace
