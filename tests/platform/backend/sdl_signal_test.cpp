#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/clock.h"

namespace fs = std::filesystem;

namespace {

void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A signal in the middle of the program's work does not cut it short: the work is finished and
// the program ends at the loop's next pass, as the signal's default would have ended it.
TEST(SdlSignalTest, ASignalEndsTheProgramAtTheNextPassNotMidWork) {
    const fs::path file =
        fs::temp_directory_path() / ("orvanti_signal_" + std::to_string(getpid()));
    fs::remove(file);
    const std::string whole(1 << 20, 'x');
    EXPECT_EXIT(
        {
            UseDummyDrivers();
            auto backend = CreateSdlBackend("test", {1024, 768});
            std::raise(SIGTERM);
            std::ofstream(file, std::ios::binary) << whole;
            backend->Wait(60000);  // does not sit out the wait
            std::vector<InputEvent> events;
            backend->Poll(events);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(ReadAll(file), whole);
    fs::remove(file);
}

// The game in the real window, told to end from outside while it waits for the player and while
// the computer houses play: it ends at once, leaves no half-written file and no save it made
// before changed.
TEST(SdlSignalTest, TheGameEndsPromptlyOnSigintAndSigterm) {
    struct Case {
        const char* script;
        int signal;
    };
    for (const Case c : {Case{.script = "signal_at_start", .signal = SIGINT},
                         Case{.script = "signal_in_play", .signal = SIGTERM}}) {
        SCOPED_TRACE(c.script);
        const fs::path data =
            fs::temp_directory_path() / ("orvanti_signal_data_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data / "D1");
        const std::string saved(4096, '\x5A');
        std::ofstream(data / "D1" / "SYSDAT.BIN", std::ios::binary) << saved;

        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(out[1], 1);
            close(out[0]);
            UseDummyDrivers();
            setenv("ORVANTI_BACKEND", "sdl", 1);
            setenv("ORVANTI_DATA_DIR", data.c_str(), 1);
            if (chdir(ORVANTI_BUILD_DIR "/game") != 0) _exit(120);
            const std::string script =
                std::string(ORVANTI_TEST_DATA "/platform/backend/") + c.script + ".script";
            execl(ORVANTI_BUILD_DIR "/orvanti-script", "orvanti-script", script.c_str(), nullptr);
            _exit(121);
        }
        close(out[1]);
        // The script says "state" when the moment has come.
        std::string seen;
        char buf[512];
        while (seen.find("state ") == std::string::npos) {
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 120000) <= 0) break;
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            seen.append(buf, size_t(n));
        }
        ASSERT_NE(seen.find("state "), std::string::npos) << seen;
        kill(child, c.signal);
        int status = 0;
        pid_t ended = 0;
        const uint64_t deadline = MonotonicNs() + 10'000'000'000ull;
        while ((ended = waitpid(child, &status, WNOHANG)) == 0 && MonotonicNs() < deadline)
            usleep(10000);
        if (ended == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the game went on after the signal";
        }
        close(out[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(ReadAll(data / "D1" / "SYSDAT.BIN"), saved);
        for (const auto& e : fs::recursive_directory_iterator(data))
            EXPECT_EQ(e.path().string().find(".NEW"), std::string::npos) << e.path();
        fs::remove_all(data);
    }
}

}  // namespace
