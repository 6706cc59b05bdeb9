/*
 * Checks what reaches the disk and what is read back from it: preferences, platform settings, the
 * device id and content files. `Restart` closes the engine and starts it on the same data folder,
 * so a value read after it has come from a file and not from memory. Damaged files and failed
 * writes are logged, and the engine runs on.
 */
#include "engine/system/Data.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/PlatformSettings.h"
#include "engine/system/Preferences.h"
#include "support/FullDisk.h"
#include "support/Play.h"

namespace talvoran {
namespace {

using Storage = Play;

TEST_F(Storage, PreferencesKeepTheirValuesAndKindsAcrossARestart) {
    OpenYaml();
    Preferences::SetInt("count", -3);
    RunFrames();
    // No Save was called: a changed preference is written by the end of the frame.
    EXPECT_NE(ReadDataFile("prefs.json").find("-3"), std::string::npos);

    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("broken", NAN);
    Preferences::SetString("name", "Ж\"\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // The kind is stored with the value: 2 written as a float is still no int after a restart, so
    // the default 7 comes back.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_FALSE(Preferences::HasKey("broken"));
    EXPECT_EQ(Preferences::GetString("name"), "Ж\"\n");
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST_F(Storage, EachDamagedPreferencesFileIsKeptBeforeItIsOverwritten) {
    ExpectError("is damaged");
    for (const char* text : {R"({"count": 3, "na)", R"({"count": 4, "odd": [1]})"}) {
        // The engine must be closed before the file is planted, or it could write its own
        // preferences over it.
        engine.reset();
        Files::WriteAtomically(options.dataFolder + "/prefs.json", text);
        Restart();
        Preferences::SetInt("sum", Preferences::GetInt("count", 1) + 1);
        EXPECT_TRUE(Preferences::Save());
    }
    // The second file is valid JSON with one value of an unusable kind; its count of 4 is still
    // read, and 4 + 1 is 5. Its copy gets a number so that the first one is not replaced.
    EXPECT_EQ(Preferences::GetInt("sum"), 5);
    EXPECT_EQ(ReadDataFile("prefs.json.damaged"), R"({"count": 3, "na)");
    EXPECT_EQ(ReadDataFile("prefs.json.damaged-2"), R"({"count": 4, "odd": [1]})");
}

TEST_F(Storage, AFailedSaveLeavesTheOldFileAndIsMadeUpLater) {
    ExpectError("Could not save");
    Preferences::SetInt("count", 1);
    ASSERT_TRUE(Preferences::Save());
    const std::string old = ReadDataFile("prefs.json");
    const auto countFiles = [] { return std::distance(std::filesystem::directory_iterator(Paths::DataFolder()), {}); };
    const auto files = countFiles();

    Preferences::SetInt("count", 2);
    // The temporary FullDisk lives to the end of this statement, so it covers the Save and is gone
    // before the checks below.
    const bool saved = (FullDisk(), Preferences::Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadDataFile("prefs.json"), old);
    // An equal number of files means that the failed save left no partial file behind.
    EXPECT_EQ(countFiles(), files);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST_F(Storage, PlatformSettingsAreOverriddenKeyByKey) {
    // The shipped file provides the base and the one in the data folder overrides it. The `ads`
    // objects are merged, so `seconds` survives; `reward` has the wrong kind there and falls back
    // to the shipped 1.
    WriteContent("platform.json", R"({"ads": {"on": false, "seconds": 5, "reward": 1}})");
    WriteDataFile("platform.json",
                  R"({"ads": {"on": true, "reward": "many"}, "systemLanguage": "pt_BR", "deviceId": "x1"})");
    ExpectError("ads.reward");
    EXPECT_TRUE(PlatformSettings::GetBool("ads.on"));
    EXPECT_EQ(PlatformSettings::GetInt("ads.seconds"), 5);
    EXPECT_EQ(PlatformSettings::GetInt("ads.reward"), 1);
    // `on` is a bool with nothing beneath it, so a path through it yields the default.
    EXPECT_EQ(PlatformSettings::GetInt("ads.on.deeper", 9), 9);
    EXPECT_EQ(Device::Language(), SystemLanguage::Portuguese);
    EXPECT_EQ(Device::UniqueId(), "x1");
}

TEST_F(Storage, TheWalletsKeySurvivesARestartAndBrokenSettings) {
    const std::string id = Device::UniqueId();
    EXPECT_FALSE(id.empty());
    WriteDataFile("platform.json", R"({"store": )");
    ExpectError("the shipped settings serve");
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);
    // Changing this default would lock every player out of their coins.
    EXPECT_EQ(PlatformSettings::GetString("walletPassPrefix"), "tv-wallet-k7Qm2xRd");
}

TEST_F(Storage, ContentIsReadAnewInEachRun) {
    WriteContent("notes.yaml", "count: 1");
    EXPECT_EQ(Data::Load("notes.yaml")["count"].Integer(), 1);
    // The name stays the same, so anything kept from the first load would give 1 again.
    Restart();
    WriteContent("notes.yaml", "count: 2");
    EXPECT_EQ(Data::Load("notes.yaml")["count"].Integer(), 2);
}

TEST_F(Storage, OnlyWebAddressesAreOpened) {
    ExpectError("Only http and https");
    // A web prefix is not enough, since the address with a space in it is refused too.
    for (const char* url : {"file:///etc/passwd", "--help", "http://a b", ""}) EXPECT_FALSE(OpenUrl(url)) << url;
}

}  // namespace
}  // namespace talvoran
