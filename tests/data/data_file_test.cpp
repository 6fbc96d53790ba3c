/*
 * Exercises the data file calls on small files made inside a scoped program directory, checking
 * both results and message boxes. Failed reads, copies and existence checks throw FileLayerError,
 * whereas failed writes and appends return false so that the caller can go on. The box log and
 * Settings outlast a single call, so tests reset them between steps.
 */
#include "data/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "app/window_settings.h"
#include "support/headless_test.h"
#include "support/program_dir.h"

namespace {

class DataFileTest : public HeadlessTest {
  protected:
    void Put(const char* path, size_t bytes) {
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    }
    // CP932, like the literals of this file.
    std::string LastBox() const {
        // The empty log is tested first because back() needs at least one box.
        return MessageBoxLog().empty() ? "" : MessageBoxLog().back().text;
    }
    ScopedProgramDir dir{"data_file"};
};

TEST_F(DataFileTest, ReadsAreAllOrNothing) {
    Put("BUSYO.BIN", 99);
    char buf[100];
    Settings.InputEnabled = 1;
    // The buffer does hold 100 bytes; only the file, one byte short, makes this read fail.
    EXPECT_THROW(ReadDataFile(".\\BUSYO.BIN", buf, 100, sizeof buf), FileLayerError);
    EXPECT_EQ(LastBox(), ".\\BUSYO.BINの読込みに失敗しました(2)");
    // A failed read gives input back: its caller may refuse the file and go on.
    EXPECT_EQ(Settings.InputEnabled, 1);

    Settings.InputEnabled = 1;
    // Without this the box of the failed read above would still be in the log.
    MessageBoxLog().clear();
    EXPECT_THROW(ReadDataFile(".\\MISSING.BIN", buf, 10, sizeof buf), FileLayerError);
    EXPECT_TRUE(MessageBoxLog().empty());  // a missing file has no box of its own

    Settings.InputEnabled = 0;  // the former value comes back, also when it was 0
    // The lower-case name must find BUSYO.BIN, and a count equal to the file's size is enough.
    EXPECT_EQ(ReadDataFile(".\\busyo.bin", buf, 99, sizeof buf), 99);
    EXPECT_EQ(Settings.InputEnabled, 0);
    Settings.InputEnabled = 1;
}

TEST_F(DataFileTest, WholeFileReadNeverPassesItsBuffer) {
    Put("TITLE.BIN", 200);
    // Byte 80 is a guard behind the 80 bytes offered: the file holds only 'x', so an overrun would
    // replace the zero.
    std::vector<char> buf(81, '\0');
    EXPECT_EQ(ReadDataFile(".\\TITLE.BIN", buf.data(), -1, 80), 80);
    EXPECT_EQ(buf[80], '\0');
    // With -1 for the count a file shorter than the buffer is no failure; its own size, 16, is
    // returned.
    Put("SYSTEM.BIN", 16);
    EXPECT_EQ(ReadDataFile(".\\SYSTEM.BIN", buf.data(), -1, 80), 16);
}

TEST_F(DataFileTest, WritesOnlyWarn) {
    const char data[4] = {1, 2, 3, 4};
    EXPECT_TRUE(WriteDataFile(".\\OUT.BIN", data, 4));
    EXPECT_EQ(GetDataFileSize(".\\OUT.BIN"), 4);
    EXPECT_FALSE(WriteDataFile(".\\NO_DIR\\OUT.BIN", data, 4));
    EXPECT_EQ(LastBox(), ".\\NO_DIR\\OUT.BINはオープン出来ません");

    MessageBoxLog().clear();
    EXPECT_FALSE(AppendDataFile(".\\KANIME.BIN", data, 4));  // missing: nothing, silently
    EXPECT_TRUE(MessageBoxLog().empty());
    EXPECT_TRUE(AppendDataFile(".\\OUT.BIN", data, 4));
    EXPECT_EQ(GetDataFileSize(".\\OUT.BIN"), 8);
}

TEST_F(DataFileTest, CopyAndExistence) {
    Put("KANIME.BIN", 20);
    EXPECT_TRUE(CopyDataFile(".\\KANIME.BIN", ".\\COPY.BIN"));
    EXPECT_EQ(GetDataFileSize(".\\COPY.BIN"), 20);
    EXPECT_NO_THROW(CheckFileExists(".\\COPY.BIN"));
    EXPECT_THROW(CheckFileExists(".\\NONE.BIN"), FileLayerError);
    EXPECT_THROW(CopyDataFile(".\\NONE.BIN", ".\\COPY.BIN"), FileLayerError);
    EXPECT_EQ(LastBox(), "KANIME.BINが大きすぎです");
}

}  // namespace
