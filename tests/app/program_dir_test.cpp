#include "app/program_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

// The program directory ends with exactly one separator; sound paths are built on it.
TEST(ProgramDir, OneTrailingSeparator) {
    std::vector<char> keep(4096);
    ASSERT_TRUE(getcwd(keep.data(), keep.size()));
    ASSERT_EQ(chdir("/"), 0);
    InitProgramDir();
    EXPECT_EQ(ProgramDir, "/");
    ASSERT_EQ(chdir("/tmp"), 0);
    InitProgramDir();
    EXPECT_EQ(ProgramDir, "/tmp\\");
    EXPECT_EQ(PrefixProgramDir(std::string(400, 'x')).size(), 405u);  // no fixed length limit
    ASSERT_EQ(chdir(keep.data()), 0);
}
