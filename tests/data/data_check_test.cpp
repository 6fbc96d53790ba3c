#include "data/data_check.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box.h"
#include "record_fixture.h"

// Consistent records: house 1 holds castle 0 with corps 64 (generals 10, 11), house 2
// castle 1 with corps 65 (general 12); independent corps 320 (general 13) holds castle 2.
class DataCheck : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Platform::Start(std::make_unique<HeadlessBackend>());
        MessageBoxLog().clear();
        Castle(0, 1);
        Castle(1, 2);
        Castle(2, kNoHouse);
        Corps(64, 1, 0, {10, 11});
        Corps(65, 2, 1, {12});
        Corps(320, kNoHouse, 2, {13});
    }
    void TearDown() override { Platform::Stop(); }

    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : MessageBoxLog()) {
            EXPECT_EQ(box.caption, "Data Check");
            EXPECT_EQ(box.type, unsigned{MB_OK});
            texts.push_back(box.text);  // CP932, as the expected literals
        }
        return texts;
    }
};

TEST_F(DataCheck, ConsistentRecordsGiveNoBox) {
    Daim[3].corpsList[0] = 64;  // a destroyed house's list is not read
    CheckGameData();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DataCheck, EachFaultReportedAndNothingChanged) {
    Gun[65].members[1] = 14;  // a member whose corps field is none
    Corps(66, 2, 1, {15});
    Gun[66].castle = kNoCastle;  // reported with the corps, not again with the house
    Corps(67, 2, 1, {16});
    Siro[1].garrison[2] = kNoCorps;  // 67 is missing from its castle's garrison
    Busyo[17].corps = 64;            // not among 64's members
    Corps(68, 2, 0, {18});           // in house 2's list, standing in house 1's castle
    // Ids outside their arrays are reported, not followed.
    Corps(69, 2, 1, {19});
    Gun[69].members[1] = 0x500;
    Corps(70, 1, 0, {21});
    Gun[70].castle = 0x1234;
    Busyo[22].corps = 0x300;
    Daim[1].corpsList[5] = 0x400;

    auto image = [] {
        std::vector<unsigned char> bytes;
        auto add = [&](const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            bytes.insert(bytes.end(), b, b + n);
        };
        add(Busyo, sizeof Busyo);
        add(Gun, sizeof Gun);
        add(Daim, sizeof Daim);
        add(Kuni, sizeof Kuni);
        add(Siro, sizeof Siro);
        return bytes;
    };
    const std::vector<unsigned char> before = image();

    CheckGameData();

    const std::vector<std::string> expected = {
        "武将データ内の軍団番号が正しくありません[   E]",
        "軍団データ内の地点情報が正しくありません[  42:ffff]",
        "城データの軍団情報と軍団データの城情報が一致しません[  43]",
        "武将データ内の軍団番号が正しくありません[ 500]",
        "軍団データ内の地点情報が正しくありません[  46:1234]",
        "武将[ 17]データの軍団情報が正しくありません",
        "武将[ 22]データの軍団情報が正しくありません",
        "大名[ 1]の軍団番号[ 400]が正しくありません",
        "大名[ 2]の軍団[  44]が正しい城[  0]にいません",
    };
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(image(), before);
}
