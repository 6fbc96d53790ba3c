/*
 * Checks that a snapshot followed by a restore brings back the five record arrays byte for byte,
 * and leaves the renames and the game state as they are. The arrays are filled with byte patterns,
 * copied into one flat image and compared as raw memory.
 */
#include "data/record_backup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/game_records.h"

namespace {

struct Image {
    std::vector<unsigned char> bytes;
    // Taking the array by reference keeps its full type, so sizeof covers all records and not just
    // a pointer.
    template <typename T>
    void Add(const T& array) {
        const auto* p = reinterpret_cast<const unsigned char*>(&array);
        bytes.insert(bytes.end(), p, p + sizeof array);
    }
};

Image RecordImage() {
    Image image;
    image.Add(Kuni);
    image.Add(Siro);
    image.Add(Daim);
    image.Add(Gun);
    image.Add(Busyo);
    return image;
}

void Fill(void* data, size_t size, unsigned seed) {
    auto* p = static_cast<unsigned char*>(data);
    // Equal positions differ whenever the seeds differ modulo 256: with seeds 1 and 11 each byte
    // is 10 apart. No byte can match by chance.
    for (size_t i = 0; i < size; ++i) p[i] = static_cast<unsigned char>(seed + i * 31);
}

}  // namespace

// An abandoned recruiting list must bring back everything it touched, also in the
// records of houses other than the player's.
TEST(RecordBackup, RestoreBringsBackEveryByte) {
    Fill(Kuni, sizeof Kuni, 1);
    Fill(Siro, sizeof Siro, 2);
    Fill(Daim, sizeof Daim, 3);
    Fill(Gun, sizeof Gun, 4);
    Fill(Busyo, sizeof Busyo, 5);
    const Image before = RecordImage();
    SnapshotRecords();

    Fill(Kuni, sizeof Kuni, 11);
    Fill(Siro, sizeof Siro, 12);
    Fill(Gun, sizeof Gun, 14);
    Fill(Busyo, sizeof Busyo, 15);
    // Daim is changed in single fields of three houses instead of being refilled. XOR with 0xFF
    // changes the byte whatever the pattern put there.
    Daim[0].gold = 1;
    Daim[60].relations[3] ^= 0xFF;
    Daim[37].scratchMark ^= 0xFF;
    // Without a real change the final comparison would prove nothing.
    ASSERT_NE(RecordImage().bytes, before.bytes);

    RestoreRecords();
    EXPECT_EQ(RecordImage().bytes, before.bytes);
}

TEST(RecordBackup, LeavesTheRenamesAndGameStateAlone) {
    BusyoRenames[3].year = 1570;
    SysDat.year = 1560;
    SnapshotRecords();
    // Written after the snapshot; a restore that covered these records would bring back 1570 and
    // 1560.
    BusyoRenames[3].year = 1580;
    SysDat.year = 1561;
    RestoreRecords();
    EXPECT_EQ(BusyoRenames[3].year, 1580);
    EXPECT_EQ(SysDat.year, 1561);
}
