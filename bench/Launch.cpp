#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "Bench.h"

namespace talvoran {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// Seconds of processor time that the process has used, on all its threads.
double ProcessorSeconds(pid_t process) {
    std::istringstream fields(ReadFile("/proc/" + std::to_string(process) + "/stat"));
    std::string field;
    // The name in brackets holds no spaces here; user and system time are fields 14 and 15.
    for (int skipped = 0; skipped < 13; ++skipped) fields >> field;
    long long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game itself, as a player starts it, drawing off screen.
class Launched {
public:
    Launched() : folder(fs::temp_directory_path() / "talvoran-launch-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        const std::string game = (fs::read_symlink("/proc/self/exe").parent_path() / "talvoran").string();
        start = Clock::now();
        process = fork();
        if (process < 0) throw std::runtime_error("cannot start the game");
        if (process == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(game.c_str(), game.c_str(), "--data-dir", folder.c_str(), "--max-fps", "60", nullptr);
            _exit(127);
        }
    }
    ~Launched() {
        if (process > 0) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Seconds from the launch until the log says so, after it has said `after`.
    double WaitFor(const std::string& line, const std::string& after = {}) {
        const auto giveUp = Clock::now() + std::chrono::seconds(20);
        const auto said = [&] {
            const std::string log = ReadFile(folder + "/log.txt");
            const size_t from = log.find(after);
            return from != std::string::npos && log.find(line, from) != std::string::npos;
        };
        while (!said()) {
            if (Clock::now() > giveUp || waitpid(process, nullptr, WNOHANG) != 0)
                throw std::runtime_error("the game never logged \"" + line + "\"");
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    /// The share of one processor core that the game uses over a while.
    double CoresUsed(std::chrono::duration<double> span) {
        const double before = ProcessorSeconds(process);
        const auto from = Clock::now();
        std::this_thread::sleep_for(span);
        const double used = ProcessorSeconds(process) - before;
        return used / std::chrono::duration<double>(Clock::now() - from).count();
    }

    /// Whether it quits cleanly when asked to.
    bool Quit() {
        kill(process, SIGTERM);
        int status = 0;
        waitpid(std::exchange(process, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string folder;
    Clock::time_point start;
    pid_t process = 0;
};

}  // namespace

LaunchFigures MeasureLaunch() {
    Launched game;
    LaunchFigures figures;
    figures.firstFrameSeconds = game.WaitFor("The first frame is shown");
    game.WaitFor("The scene TitleScreen is open");
    // The title as it stands, once it has come out of the black that hides its first frames.
    game.WaitFor("The screen has faded in", "The scene TitleScreen is open");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    figures.titleCores = game.CoresUsed(std::chrono::seconds(2));
    if (!game.Quit()) throw std::runtime_error("the game did not quit cleanly");
    return figures;
}

}  // namespace talvoran
