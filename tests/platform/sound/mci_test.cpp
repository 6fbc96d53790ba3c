/*
 * Tests the MCI calls that open, play, stop and close sound files, on the headless backend. The
 * fixture writes sound files to a temporary directory and creates a window that records each
 * MM_MCINOTIFY with its time. RunUntil pumps messages up to a given platform time, after which the
 * tests compare the notices, and in places the backend's sound log, with what the calls should
 * have caused.
 */
#include "platform/sound/mci.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/ui/window.h"
#include "sound_fixtures.h"

namespace fs = std::filesystem;

namespace {

// One notification as received: the result code from wParam, the device from lParam and the
// platform time. The defaulted comparison lets whole lists be checked at once.
struct Notice {
    uint64_t code;
    int64_t device;
    uint64_t at;
    friend bool operator==(const Notice&, const Notice&) = default;
};

class Listener : public TWindow {
  public:
    Listener() : TWindow(nullptr) { Attr.Style = WS_POPUP; }
    int64_t WindowProc(const Message& m) override {
        // The message is recorded and still passed on to TWindow.
        if (m.code == MM_MCINOTIFY) notices.push_back({m.wParam, m.lParam, Platform::Get().Now()});
        return TWindow::WindowProc(m);
    }
    std::vector<Notice> notices;
};

class Mci : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessBackend>();
        // Taken before the move, which leaves b empty.
        backend = b.get();
        Platform::Start(std::move(b));
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("orvanti_mci_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sound");
        Save("sound/KOUSHIN.MID", MakeMidi());
        Save("sound/error.wav", MakeWave(250));
        // Only the four-letter tag, so the file exists but cannot be read as a wave.
        Save("sound/BROKEN.WAV", {'R', 'I', 'F', 'F'});
        listener = new Listener;
        listener->Create();
    }
    void TearDown() override {
        delete listener;
        Platform::Stop();
        fs::remove_all(dir);
    }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    // The program directory with its backslash, as the game builds full sound paths.
    std::string Path(const std::string& name) { return dir.string() + "\\SOUND\\" + name; }
    // Relies on Pump() moving the platform clock forward; if it stood still, this would never
    // return.
    void RunUntil(uint64_t t) {
        while (Platform::Get().Now() < t) app.Pump();
    }
    // Constructed before SetUp() starts the platform and destroyed after TearDown() stops it.
    TApplication app{"mci"};
    HeadlessBackend* backend = nullptr;
    Listener* listener = nullptr;
    fs::path dir;
};

TEST_F(Mci, PlayToTheEndNotifiesAfterTheFilesLength) {
    uint32_t music = 0, effect = 0, ending = 0;
    ASSERT_EQ(MciOpen(Path("KOUSHIN.MID"), music), 0u);
    ASSERT_EQ(MciOpen(Path("ERROR.WAV"), effect), 0u);
    ASSERT_EQ(MciOpen(Path("koushin.mid"), ending), 0u);
    EXPECT_NE(music, effect);
    EXPECT_NE(music, ending);

    const WindowId w = listener->GetHandle();
    const uint64_t start = Platform::Get().Now();
    ASSERT_EQ(MciPlay(music, w), 0u);
    ASSERT_EQ(MciPlay(effect, w), 0u);
    ASSERT_EQ(MciPlay(ending, 0), 0u);  // no notice asked for
    RunUntil(start + 2000);
    // Notices come in the order the sounds end, not the order they were started: the 250 ms wave
    // before the 1250 ms tune.
    EXPECT_EQ(listener->notices,
              (std::vector<Notice>{{MCI_NOTIFY_SUCCESSFUL, effect, start + 250},
                                   {MCI_NOTIFY_SUCCESSFUL, music, start + 1250}}));
    // Stopping or closing after the end owes nothing more.
    EXPECT_EQ(MciStop(music), 0u);
    for (uint32_t d : {music, effect, ending}) EXPECT_EQ(MciClose(d), 0u);
    EXPECT_EQ(listener->notices.size(), 2u);

    const std::string file = (dir / "sound" / "error.wav").string();
    const std::vector<SoundLogEntry>& log = backend->Sound().Log();
    ASSERT_GE(log.size(), 4u);
    // Entry 1 because the effect was the second device opened. The path is logged as it is spelled
    // on disk, not as it was passed in.
    EXPECT_EQ(log[1], (SoundLogEntry{"open", effect, file}));
    EXPECT_TRUE(std::find(log.begin(), log.end(), SoundLogEntry{"play", effect, file}) !=
                log.end());
    EXPECT_EQ(log.back(),
              (SoundLogEntry{"close", ending, (dir / "sound" / "KOUSHIN.MID").string()}));
}

TEST_F(Mci, StopSupersedeAndClose) {
    uint32_t d = 0;
    ASSERT_EQ(MciOpen(Path("ERROR.WAV"), d), 0u);
    const WindowId w = listener->GetHandle();
    MciPlay(d, w);
    RunUntil(Platform::Get().Now() + 100);
    MciPlay(d, w);  // again from the start: the first notice is superseded
    const uint64_t restart = Platform::Get().Now();
    RunUntil(restart + 100);
    MciStop(d);
    // Well past the 250 ms length, so a stopped sound that still reported success would be caught.
    RunUntil(restart + 1000);
    MciPlay(d, w);
    MciClose(d);
    // Pumped once more so that the notice caused by closing is delivered before the list is read.
    app.Pump();
    std::vector<uint64_t> codes;
    for (const Notice& n : listener->notices) {
        codes.push_back(n.code);
        EXPECT_EQ(n.device, d);
    }
    EXPECT_EQ(codes, (std::vector<uint64_t>{MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED,
                                            MCI_NOTIFY_ABORTED}));
}

TEST_F(Mci, Errors) {
    // A failed open must not write the device number, so 99 has to survive all three attempts.
    uint32_t d = 99;
    EXPECT_EQ(MciOpen(Path("MISSING.WAV"), d), MCIERR_FILE_NOT_FOUND);
    EXPECT_EQ(MciOpen(dir.string() + "\\", d), MCIERR_EXTENSION_NOT_FOUND);  // an empty cue
    EXPECT_EQ(MciOpen(Path("BROKEN.WAV"), d), MCIERR_INVALID_FILE);
    EXPECT_EQ(d, 99u);
    EXPECT_EQ(MciPlay(12345, 0), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(MciClose(12345), MCIERR_INVALID_DEVICE_ID);
    std::string text;
    EXPECT_TRUE(MciGetErrorString(MCIERR_FILE_NOT_FOUND, text));
    EXPECT_FALSE(text.empty());
    // None of the failed calls reached the backend.
    EXPECT_TRUE(backend->Sound().Log().empty());
}

}  // namespace
