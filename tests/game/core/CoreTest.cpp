/*
 * Parses lists, JSON and durations by direct calls, and runs everything asynchronous in a fixture
 * where the tests advance the game by hand. Tasks are started first, then frames are run, and only
 * then is their state read, because a result may need a frame to arrive. The downloader talks to a
 * local server whose answer the test itself holds back.
 */
#include <algorithm>

#include "game/core/Collections.h"
#include "game/core/FileDownloader.h"
#include "game/core/Initializable.h"
#include "game/core/JsonHelper.h"
#include "game/core/ListParser.h"
#include "game/core/SerializableTimeSpan.h"
#include "support/LoopbackServer.h"
#include "support/Play.h"

namespace talvoran::Corvane::Core {

namespace {

using Tasks = Play;
using Texts = List<std::string>;

TEST(CoreParsing, Lists) {
    // Comma, semicolon and newline all separate. An entry with nothing in it, as between the two
    // semicolons, is dropped, while one of blanks is trimmed to an empty text and kept.
    EXPECT_EQ(ListParser::ParseStringList("a, b;;c\nd"), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(ListParser::ParseStringList(" x,  ,y "), (Texts{"x", "", "y"}));
    EXPECT_EQ(ListParser::ParseStringList(R"(["a", " b"])"), (Texts{"a", " b"}));
    EXPECT_EQ(ListParser::ParseIntList("1, 2,-3"), (List<int>{1, 2, -3}));
    EXPECT_EQ(ListParser::ParseBoolList("TRUE; false"), (List<bool>{true, false}));
    EXPECT_EQ(ListParser::ParseDoubleList("[1.5, 2]"), (List<double>{1.5, 2}));
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items": [4]})"), List<int>{4});
    // A blank entry is no number, the bracket must be closed, 3000000000 is above the int limit of
    // 2147483647, and a fraction is refused rather than cut.
    for (const char* bad : {"1, ,2", "[1", "3000000000", "1.5"})
        EXPECT_THROW(ListParser::ParseIntList(bad), FormatError) << bad;
}

TEST(CoreParsing, Durations) {
    // Results are in seconds. A bare whole number counts days, so 90 gives 90 * 86400. The clock
    // form may lead with days: 1 day, 2 hours, 3 minutes and 4.5 seconds are 86400 + 7200 + 180 +
    // 4.5 = 93784.5, and the sign covers the whole. Blank text is zero.
    const std::pair<const char*, double> good[] = {
        {"12h", 43200},     {" 1.5 H ", 5400},           {"10 m", 600}, {"60s", 60}, {"90", 90 * 86400},
        {"01:30:00", 5400}, {"-1.02:03:04.5", -93784.5}, {"  ", 0}};
    for (const auto& [text, seconds] : good) EXPECT_EQ(SerializableTimeSpan::Parse(text), seconds) << text;
    // A fraction needs a unit: 1.5 alone fails here although 1.5 H passes above.
    for (const char* bad : {"5ms", "s", "1:99", "1:2:3:4", "soon", "1e300d", "-", "1.5"})
        EXPECT_THROW(SerializableTimeSpan::Parse(bad), FormatError) << bad;
}

TEST_F(Tasks, AShuffleLeavesTheFrontAloneAndLosesNothing) {
    const List<int> sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const List<int> shuffled = ListExtensions::Shuffled(sorted, 2);
    // The permutation check is what catches a value lost or doubled; the other conditions would
    // miss it.
    EXPECT_TRUE(shuffled[0] == 0 && shuffled[1] == 1 && shuffled != sorted &&
                std::ranges::is_permutation(shuffled, sorted));
}

struct Service : IInitializable {
    using IInitializable::SetInitialized;
    using IInitializable::SetInitializedAfterDependenciesAsync;
};

TEST_F(Tasks, ServicesBecomeReadyInAChainAndTellEachSubscriberOnce) {
    OpenYaml();
    Service first, second, last, cancelled;
    int told = 0;
    last.RunOnInitialized([&] { ++told; });
    // Registered and removed at once. Were the removal to fail, the count would end at 101 instead
    // of 1.
    last.UnregisterRunOnInitialized(last.RunOnInitialized([&] { told += 100; }));
    CancellationSource cancel;
    const Task<> chain = last.SetInitializedAfterDependenciesAsync({&first, &second});
    const Task<> broken = cancelled.SetInitializedAfterDependenciesAsync({&second}, cancel.get_token());
    TaskExtensions::Forget(broken);
    first.SetInitialized();
    // Stopped while the second service is still not ready, so the cancelled wait can end only
    // through its token.
    cancel.request_stop();
    RunFrames(2);
    EXPECT_TRUE(!chain.IsCompleted() && broken.IsCanceled());

    second.SetInitialized();
    RunFrames();
    // The chain has already made this service ready, so this repeated call must not tell the
    // subscriber again.
    last.SetInitialized();
    EXPECT_TRUE(chain.IsCompleted() && !cancelled.IsInitialized());
    EXPECT_EQ(told, 1);
    // Readiness wins over the token: waiting for a service that is ready succeeds even though the
    // token was stopped long ago.
    EXPECT_FALSE(first.WaitUntilInitialized(cancel.get_token()).IsCanceled());
}

TEST_F(Tasks, AForgottenFailureIsLoggedOnceAndWhatIsPendingAtQuitIsFreed) {
    OpenYaml();
    TaskExtensions::Forget(TaskExtensions::ToTask([]() -> bool { throw std::runtime_error("no luck"); }));
    ExpectError("no luck");
    EXPECT_EQ(Logged("no luck"), 1);

    const auto held = std::make_shared<int>();
    // The condition never becomes true, so the task stays pending and its lambda keeps a second
    // owner of the pointer. A count of 1 after the restart shows that the lambda was destroyed.
    TaskExtensions::Forget(TaskExtensions::ToTask([held] { return false; }));
    RunFrames();
    Restart();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Tasks, TheDownloaderRevalidatesReportsErrorsAndNeverBlocks) {
    LoopbackServer server;
    // The server's thread reads what the test's thread writes, hence the atomic. The handler spins
    // until it is set, so a download call that blocked would never return to the line that sets
    // it.
    std::atomic<bool> mayAnswer = false;
    server.Get("/list", [&](const httplib::Request& request, httplib::Response& response) {
        while (!mayAnswer) std::this_thread::yield();
        response.set_header("ETag", "\"v1\"");
        // One hour after the Unix epoch, which the downloader must report as 3600 seconds.
        response.set_header("Expires", "Thu, 01 Jan 1970 01:00:00 GMT");
        if (request.get_header_value("If-None-Match") == "\"v1\"")
            response.status = 304;
        else
            response.set_content("body", "text/plain");
    });
    server.Start();
    OpenYaml();
    // Frames have to run for the task to finish, so waiting means driving them. There is no limit
    // of time here.
    const auto finish = [&](const Task<FileDownloader::TextResponse>& task) {
        while (!task.IsCompleted()) RunFrames();
        return task.Result();
    };

    const auto slow = FileDownloader::DownloadTextAsync(server.Url("/list"));
    RunFrames(30);
    EXPECT_FALSE(slow.IsCompleted());
    mayAnswer = true;
    const auto fresh = finish(slow);
    EXPECT_TRUE(fresh.ResponseCode == 200 && fresh.Text == "body" && fresh.Expiration == 3600);
    // Sending back the tag of the first answer makes the server reply 304, which counts as success
    // though no body comes with it.
    const auto unchanged = finish(FileDownloader::DownloadTextAsync(server.Url("/list"), fresh.CacheTag.value()));
    EXPECT_TRUE(unchanged.ResponseCode == 304 && !unchanged.IsError() && unchanged.Text == "");
    const auto missing = finish(FileDownloader::DownloadTextAsync(server.Url("/missing")));
    EXPECT_TRUE(missing.ResponseCode == 404 && missing.IsError() && !missing.Text && !missing.CacheTag);
    // Nothing is expected to listen on this port, so no HTTP answer arrives; that is told apart
    // from a 404 by the response code 0.
    const auto refused = finish(FileDownloader::DownloadTextAsync("http://127.0.0.1:1/"));
    EXPECT_TRUE(refused.ResponseCode == 0 && refused.IsError());
}

}  // namespace

}  // namespace talvoran::Corvane::Core
