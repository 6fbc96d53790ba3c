// The generated game directory: every picture, sound and the help file the game reads, at the
// sizes and in the colour conventions the game relies on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/sound_cues.h"
#include "platform/gfx/dib.h"
#include "platform/help/help_file.h"
#include "platform/sound/sound_length.h"
#include "screen/map_tables.h"
#include "support/golden.h"

namespace {

// These tests hold the files of the built game directory against what the game's code expects of
// them. ReadBytes and Load bring a file in, and each test then checks one kind of file against
// sizes, palette indices, playing lengths or help contexts, taken from lists kept here or from the
// game's own tables. GamePalette() rebuilds the colours that the picture tests compare with. One
// test runs the asset generator again into a scratch directory and compares the bytes, and another
// compares a few pictures with stored goldens. The build must have filled the directory before
// they run.
const std::string GameDir = ORVANTI_BUILD_DIR "/game/";
// Zero is never the size of a usable picture, so it can mark a width or height that the picture
// test leaves uncompared.
constexpr int Any = 0;

// A missing file raises no failure here: the stream yields nothing and the result is empty.
// Callers notice through a failed parse, a size check or an unequal comparison, so a new caller
// needs such a check as well.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// True only when the parser reports Ok, so the tests assert the result before they touch `dib`.
bool Load(const std::string& relative, TDib& dib) {
    return ParseBmp(ReadBytes(GameDir + relative), dib) == BmpStatus::Ok;
}

struct Picture {
    std::string path;
    int width, height;
};

std::string Res(int id) {
    return "RES/" + std::to_string(id) + ".BMP";
}

// Every picture file with the size the screens draw it at (Any where it is stretched or tiled).
std::vector<Picture> Pictures() {
    // The fixed entries come first and the numbered series are appended by the loops below, 772
    // pictures in all. A picture added here also needs the sum in the picture test raised, and the
    // count in the generator test if the generator writes it.
    std::vector<Picture> p = {
        {"GF/CmnBg.bmp", 640, 480},
        {"GF/NewBg.bmp", Any, Any},
        {"GF/SaveBg.bmp", Any, Any},
        {"GF/LoadBg.bmp", Any, Any},
        {"GF/SelLvBg.bmp", Any, Any},
        {"GF/SelDBg.bmp", Any, Any},
        {"GF/MsgBg.bmp", 634, 20},
        {"GF/DaimBg.bmp", 368, 60},
        {"GF/KuniBg.bmp", 272, 60},
        {"GF/YearBg.bmp", 104, 60},
        {"GF/SDataBg.bmp", 260, 131},
        {"GF/GDataBg.bmp", 392, 128},
        {"GF/OrgBg.bmp", 376, 384},
        {"GF/CBListBg.bmp", 456, 276},
        {"GF/CGListBg.bmp", 432, 276},
        {"GF/CSListBg.bmp", 360, 276},
        {"GF/CKListBg.bmp", 296, 276},
        {"GF/DListC.bmp", Any, Any},
        {"GF/P2VBG.bmp", 91, 327},
        {"GF/P2HBG.bmp", 337, 87},
        {"GF/P3VBG.bmp", 91, 327},
        {"GF/P3HBG.bmp", 337, 87},
        {"GF/P4VBG.bmp", 91, 327},
        {"GF/P4HBG.bmp", 337, 87},
        {"GF/SCmdVBG.bmp", 91, 200},
        {"GF/SCmdHBG.bmp", 196, 87},
        {"GF/BListC1.bmp", Any, Any},
        {"GF/BListC2.bmp", Any, Any},
        {"GF/GListC1.bmp", Any, Any},
        {"GF/GListC2.bmp", Any, Any},
        {"GF/GListC3.bmp", Any, Any},
        {"GF/GListC4.bmp", Any, Any},
        {"GF/DInfoBg.bmp", 624, 88},
        {"GF/FOpHBg.BMP", 634, 438},
        {"GF/FOpABg.BMP", 634, 438},
        {"GF/FOpKBg.BMP", 634, 438},
        {"GF/FOpYBg.BMP", 634, 438},
        {"GF/FOpPHBg.BMP", 635, 438},
        {"GF/FOpPABg.BMP", 635, 438},
        {"GF/FOpPKBg.BMP", 635, 438},
        {"GF/FOpPYBg.BMP", 635, 438},
        {"GF/BattleBd.bmp", 634, 68},
        {"GF/COpBg.bmp", 640, 395},
        {"GF/SZinBg.bmp", 580, 100},
        {"GF/SelUBg.bmp", 261, 85},
        {"GF/SelBBg.bmp", 524, 242},
        {"GF/PUnitBg.bmp", 524, 242},
        {"GF/FComBg1.bmp", 144, 95},
        {"GF/FComBg2.bmp", 144, 164},
        {"MAP/Map000.bmp", 640, 475},
        {"MAP/SubMap.bmp", 4738, 3522},
        {"MAP/SubMapS.bmp", 2369, 1761},
        {"ENDING/FUSUMAL.BMP", 212, 400},
        {"ENDING/FUSUMAR.BMP", 212, 400},
        {"ENDING/KANPAKU.BMP", 640, 272},
        {"ENDING/ENDSIRO.BMP", 640, 272},
        {"ENDING/RAKUJYO.BMP", 640, 475},
        {"RES/ICON1001.BMP", 32, 32},
        {"RES/ICON1002.BMP", 32, 32},
        {"RES/CURSOR1000.BMP", 32, 32},
        {Res(1), 1, 1},
        {Res(8), 48, 156},
        {Res(9), 96, 312},
    };
    for (int n = 0; n < 12; ++n) p.push_back({"GF/SIROPIC" + std::to_string(n) + ".BMP", 260, 98});
    for (int id = 10; id <= 63; ++id) p.push_back({Res(id), 90, 62});
    for (int id = 64; id <= 66; ++id) p.push_back({Res(id), 90, 45});
    for (int id = 67; id <= 71; ++id) p.push_back({Res(id), 127, 68});
    for (int id = 72; id <= 77; ++id) p.push_back({Res(id), 90, 62});
    for (int id = 78; id <= 87; ++id) p.push_back({Res(id), Any, Any});
    // Only ids 399 to 422 have a fixed size of 90 by 62. The other ids in this run are checked for
    // format and palette but not for size.
    for (int id = 100; id <= 446; ++id)
        p.push_back(
            {Res(id), 399 <= id && id <= 422 ? 90 : Any, 399 <= id && id <= 422 ? 62 : Any});
    for (int set = 0; set < 4; ++set)
        for (int k = 0; k < 68; ++k) {
            // The two-digit province number is part of the file name: set 2 and province 7 give
            // MAP/MAP2_07.BMP.
            char name[32];
            std::snprintf(name, sizeof name, "MAP/MAP%d_%02d.BMP", set, k);
            // Fields 2 and 3 of a province's rectangle are its width and height; fields 0 and 1
            // are its place on the map, which the overlay test uses.
            p.push_back({name, ProvinceOverlayRect[k][2], ProvinceOverlayRect[k][3]});
        }
    return p;
}

// The numbering has gaps (there is no E12, for instance), so the names are listed instead of
// generated. The generator test counts these 26 files too.
const char* const EventFiles[] = {"E1",  "E2",  "E3",  "E4",    "E5",  "E6",  "E7",  "E8",  "E9",
                                  "E10", "E11", "E13", "E16",   "E17", "E18", "E19", "E20", "E20_1",
                                  "E23", "E24", "E25", "E25_1", "E26", "E27", "E28", "E14"};

const TColor BaseColors[8] = {{0, 0, 0},     {0, 0, 192},   {208, 80, 80}, {240, 160, 192},
                              {64, 144, 64}, {0, 208, 208}, {208, 208, 0}, {255, 255, 255}};

// The game palette as the game builds it: resource 1's colours, the base colours, black.
std::vector<TColor> GamePalette() {
    TDib carrier;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // don't compile in a function that returns a vector.
    EXPECT_TRUE(Load(Res(1), carrier));
    std::vector<TColor> gp = carrier.Colors();
    // Cuts off the reader's padding so that the base colours land on indices 146 to 153. Without
    // the cut they would follow index 255, and the last resize would drop them again.
    gp.resize(146);
    gp.insert(gp.end(), BaseColors, BaseColors + 8);
    gp.resize(256);
    return gp;
}

TEST(GameAssets, EveryPictureIsAnEightBitFileOfItsSizeInTheGamePalette) {
    const std::vector<TColor> gp = GamePalette();
    const std::vector<Picture> pictures = Pictures();
    // The terms are the GF backgrounds, the SIROPIC series, the map files (3 + 4 * 68), the
    // endings, the icons with the cursor, and the numbered resources (3 + 54 + 3 + 5 + 6 + 10 +
    // 347).
    EXPECT_EQ(pictures.size(), 49u + 12 + 275 + 5 + 3 + 428);
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path);
        TDib dib;
        ASSERT_TRUE(Load(p.path, dib));
        // In a BMP header the sign of the height gives the row order, and positive means
        // bottom-up. The size comparison below therefore uses Rows().
        EXPECT_GT(dib.Height(), 0) << "bottom-up rows";
        if (p.width != Any) {
            EXPECT_EQ(dib.Width(), p.width);
        }
        if (p.height != Any) {
            EXPECT_EQ(dib.Rows(), p.height);
        }
        // The carrier holds only the first 146 colours, so its padded table lacks the base colours
        // at 146 to 153 and can't equal the full palette.
        if (p.path == Res(1)) continue;
        EXPECT_EQ(dib.Colors(), gp);
        int highest = 0;
        for (int y = 0; y < dib.Rows(); ++y)
            for (int x = 0; x < dib.Width(); ++x) highest = std::max<int>(highest, dib.Row(y)[x]);
        // 146 + 8 colours are in use, so 153 is the last meaningful index; from 154 on the palette
        // is only filler.
        EXPECT_LE(highest, 153);
    }
}

TEST(GameAssets, PaletteCarrierHas146ColoursWithDistinctTransparentKeys) {
    // The file lists 146 colours (the reader pads every table to 256).
    const auto bytes = ReadBytes(GameDir + Res(1));
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the count read below at
    // offset 46, the header's number of colours used, is in range.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[46] | bytes[47] << 8, 146);
    const std::vector<TColor> gp = GamePalette();
    // Keys 12 and 65 belong to the sprites and markers, and 122 is 0x7A, the key of the province
    // overlays. The comparison stops before 154 because the black filler there repeats one colour.
    for (int key : {12, 65, 122})
        for (int i = 0; i < 154; ++i)
            if (i != key) {
                EXPECT_NE(gp[size_t(i)], gp[size_t(key)]) << key << " vs " << i;
            }
    // The endings shade their texts with these greys and the frame colour.
    for (TColor wanted :
         {TColor(0x20, 0x20, 0x20), TColor(0x60, 0x60, 0x60), TColor(0xA0, 0xA0, 0xA0),
          TColor(0xE0, 0xE0, 0xE0), TColor(220, 220, 240)})
        EXPECT_NE(std::find(gp.begin(), gp.begin() + 146, wanted), gp.begin() + 146);
}

// Sprites are copied with a key: their corners are the key, and the key is not all there is.
TEST(GameAssets, SpritesAndMarkersAreDrawnOverTheirTransparentKey) {
    struct Range {
        int first, last, key;
    };
    // Ids 64 to 66 use key 65 and the other three ranges use key 12. The ranges with key 12 are
    // the 90 by 62 pictures of Pictures().
    for (const Range& r :
         {Range{10, 63, 12}, Range{72, 77, 12}, Range{399, 422, 12}, Range{64, 66, 65}})
        for (int id = r.first; id <= r.last; ++id) {
            SCOPED_TRACE(id);
            TDib dib;
            ASSERT_TRUE(Load(Res(id), dib));
            const int w = dib.Width(), h = dib.Rows();
            EXPECT_EQ(dib.Row(0)[0], r.key);
            EXPECT_EQ(dib.Row(h - 1)[w - 1], r.key);
            int drawn = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) drawn += dib.Row(y)[x] != r.key;
            // A sprite of 90 by 62 has 5580 pixels, so 100 is a low bar that catches a blank or
            // nearly blank picture and says nothing about its shape.
            EXPECT_GT(drawn, 100);
        }
}

TEST(GameAssets, OverlaysCoverExactlyTheirProvinceAndTheNeutralSetMatchesTheMap) {
    const std::vector<uint8_t> raster =
        ReadBytes(ORVANTI_BUILD_DIR "/generated/province_map_640x475.raw");
    // One byte per map pixel, row after row, holding the number of the province there. The size is
    // asserted first because the loops index the raster without further checks.
    ASSERT_EQ(raster.size(), 640u * 475);
    TDib map;
    ASSERT_TRUE(Load("MAP/Map000.bmp", map));
    for (int set = 0; set < 4; ++set)
        for (int k = 0; k < 68; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "MAP/MAP%d_%02d.BMP", set, k);
            SCOPED_TRACE(name);
            TDib o;
            ASSERT_TRUE(Load(name, o));
            const int32_t* r = ProvinceOverlayRect[k];
            int mismatches = 0, land = 0;
            for (int y = 0; y < r[3]; ++y)
                for (int x = 0; x < r[2]; ++x) {
                    // Overlay coordinates are moved to map coordinates by the rectangle's corner.
                    // With a corner at (100, 50), overlay pixel (3, 2) is map pixel (103, 52),
                    // which is raster byte 52 * 640 + 103 = 33383.
                    const int mx = r[0] + x, my = r[1] + y;
                    const bool inside = raster[size_t(my) * 640 + mx] == k;
                    const uint8_t v = o.Row(y)[x];
                    land += inside;
                    // Inside the province the key is wrong in every set, and in set 0 the pixel
                    // must also equal the map's. Outside it, anything but the key is wrong.
                    // Counting mismatches gives one failure for an overlay instead of one for each
                    // pixel.
                    if (inside ? v == 0x7A || (set == 0 && v != map.Row(my)[mx]) : v != 0x7A)
                        ++mismatches;
                }
            EXPECT_EQ(mismatches, 0);
            // With no pixel of its province under the rectangle, an overlay made only of key
            // colour would show no mismatches, so at least one land pixel is required.
            EXPECT_GT(land, 0);
        }
    // The map's sea and land never use the overlay key, so hit tests only see it outside.
    for (int y = 0; y < 475; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_NE(map.Row(y)[x], 0x7A);
}

TEST(GameAssets, EventPicturesUseOnlyTheFirst64Colours) {
    for (const char* e : EventFiles) {
        SCOPED_TRACE(e);
        TDib dib;
        ASSERT_TRUE(Load(std::string("EVENT/") + e + ".BMP", dib));
        EXPECT_EQ(dib.Width(), 471);
        EXPECT_EQ(dib.Rows(), 268);
        // The colours themselves are not compared with the game palette here; the rule is about
        // the indices, which must stay in 0 to 63.
        EXPECT_GE(dib.NumColors(), 64);
        int highest = 0;
        for (int y = 0; y < dib.Rows(); ++y)
            for (int x = 0; x < dib.Width(); ++x) highest = std::max<int>(highest, dib.Row(y)[x]);
        EXPECT_LT(highest, 64);
    }
}

TEST(GameAssets, MusicAndEffectsParseWithTheirLengths) {
    // KOUSHIN stands in both lists, once as a .MID and once as a .WAV. The 12 and 14 names make
    // the 26 sound files in the generator test's count.
    const char* const music[] = {"KOUSHIN", "GOUZOKU", "DAIMYOU", "SENGOKU", "HASYA", "TENBITO",
                                 "KASSEN",  "CHOUTEI", "END",     "MAKE",    "GOOD",  "BAD"};
    const char* const effects[] = {"ERROR",  "HIKINUKI", "FAIL",    "KOUGEKI", "TOTSU",
                                   "TEPPOU", "ZENSHIN",  "KOUTAI",  "KYOUSHU", "HOUI",
                                   "SEIKOU", "SHIPPAI",  "KOUSHIN", "TAIKOU"};
    for (const char* m : music) {
        SCOPED_TRACE(m);
        uint64_t ms = 0;
        ASSERT_TRUE(
            SoundLengthMs(ReadBytes(GameDir + "SOUND/" + m + ".MID"), SoundKind::Sequencer, ms));
        // Music must last from 8 seconds to 2 minutes, and the effects below from a tenth of a
        // second to 2 seconds.
        EXPECT_GE(ms, 8000u);
        EXPECT_LE(ms, 120000u);
    }
    for (const char* e : effects) {
        SCOPED_TRACE(e);
        uint64_t ms = 0;
        ASSERT_TRUE(SoundLengthMs(ReadBytes(GameDir + "SOUND/" + e + ".WAV"), SoundKind::Wave, ms));
        EXPECT_GE(ms, 100u);
        EXPECT_LE(ms, 2000u);
    }
}

TEST(GameAssets, HelpHasContentsAndASectionForEveryMenuCommand) {
    const std::vector<uint8_t> bytes = ReadBytes(GameDir + "VARNETA.HLP");
    const std::vector<HelpSection> sections =
        ParseHelpFile(std::string(bytes.begin(), bytes.end()));
    // Must be fatal: front() and begin() + 1 below need at least one section.
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.front().title, "目次");
    const uint32_t commands[] = {55530, 55531, 55532, 55539, 24310, 1,     2,     55542,
                                 55534, 55533, 55535, 55543, 55544, 55545, 55546, 55547,
                                 55548, 55536, 55537, 55538, 55549, 55553, 55551, 55552,
                                 55556, 55557, 3,     4,     6,     5,     55554, 55541};
    for (uint32_t id : commands) {
        // The search starts behind the contents page, so that page can't stand in for a command's
        // own section. The count below includes it, so a context it shares with a command fails as
        // a duplicate.
        const auto it = std::find_if(sections.begin() + 1, sections.end(),
                                     [&](const HelpSection& s) { return s.context == id; });
        ASSERT_NE(it, sections.end()) << id;
        EXPECT_FALSE(it->lines.empty()) << id;
        EXPECT_EQ(std::count_if(sections.begin(), sections.end(),
                                [&](const HelpSection& s) { return s.context == id; }),
                  1)
            << id;
    }
}

TEST(GameAssets, OpeningProgramRunsAndSucceeds) {
    const std::string op = GameDir + "OP.EXE";
    struct stat st {};
    ASSERT_EQ(stat(op.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    // Zero from system() means that the shell started the program and it exited with status 0.
    EXPECT_EQ(std::system((op + " > /dev/null").c_str()), 0);
}

// Every group written again into a scratch directory gives the same bytes.
TEST(GameAssets, GeneratorIsDeterministic) {
    namespace fs = std::filesystem;
    const fs::path scratch = ORVANTI_BUILD_DIR "/tests/assets_again";
    // Leftovers of an earlier run would be compared and counted with the new files.
    fs::remove_all(scratch);
    for (const char* group : {"faces", "resources", "sprites", "windows", "battle", "maps",
                              "events", "endings", "sounds", "help"}) {
        const std::string cmd = std::string(ORVANTI_BUILD_DIR "/orvanti-assets ") + group + " " +
                                ORVANTI_TEST_DATA "/../tools/assets " ORVANTI_BUILD_DIR
                                                  "/generated " +
                                scratch.string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(scratch)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), scratch);
        // A file absent from the game directory reads as empty and so differs from the one just
        // written.
        EXPECT_EQ(ReadBytes(e.path().string()), ReadBytes(GameDir + rel.string())) << rel;
        ++files;
    }
    // The loop sees only files that were written again, so the total is what catches a group that
    // writes too few. The terms are resources, icons with cursor, GF, MAP, EVENT, ENDING, SOUND
    // and the help file.
    EXPECT_EQ(files, 428 + 3 + 61 + 275 + 26 + 5 + 26 + 1);
    fs::remove_all(scratch);
}

// Resolves each index through the picture's own colour table, so the goldens compare visible
// colours and not palette indices.
Surface ToSurface(const TDib& dib) {
    Surface s(dib.Width(), dib.Rows());
    for (int y = 0; y < dib.Rows(); ++y)
        for (int x = 0; x < dib.Width(); ++x) s.Row(y)[x] = dib.GetColor(dib.Row(y)[x]).Pixel();
    return s;
}

TEST(GameAssets, LooksMatchTheGoldens) {
    const struct {
        std::string file, golden;
    } goldens[] = {{"MAP/Map000.bmp", "national_map"}, {"GF/DaimBg.bmp", "house_palette"},
                   {Res(293), "start_button"},         {Res(9), "castle_icons"},
                   {Res(15), "unit_sprite"},           {"GF/FOpHBg.BMP", "battle_field"},
                   {Res(185), "vertical_caption"}};
    for (const auto& g : goldens) {
        SCOPED_TRACE(g.file);
        TDib dib;
        ASSERT_TRUE(Load(g.file, dib));
        ExpectMatchesGolden(ToSurface(dib), "tools/golden/" + g.golden);
    }
}

}  // namespace

// The game's own tables that name files find each of them in the game directory.
TEST(GameAssets, EveryFileTheGameNamesIsThere) {
    std::vector<std::string> named;
    for (const char* cue : MusicCues)
        if (*cue) named.push_back(cue);
    for (const char* cue : EffectCues) named.push_back(cue);
    for (const std::string& path : named) {
        std::string relative = path;
        // The game's tables may separate folders with backslashes, which are no separators for the
        // file system these tests run on.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        EXPECT_FALSE(ReadBytes(GameDir + relative).empty()) << path;
    }
}
