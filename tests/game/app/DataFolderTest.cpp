/*
 * Starts the game on data folders that are in use, full, read-only, damaged or holding links and
 * FIFOs, then checks what it says, what stays on disk and what a later start reads. RunTheGame
 * launches the built binary as a child process, for tests of its exit status and error stream; the
 * other tests start the engine inside the test process with Restart, then Boot or OpenYaml. Both
 * ways share options.dataFolder, which a live engine holds for itself. So tests that plant files
 * there reset the engine first and restart it afterwards.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "backends/AnalyticsSink.h"
#include "backends/NotificationCenter.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "support/FullDisk.h"
#include "support/Game.h"

extern char** environ;

namespace talvoran {
namespace {

namespace fs = std::filesystem;

// Gives "(none)" for a file that cannot be read, so a lost file shows up as a failed comparison
// with its expected text.
std::string ReadFile(const fs::path& file) { return Files::Read(file).value_or("(none)"); }

/// What the game's own binary did with these arguments, started in the folder `from`: how it ended, and what it wrote
/// on the terminal's error stream. It sees DISPLAY only when `display` is given, and never the display of the machine
/// that runs the test. A start that never ends is stopped by the test's own time-out.
struct Ran {
    // The raw status from waitpid, not an exit code: take it apart with WIFEXITED and WEXITSTATUS.
    int status = 0;
    std::string said;
};

/// With `asFolderModeSays`, a game started by root runs without root's leave to read and write past a file's mode, as
/// any other user would: a folder's mode then stops it as it stops them.
Ran RunTheGame(const std::string& from, const std::vector<std::string>& arguments, const char* display,
               bool asFolderModeSays = false) {
    // The link leads to the running test binary, so the game must be built into the same folder
    // under the name talvoran.
    const std::string game = (fs::read_symlink("/proc/self/exe").parent_path() / "talvoran").string();
    // Under the leak checker, what the system's libraries keep after a start that failed is no concern here: the test
    // reads the game's words.
    std::string sanitizer = "ASAN_OPTIONS=";
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view entry = *each;
        // Options already set are kept and get a colon, so that one more can follow:
        // "ASAN_OPTIONS=a=1" becomes "ASAN_OPTIONS=a=1:" and ends as
        // "ASAN_OPTIONS=a=1:detect_leaks=0".
        if (entry.starts_with(sanitizer))
            sanitizer = std::string(entry) + ":";
        else if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
                 !entry.starts_with("SDL_VIDEODRIVER="))
            environment.emplace_back(entry);
    }
    environment.push_back(sanitizer + "detect_leaks=0");
    if (display) environment.push_back(std::string("DISPLAY=") + display);
    // These arrays only point into `game`, `arguments` and `environment`. The strings must be
    // complete before the pointers are taken, since a vector that grows moves its strings. All of
    // it is built before the fork, so the child has nothing left to allocate.
    std::vector<char*> argv{const_cast<char*>(game.c_str())}, envp;
    for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
    for (const std::string& each : environment) envp.push_back(const_cast<char*>(each.c_str()));
    // execve finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // Only the game holds the pipe's other end, and all that it starts runs in a group of its own.
    int errors[2];
    // With O_CLOEXEC both ends close when the game is executed. The copy that dup2 makes on the
    // error stream does not carry the flag, so it alone stays open, and the reader meets the end
    // of the stream once its last holder is gone.
    if (::pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::dup2(errors[1], STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        // Codes 125 to 127 tell that the child failed before the game ran: 126 for the folder, 125
        // for the capabilities, 127 for execve. _exit leaves without running the exit handlers or
        // flushing the buffers copied from the test.
        if (::chdir(from.c_str()) != 0) ::_exit(126);
        // Dropping from the bounding set does not weaken this process at once; it limits what root
        // gets back at execve, so the game itself starts without the two capabilities.
        if (asFolderModeSays && ::geteuid() == 0)
            for (const int leave : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
                if (::prctl(PR_CAPBSET_DROP, leave, 0, 0, 0) != 0) ::_exit(125);
        ::execve(game.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    Ran ran;
    // Read to the end before waiting for the child: a game that filled the pipe would otherwise
    // block on its write while the test blocked in waitpid. A read broken off by a signal is tried
    // again.
    for (char block[4096];;) {
        const ssize_t count = ::read(errors[0], block, sizeof block);
        if (count > 0)
            ran.said.append(block, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    ::close(errors[0]);
    ::waitpid(child, &ran.status, 0);
    return ran;
}

class FaultsInTheDataFolder : public Game {
protected:
    /// A folder of its own beside the data folder, removed with it.
    std::string Beside(const std::string& name) const { return fs::path(options.dataFolder).parent_path() / name; }
};

TEST_F(FaultsInTheDataFolder, AStartThatCannotGoOnSaysWhyInOneLineAndLeavesEveryFolderAlone) {
    // This engine stays alive through the whole test, which is what makes the first case find its
    // folder in use.
    OpenYaml();
    Preferences::SetInt("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    const std::string prefs = ReadDataFile("prefs.json");
    // `other` holds the log of an earlier run, which a start that gives up must not empty.
    // `started` is the working directory of each run and shows up anything written to a relative
    // path.
    const std::string other = Beside("other"), started = Beside("started");
    fs::create_directories(other);
    fs::create_directories(started);
    std::ofstream(other + "/log.txt") << "the last run\n";

    const struct {
        // More than a label: the loop compares this text to choose the full disk and the read-only
        // folder, so rename such a case in both places.
        const char* what;
        std::vector<std::string> arguments;
        const char* display;
        std::string says;
    } cases[] = {
        {"a folder that this game uses", {"--data-dir", options.dataFolder}, nullptr, "in use by another copy"},
        {"an empty folder name", {"--data-dir", ""}, nullptr, "has no name"},
        {"a file for a folder", {"--data-dir", other + "/log.txt"}, nullptr, "is not a folder"},
        {"the boot for a scene", {"--data-dir", other, "--scene", "Boot"}, nullptr, "the game starts in Boot"},
        {"a negative seed", {"--data-dir", other, "--seed", "-5"}, nullptr, "--seed"},
        {"a display that is not there", {"--data-dir", other}, ":975", "no display answers at DISPLAY=\":975\""},
        {"a seed too large", {"--data-dir", other, "--seed", "99999999999999999999"}, nullptr, "--seed"},
        {"a link to nothing", {"--data-dir", Beside("link")}, nullptr, "is a link to " + Beside("nowhere")},
        {"a disk that is full", {"--data-dir", other}, nullptr, "cannot keep saves in the data folder"},
        {"a folder that cannot be written", {"--data-dir", other}, nullptr, "cannot keep saves in the data folder"},
    };
    // The link's target is never created, so the link dangles.
    fs::create_symlink(Beside("nowhere"), Beside("link"));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const bool readOnly = std::string_view(each.what) == "a folder that cannot be written";
        // Read and search without write: the folder can be entered and its log read, but no file
        // can be created in it.
        if (readOnly) fs::permissions(other, fs::perms::owner_read | fs::perms::owner_exec);
        std::optional<FullDisk> full;
        if (std::string_view(each.what) == "a disk that is full") full.emplace();
        const Ran ran = RunTheGame(started, each.arguments, each.display, readOnly);
        // The full disk lasts only for the game's run and ends before the checks.
        full.reset();
        ASSERT_FALSE(WIFEXITED(ran.status) && WEXITSTATUS(ran.status) == 125) << "root's leave could not be dropped";
        // A crash by a signal fails here too, since WIFEXITED holds only for a process that ended
        // by itself.
        EXPECT_TRUE(WIFEXITED(ran.status) && WEXITSTATUS(ran.status) != 0) << ran.status;
        EXPECT_NE(ran.said.find(each.says), std::string::npos) << ran.said;
        // One newline means one whole line: a second message or a trace beside the expected words
        // fails the case.
        EXPECT_EQ(std::count(ran.said.begin(), ran.said.end(), '\n'), 1) << ran.said;
        EXPECT_EQ(ReadFile(other + "/log.txt"), "the last run\n");
        EXPECT_EQ(ReadDataFile("prefs.json"), prefs);
        // Without write permission the files in the folder could not be deleted at clean-up.
        if (readOnly) fs::permissions(other, fs::perms::owner_all);
    }
    EXPECT_TRUE(fs::is_empty(started)) << "the game wrote in the folder that it was started from";
}

TEST_F(FaultsInTheDataFolder, ASettingsFileThatIsNoRegularFileOrFarTooLargeIsPutAsideAndDefaultsServe) {
    ExpectError("prefs.json is damaged");
    const std::string prefs = options.dataFolder + "/prefs.json";
    const struct {
        const char* what;
        // Puts the odd prefs.json in place; it runs when the data folder has just been emptied and
        // no engine is alive.
        std::function<void()> make;
        const char* why;
    } cases[] = {
        // Before, a FIFO held the boot for ever and a link to an endless device read until memory ran out.
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0); }, "it is no regular file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", prefs); }, "it is no regular file"},
        {"a file far larger than a save",
         [&] { std::ofstream(prefs) << "{\"a\": \"" << std::string(Files::LargestFile, 'x') << "\"}"; },
         "far more than the game writes"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The engine must be gone before its folder is deleted under it.
        engine.reset();
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        each.make();
        // symlink_status looks at the link itself, where status would follow it to the device. The
        // file put aside must be of the same kind, so a link has to be moved as a link.
        const fs::file_type kind = fs::symlink_status(prefs).type();
        // Two cases share one reason, so the count is taken before the start and must rise by
        // exactly one.
        const int toldBefore = Logged(each.why);
        Restart();
        Boot();
        EXPECT_EQ(Logged(each.why), toldBefore + 1);
        EXPECT_EQ(ContainerPlayers::CurrentSelected()->Score(), 40'000);
        // The save must work with the odd file out of the way, and leave a regular file under the
        // old name.
        ASSERT_TRUE(Preferences::Save());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs)));
        EXPECT_EQ(fs::symlink_status(prefs + ".damaged").type(), kind) << "not kept aside as it was";
    }
}

TEST_F(FaultsInTheDataFolder, NoFileOfTheFolderThatIsAFifoHoldsTheBootAndEachIsPutAside) {
    ExpectError("cannot be read");
    ExpectError("remote-config.json is malformed");
    engine.reset();
    const std::vector<std::string> names = {"platform.json", "remote-config.json",       backends::AnalyticsSink::File,
                                            ".zvc_dat",      "Corvane.DeviceLists.data", "notifications.json"};
    fs::create_directories(options.dataFolder);
    // Opening a FIFO to read blocks until somebody opens it to write, and nobody does here: a
    // plain open would hang the start.
    for (const std::string& name : names) ASSERT_EQ(::mkfifo((options.dataFolder + "/" + name).c_str(), 0600), 0);
    Restart();
    Boot();
    // The check waits for a boot, a changed and saved profile and a second start, so each file may
    // be put aside at whichever of them first touches it.
    ContainerPlayers::CurrentSelected()->SetScore(123);
    Player::Save();
    Restart();
    for (const std::string& name : names)
        EXPECT_TRUE(fs::is_fifo(options.dataFolder + "/" + name + ".damaged")) << name << " was not put aside";
}

TEST_F(FaultsInTheDataFolder, AFolderHeldByAKilledCopyCanBeUsedAtOnce) {
    // The test lets go of the folder first, so that the child can take it.
    engine.reset();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Engine holder(options);
        const char said = 1;
        // The byte is sent only once the engine stands, so it proves that the folder is held. The
        // child then sleeps until it is killed, and no destructor gives the folder back.
        if (::write(ready[1], &said, 1) == 1) ::pause();
        ::_exit(0);
    }
    char said = 0;
    // Blocks until the child holds the folder; without this wait Restart could get there first.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // EXPECT_THROW checks only the type, so the inner handler looks at the message and throws the
    // error on.
    EXPECT_THROW(
        {
            try {
                Restart();
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("in use by another copy"), std::string::npos) << error.what();
                throw;
            }
        },
        std::runtime_error);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(Files::Exists(options.dataFolder + "/" + Files::FolderLock::File)) << "the lock file stays behind";
    // The lock file is still there, yet the start succeeds: the file's presence alone must not
    // count as a folder in use.
    Restart();
    OpenYaml();
    Preferences::SetInt("kept", 2);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(FaultsInTheDataFolder, TheProfilesSurviveSettingsThatCannotBeReadBesideThem) {
    ExpectError("prefs.json is damaged");
    Boot();
    ContainerPlayers::CurrentSelected()->SetScore(123'456);
    Player::Save();
    Preferences::SetString("name", "kept");
    ASSERT_TRUE(Preferences::Save());
    // The engine goes first, so that it cannot write its own settings over the edited file.
    engine.reset();
    std::string text = ReadDataFile("prefs.json");
    ASSERT_TRUE(text.starts_with("{"));
    // Inserted just behind the opening brace, ahead of the real entries, so the reader must get
    // past all of it to reach them. The doubled comma and the brace inside a string test that it
    // finds the right place to go on.
    text.insert(1, R"("nan": NaN, "huge": 1e999,, "infinite": -Infinity, "list": [1, {"a": "}"}], 7: 1,)");
    WriteDataFile("prefs.json", text);

    Restart();
    Boot();
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->Score(), 123'456);
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    // The four are nan, huge, infinite and list; the key 7, which is not a string, is counted
    // below.
    EXPECT_EQ(Logged("cannot be read, so it is dropped"), 4);
    EXPECT_EQ(Logged("is no name"), 1);
    EXPECT_EQ(ReadDataFile("prefs.json.damaged"), text);
}

TEST_F(FaultsInTheDataFolder, AnUnreadableServiceFileIsNamedWithWhyAndWhereItWent) {
    ExpectError("notifications.json cannot be read");
    const std::string file = options.dataFolder + "/notifications.json";
    const struct {
        const char* what;
        const char* text;  ///< none for a folder in the file's place
        // The cut text has 13 characters, so the parser misses its value at column 14.
        const char* why;
        // The folder is not emptied between the cases, so the first one's ".damaged" is still
        // there and the second gets "-2". The order of the cases matters.
        const char* kept;
    } cases[] = {{"a folder", nullptr, "it is a folder", ".damaged"},
                 {"a file cut short", R"({"channels": )", "parse error at line 1, column 14", ".damaged-2"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        engine.reset();
        if (each.text)
            std::ofstream(file) << each.text;
        else
            fs::create_directories(file);
        Restart();
        OpenYaml();
        // Writes the file anew, which needs the folder or broken file to be out of its place.
        backends::NotificationCenter::Get().Commit();
        EXPECT_EQ(Logged(fmt::format("notifications.json cannot be read: {}", each.why)), 1);
        EXPECT_EQ(Logged("keeps it as " + file + each.kept), 1);
        // The reason must be put in the game's words, without the raw text of a library's
        // exception.
        EXPECT_EQ(Logged("json.exception") + Logged("optional access"), 0);
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

TEST_F(FaultsInTheDataFolder, SavesThatBeginToFailInPlayAreToldOnScreenOnce) {
    ExpectError("Could not save");
    Boot();
    EXPECT_FALSE(Shows("Progress not saved"));
    // Every step of every save now fails, until the empty injector at the end takes the fault
    // away.
    Files::InjectFaults([](Files::SaveStep, const fs::path&, std::size_t&) { return EROFS; });
    Preferences::SetInt("changed", 1);
    RunFrames(3);
    EXPECT_TRUE(Shows("Progress not saved"));
    Run(1s);
    Tap(Key::Escape);
    Run(1s);
    EXPECT_FALSE(Shows("Progress not saved"));
    // This save fails as well, but the player has closed the notice once and must not see it
    // again.
    Preferences::SetInt("changed", 2);
    Run(1s);
    EXPECT_FALSE(Shows("Progress not saved"));
    Files::InjectFaults({});
}

TEST_F(FaultsInTheDataFolder, LinksInTheFolderSendNoWriteOutsideIt) {
    engine.reset();
    const std::string outside = Beside("outside.txt");
    std::ofstream(outside) << "not the game's";
    fs::create_directories(options.dataFolder);
    // Both files are written during a run, so a write that followed either link would change the
    // file outside.
    for (const char* name : {"log.txt", backends::AnalyticsSink::File})
        fs::create_symlink(outside, options.dataFolder + "/" + name);
    Restart();
    OpenYaml();
    Log::Info("a line of this run");
    backends::AnalyticsSink::Analytics().Send("linked", {});
    // Events are written in a later frame, not by Send itself.
    RunFrames(2);
    Restart();
    EXPECT_EQ(ReadFile(outside), "not the game's");
    for (const char* name : {"log.txt", backends::AnalyticsSink::File})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(options.dataFolder + "/" + name))) << name;
    EXPECT_NE(ReadDataFile("log.txt").find("a line of this run"), std::string::npos);
    EXPECT_NE(ReadDataFile(backends::AnalyticsSink::File).find(R"("name":"linked")"), std::string::npos);
}

TEST_F(FaultsInTheDataFolder, TheEventsFileKeepsTheNewestWithinItsSize) {
    OpenYaml();
    // 1200 events of over 1000 bytes make more than 1.2 million bytes, meant to exceed the file's
    // limit.
    const std::string padding(1000, 'x');
    for (int event = 0; event < 1200; ++event) {
        backends::AnalyticsSink::Analytics().Send("event" + std::to_string(event), {{"padding", padding}});
        // Frames in between let the file be written in batches, so it has to stay within its size
        // over several writes.
        if (event % 100 == 0) RunFrames();
    }
    Restart();
    const std::string text = ReadDataFile(backends::AnalyticsSink::File);
    EXPECT_LE(text.size(), backends::AnalyticsSink::FileSize);
    // Trimming may not throw away too much: over half of the allowed size must still be filled.
    EXPECT_GT(text.size(), backends::AnalyticsSink::FileSize / 2);
    EXPECT_NE(text.find(R"("name":"event1199")"), std::string::npos);
    // The closing quote keeps this from matching other names that begin with event0; the check
    // below wants the file to begin with a whole event.
    EXPECT_EQ(text.find(R"("name":"event0")"), std::string::npos);
    EXPECT_TRUE(text.starts_with(R"({"name":"event)"));
}

}  // namespace
}  // namespace talvoran
