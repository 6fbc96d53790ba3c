#include "fuzz/load_fuzz.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr char kRecordFiles[][12] = {"BUSYO.BIN", "GUNDAN.BIN", "DAIMYO.BIN", "KUNI.BIN",
                                     "SIROB.BIN", "RBNAM.BIN",  "RSNAM.BIN",  "SYSDAT.BIN"};
// Any picture the game may draw; the case picks one by its seed.
constexpr char kAnyPicture[] = "a picture";
constexpr char kPictureDirs[][7] = {"GF", "MAP", "EVENT", "RES", "ENDING"};

std::vector<std::string> MakeTargets() {
    std::vector<std::string> t;
    for (const char* f : kRecordFiles) t.push_back(std::string("D0/") + f);
    for (const char* f : {"SYSTEM.BIN", "KANIME.BIN", "SYSCFG.SCF"})
        t.push_back(std::string("D0/") + f);
    for (const char* f : kRecordFiles) t.push_back(std::string("DA/") + f);
    for (const char* f : {"SYSTEM.BIN", "TITLE.BIN"}) t.push_back(std::string("DA/") + f);
    for (const char* f : {"GF/CmnBg.bmp", "GF/NewBg.bmp", "GF/LoadBg.bmp", "MAP/MAP0_00.BMP"})
        t.push_back(f);
    t.push_back(kAnyPicture);
    t.push_back("VARNETA.HLP");
    return t;
}

// A new game of the scenario DA (its house chosen, so nothing is asked) up to the player's turn.
const std::string kStartGame = R"(wait-window "Orvanti ～Zemlora～  ゲーム開始"
click-button 101
wait-window 新規シナリオ
click-button 101
wait-game
)";
// The scenario's own files are read by the new-game road; every other file by the road of the
// running game: help, File > Open of slot 1, a season of play.
const std::string kScenarioRoad = kStartGame + R"(autoplay 1
wait-game
boxes
)";
const std::string kSlotRoad = kStartGame + R"(key F1
idle 5
menu 55531
wait-window 保存シナリオ
pick-slot 1
wait-game
autoplay 1
wait-game
boxes
)";
// The template's save: two seasons played, then File > Save into slot 1.
const std::string kPrepare = kStartGame + R"(autoplay 2
wait-game
menu 55532
wait-window 保存シナリオ
click-button 101
wait-window 確認
click-button 100
idle 10
)";

const char kRefusal[] = "のデータが壊れているため読込めません";
const char* const kProgramEnded[] = {"ゲーム中に問題が発生しました",
                                     "アプリケーションを終了します"};

std::vector<char> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A new file in place of the old, which a case may share with the template.
void Write(const fs::path& p, const std::vector<char>& bytes) {
    fs::remove(p);
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsPicture(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".bmp";
}

// The palette's carrier and the first wallpaper are part of the MDI client: when either cannot
// be loaded the client is not built and the program ends, as it must.
bool BuildsTheClient(const fs::path& p) {
    return p.parent_path().filename() == "RES" &&
           (p.filename() == "1.BMP" || p.filename() == "78.BMP");
}

// The file a case damages, inside the case's directory.
fs::path TargetFile(const fs::path& dir, const Corruption& c, std::mt19937& rng) {
    const std::string& target = FuzzTargets()[c.target];
    if (target != kAnyPicture) return dir / target;
    std::vector<fs::path> pictures;
    for (const char* d : kPictureDirs)
        for (const fs::path& p : FilesIn(dir / d))
            if (IsPicture(p) && !BuildsTheClient(p)) pictures.push_back(p);
    return pictures.empty() ? dir / "GF/CmnBg.bmp" : pictures[rng() % pictures.size()];
}

void Corrupt(const fs::path& file, const Corruption& c, std::mt19937& rng) {
    std::vector<char> bytes = Read(file);
    const size_t size = bytes.size();
    switch (c.damage) {
        case Damage::Truncate:
            bytes.resize(size ? rng() % size : 0);
            break;
        case Damage::FillFF:
            if (size) {
                const size_t from = rng() % size;
                const size_t count = 1 + rng() % (size - from);
                std::fill_n(bytes.begin() + long(from), count, char(0xFF));
            }
            break;
        case Damage::FlipBytes:
            for (int n = 1 + int(rng() % 8); size && n > 0; --n)
                bytes[rng() % size] ^= char(1 + rng() % 255);
            break;
        case Damage::SwapFiles: {
            // Another file of the same directory (a picture for a picture) in its place.
            std::vector<fs::path> others;
            for (const fs::path& p : FilesIn(file.parent_path()))
                if (p != file && IsPicture(p) == IsPicture(file)) others.push_back(p);
            if (!others.empty()) bytes = Read(others[rng() % others.size()]);
            break;
        }
    }
    // The scenario's house stays chosen: the house choice is the player's, not the file's.
    if (file.filename() == "SYSDAT.BIN" && file.parent_path().filename() == "DA" &&
        bytes.size() > 8)
        bytes[8] = 3;
    Write(file, bytes);
}

// A battle record and a snapshot after it in the save's chronicle, so that a record's fields are
// damaged too (two seasons seldom bring a shown battle).
void AddChronicleBattle(const fs::path& chronicle) {
    std::vector<char> r(540, 0);
    const auto put16 = [&](size_t at, unsigned v) {
        r[at] = char(v & 0xFF);
        r[at + 1] = char(v >> 8);
    };
    std::copy_n("HISTORY", 8, r.begin());
    put16(8, 540);
    put16(10, 1555);
    r[12] = 6;  // era, era year, season, the attacker won
    r[13] = 1;
    r[14] = 2;
    r[15] = 1;
    for (size_t side : {16, 271}) {
        std::copy_n("SIDE", 4, r.begin() + long(side));
        put16(side + 12, 50);
        r[side + 14] = 2;  // two fallen
        std::copy_n("FALLEN A", 8, r.begin() + long(side + 15));
        std::copy_n("FALLEN B", 8, r.begin() + long(side + 35));
    }
    put16(526, 5);
    std::copy_n("CASTLE", 6, r.begin() + 528);
    r[538] = 3;
    r[539] = 1;
    std::vector<char> file = Read(chronicle);
    file.insert(file.end(), r.begin(), r.end());
    file.insert(file.end(), 17, char(0x55));
    Write(chronicle, file);
}

void ChooseScenarioHouse(const fs::path& dir) {
    std::vector<char> sysdat = Read(dir / "DA/SYSDAT.BIN");
    if (sysdat.size() > 8) sysdat[8] = 3;
    Write(dir / "DA/SYSDAT.BIN", sysdat);
}

pid_t StartScript(const FuzzSetup& setup, const fs::path& dir, const std::string& script) {
    std::ofstream(dir / "fuzz.script") << script;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        std::FILE* log = std::freopen("fuzz.log", "w", stdout);
        if (!log) ::_exit(126);
        ::dup2(::fileno(stdout), 2);
        ::setenv("ORVANTI_BACKEND", "headless", 1);
        // What the game writes stays in the case's directory.
        ::setenv("ORVANTI_DATA_DIR", ".", 1);
        ::execl(setup.scriptRunner.c_str(), setup.scriptRunner.c_str(), "fuzz.script", nullptr);
        ::_exit(127);
    }
    return pid;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// What the run's status and its log tell.
void Judge(FuzzResult& r, int status, bool timedOut) {
    const std::vector<char> bytes = Read(r.caseDir / "fuzz.log");
    const std::string log(bytes.begin(), bytes.end());
    r.refused = log.find(kRefusal) != std::string::npos;
    r.dataChecks = Count(log, "\"Data Check\"");
    if (timedOut)
        r.problem = "froze: no end within the time limit";
    else if (WIFSIGNALED(status))
        r.problem = "killed by signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0 || log.find("script finished") == std::string::npos)
        r.problem = "the run failed (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    for (const char* ended : kProgramEnded)
        if (r.problem.empty() && log.find(ended) != std::string::npos)
            r.problem = std::string("the program ended: ") + ended;
    r.ok = r.problem.empty();
    if (!r.ok) {
        const size_t from = log.size() > 1500 ? log.size() - 1500 : 0;
        r.problem += "\n" + log.substr(from);
    }
}

double Seconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// The case's copy of the template: the picture directories, which the game only reads, are
// shared by hard links (a damaged picture is written as a new file), the rest is copied.
void CopyTemplate(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        const bool readOnly = std::any_of(std::begin(kPictureDirs), std::end(kPictureDirs),
                                          [&](const char* d) { return name == d; });
        fs::copy(e.path(), to / name,
                 readOnly ? fs::copy_options::recursive | fs::copy_options::create_hard_links
                          : fs::copy_options::recursive);
    }
}

// A case whose game runs, and since when.
struct Running {
    size_t index;
    double started;
};

}  // namespace

FuzzSetup FuzzSetupIn(const fs::path& buildDir, const std::string& name) {
    FuzzSetup setup;
    setup.gameDir = buildDir / "game";
    setup.scriptRunner = buildDir / "orvanti-script";
    setup.workDir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    return setup;
}

const std::vector<std::string>& FuzzTargets() {
    static const std::vector<std::string> targets = MakeTargets();
    return targets;
}

Corruption CorruptionOfSeed(uint32_t seed) {
    std::mt19937 rng(seed);
    Corruption c;
    c.target = rng() % FuzzTargets().size();
    c.damage = Damage(rng() % 4);
    c.seed = seed;
    return c;
}

std::string Describe(const Corruption& c) {
    static const char* const kDamage[] = {"truncated", "0xFF fill", "bytes flipped", "swapped"};
    return FuzzTargets()[c.target] + " " + kDamage[int(c.damage)] + " (seed " +
           std::to_string(c.seed) + ")";
}

bool PrepareFuzzTemplate(const FuzzSetup& setup, std::string& error) {
    const fs::path dir = setup.workDir / "template";
    fs::remove_all(dir);
    fs::create_directories(setup.workDir);
    fs::copy(setup.gameDir, dir, fs::copy_options::recursive);
    ChooseScenarioHouse(dir);
    const pid_t pid = StartScript(setup, dir, kPrepare);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || !fs::exists(dir / "D0/SYSDAT.BIN")) {
        const std::vector<char> log = Read(dir / "fuzz.log");
        error = "the template's save was not made:\n" + std::string(log.begin(), log.end());
        return false;
    }
    fs::remove(dir / "fuzz.log");
    fs::remove(dir / "fuzz.script");
    AddChronicleBattle(dir / "D0/KANIME.BIN");
    return true;
}

std::vector<FuzzResult> RunFuzzCases(const FuzzSetup& setup, const std::vector<Corruption>& cases,
                                     int jobs, const std::function<void(const FuzzResult&)>& done) {
    std::vector<FuzzResult> results(cases.size());
    std::map<pid_t, Running> running;
    size_t next = 0;
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && int(running.size()) < std::max(jobs, 1)) {
            FuzzResult& r = results[next];
            r.corruption = cases[next];
            r.caseDir = setup.workDir /
                        ("case-" + std::to_string(next) + "-" + std::to_string(cases[next].seed));
            fs::remove_all(r.caseDir);
            CopyTemplate(setup.workDir / "template", r.caseDir);
            std::mt19937 rng(cases[next].seed);
            Corrupt(TargetFile(r.caseDir, cases[next], rng), cases[next], rng);
            const bool scenario = FuzzTargets()[cases[next].target].rfind("DA/", 0) == 0;
            const pid_t pid = StartScript(setup, r.caseDir, scenario ? kScenarioRoad : kSlotRoad);
            running[pid] = {next, Seconds()};
            ++next;
        }
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, WNOHANG);
        if (ended > 0 && running.count(ended)) {
            FuzzResult& r = results[running[ended].index];
            Judge(r, status, false);
            running.erase(ended);
            if (r.ok) fs::remove_all(r.caseDir);
            if (done) done(r);
            continue;
        }
        const double now = Seconds();
        for (auto it = running.begin(); it != running.end();) {
            if (now - it->second.started < setup.timeoutSeconds) {
                ++it;
                continue;
            }
            ::kill(it->first, SIGKILL);
            ::waitpid(it->first, &status, 0);
            Judge(results[it->second.index], status, true);
            if (done) done(results[it->second.index]);
            it = running.erase(it);
        }
        ::usleep(20000);
    }
    return results;
}
