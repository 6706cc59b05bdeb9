#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "backends/AnalyticsSink.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/coins/ZarvelIAP.h"
#include "support/FullDisk.h"
#include "support/Play.h"

namespace talvoran {
namespace {

namespace fs = std::filesystem;
using Corvane::Analytics::AnalyticsManager;
using Files::SaveStep;

/// A file that the game saves while the player plays: a change to what it holds, which is saved at once, and what an
/// engine started anew reads from it.
struct Saved {
    const char* file;
    void (*change)(Play& play);
    int (*read)();
};

const Saved Kept[] = {
    {"prefs.json",
     [](Play&) {
         Preferences::SetInt("count", Preferences::GetInt("count") + 1);
         Preferences::Save();
     },
     [] { return Preferences::GetInt("count"); }},
    {".zvc_dat", [](Play&) { ZarvelIAP::Instance().GiveCoins(1); },
     [] { return ZarvelIAP::Instance().GetCoinAmount(); }},
    {AnalyticsManager::CountsFile,
     [](Play& play) {
         AnalyticsManager::Instance().LogEvent("counted");
         play.RunFrames(2);  // the counts are written in the next frame
     },
     [] { return AnalyticsManager::Instance().GetEventCount("counted"); }},
    {backends::AnalyticsSink::File,
     [](Play& play) {
         backends::AnalyticsSink::Analytics().Send("kept", {});
         play.RunFrames(2);  // the events are written in the next frame
     },
     [] {
         const std::string text = Files::Read(Paths::InDataFolder(backends::AnalyticsSink::File)).value_or("");
         int count = 0;
         for (std::size_t at = 0; (at = text.find(R"("name":"kept")", at)) != std::string::npos; ++at) ++count;
         return count;
     }},
};

/// Faults only the saves of this one file.
Files::FaultInjector Only(const std::string& file, Files::FaultInjector injector) {
    return [=](SaveStep step, const fs::path& path, std::size_t& bytes) {
        return path.filename() == file ? injector(step, path, bytes) : 0;
    };
}

Files::FaultInjector FailAt(SaveStep failing, int error) {
    return [=](SaveStep step, const fs::path&, std::size_t&) { return step == failing ? error : 0; };
}

/// Takes a few bytes, in short writes, and then has no more room.
Files::FaultInjector FillUp() {
    return [left = std::size_t{10}](SaveStep step, const fs::path&, std::size_t& bytes) mutable {
        if (step != SaveStep::Write) return 0;
        if (left == 0) return ENOSPC;
        bytes = std::min({bytes, left, std::size_t{3}});
        left -= bytes;
        return 0;
    };
}

/// Kills the process just before the step of the save that comes as the moment'th, after telling `report` which step
/// that was. Writes go in a dozen short pieces, so that some moments fall in the middle of the bytes.
Files::FaultInjector KillAt(int moment, int report) {
    return [=, count = 0, piece = std::size_t{0}](SaveStep step, const fs::path&, std::size_t& bytes) mutable {
        if (step == SaveStep::Write) {
            if (piece == 0) piece = std::max<std::size_t>(bytes / 12, 1);
            bytes = std::min(bytes, piece);
        }
        if (count++ == moment) {
            const char said = static_cast<char>(step);
            if (::write(report, &said, 1) == 1) std::raise(SIGKILL);
        }
        return 0;
    };
}

/// The child's status. One that hangs is stopped by the test's own time-out.
int Reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

class FaultsWhileSaving : public Play {
protected:
    void SetUp() override { OpenYaml(); }

    void Reopen() {
        Restart();
        OpenYaml();
    }

    static std::string PathOf(const Saved& saved) { return Paths::InDataFolder(saved.file); }

    /// The files of the data folder that stand beside this one, such as temporary ones that a save left behind.
    static std::vector<std::string> Beside(const Saved& saved) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Paths::DataFolder()))
            if (const std::string name = entry.path().filename(); name.starts_with(saved.file + std::string(".")))
                names.push_back(name);
        return names;
    }

    /// Makes the change under the fault, and sees that the old file stayed as it was, that the failure was logged,
    /// and that the next start finds the old value or the new one. Then the saves go on as before.
    void ExpectFailedSave(const Saved& saved, const std::string& error, const std::function<void()>& changeUnderFault) {
        saved.change(*this);
        const int old = saved.read();
        const std::optional<std::string> oldBytes = Files::Read(PathOf(saved));
        const std::string logged = "Could not save " + PathOf(saved) + ": " + error;
        const int failures = Logged(logged);

        changeUnderFault();
        Files::InjectFaults({});
        EXPECT_EQ(Logged(logged), failures + 1) << logged;
        EXPECT_EQ(Files::Read(PathOf(saved)), oldBytes);
        EXPECT_EQ(Beside(saved), std::vector<std::string>{}) << "a temporary file is left";

        Reopen();
        const int next = saved.read();
        EXPECT_TRUE(next == old || next == old + 1) << next << " after " << old;
        saved.change(*this);
        Reopen();
        EXPECT_EQ(saved.read(), next + 1);
    }
};

TEST_F(FaultsWhileSaving, EachFailingStepLeavesTheOldFileAndIsLogged) {
    ExpectError("Could not save");
    struct Fault {
        const char* what;
        int error;
        Files::FaultInjector injector;
    };
    const Fault faults[] = {
        {"a read-only folder", EROFS, FailAt(SaveStep::Open, EROFS)},
        {"a failing write", EIO, FailAt(SaveStep::Write, EIO)},
        {"a full disk", ENOSPC, FillUp()},
        {"a failing sync", EIO, FailAt(SaveStep::Sync, EIO)},
        {"a close that reports a lost write", EIO, FailAt(SaveStep::Close, EIO)},
        {"a failing rename", EBUSY, FailAt(SaveStep::Rename, EBUSY)},
    };
    for (const Saved& saved : Kept) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(saved.file) + " under " + fault.what);
            ExpectFailedSave(saved, std::generic_category().message(fault.error), [&] {
                Files::InjectFaults(Only(saved.file, fault.injector));
                saved.change(*this);
            });
        }
        SCOPED_TRACE(saved.file);
        ExpectFailedSave(saved, std::generic_category().message(EFBIG), [&] {
            const FullDisk full;
            saved.change(*this);
        });
        // Root may write anywhere, so there the folder's mode cannot stop a save; the injected EROFS stands in.
        if (::geteuid() != 0) {
            ExpectFailedSave(saved, std::generic_category().message(EACCES), [&] {
                ::chmod(Paths::DataFolder().c_str(), 0500);
                saved.change(*this);
                ::chmod(Paths::DataFolder().c_str(), 0700);
            });
        }
    }
}

TEST_F(FaultsWhileSaving, AFailedFlushOfTheFolderStillCountsAsASave) {
    for (const Saved& saved : Kept) {
        saved.change(*this);
        const int old = saved.read();
        Files::InjectFaults(Only(saved.file, FailAt(SaveStep::SyncFolder, EIO)));
        saved.change(*this);
        EXPECT_EQ(Logged("Saved " + PathOf(saved) + ", but could not flush its folder"), 1);
        Reopen();
        EXPECT_EQ(saved.read(), old + 1) << saved.file;
    }
}

TEST_F(FaultsWhileSaving, AKillAtAnyMomentOfASaveLeavesTheOldFileOrTheNew) {
    for (const Saved& saved : Kept) {
        saved.change(*this);
        int moment = 0;
        for (bool done = false; !done; ++moment) {
            SCOPED_TRACE(std::string(saved.file) + " killed at moment " + std::to_string(moment));
            const int old = saved.read();
            const std::optional<std::string> oldBytes = Files::Read(PathOf(saved));
            int report[2];
            ASSERT_EQ(::pipe(report), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(report[0]);
                Files::InjectFaults(Only(saved.file, KillAt(moment, report[1])));
                saved.change(*this);
                ::_exit(0);
            }
            ::close(report[1]);
            const int status = Reap(child);
            char step = -1;
            const bool killed = ::read(report[0], &step, 1) == 1;
            ::close(report[0]);
            // What the killed save left behind is cleared by the next run's first save of the file, once it is old.
            for (const std::string& name : Beside(saved))
                fs::last_write_time(Paths::InDataFolder(name),
                                    fs::file_time_type::clock::now() - std::chrono::minutes(2));

            Reopen();
            done = !killed;
            if (done) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
                EXPECT_EQ(saved.read(), old + 1);
                continue;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            const bool renamed = step == static_cast<char>(SaveStep::SyncFolder);
            EXPECT_EQ(saved.read(), renamed ? old + 1 : old) << "step " << int(step);
            if (!renamed) {
                EXPECT_EQ(Files::Read(PathOf(saved)), oldBytes);
            }
            saved.change(*this);
            EXPECT_THAT(Beside(saved), ::testing::IsEmpty());
        }
        EXPECT_GE(moment, 12) << saved.file << ": too few moments to have cut the writes short";
    }
}

}  // namespace
}  // namespace talvoran
