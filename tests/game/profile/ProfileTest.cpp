/*
 * Takes player profiles and the game's other stored files through boots, restarts and deliberate
 * damage. The record tests compare SaveRecord's output with literal MessagePack bytes, then read
 * shorter, longer and spoiled forms back. The folder test is a chain: PlayedFolder makes good
 * files, Damage spoils one, PutFolder writes the set, a boot or StartAndRead loads it, and
 * UnreadableFile turns each logged error into the file whose kept copy is then looked up. The
 * engine has to be stopped before the folder is read or replaced, or it could save over it.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "backends/GameServices.h"
#include "backends/NotificationCenter.h"
#include "backends/RemoteValueSource.h"
#include "engine/math/Random.h"
#include "engine/system/Crypto.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/app/StateKeeper.h"
#include "game/content/GameContentController.h"
#include "game/missions/GameController.h"
#include "game/missions/Mission.h"
#include "game/presentation/quality/QualitySettingsController.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/FileUtils.h"
#include "game/profile/SaveRecord.h"
#include "game/profile/StringCipher.h"
#include "game/services/DeviceListsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/coins/ZarvelIAP.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

using namespace ContainerPlayers;
using namespace std::string_literals;
using PlayProfiles = Game;
using FaultsInSaves = Game;
using State = Player::MissionData::State;

TEST_F(PlayProfiles, TheFirstBootMakesOneProfileAndThreeSurviveARestart) {
    Boot();
    EXPECT_NE(ReadDataFile("prefs.json").find("\"3AAWAAAAAAAAAAAAAM2cQAAAwMCAkJCAkACA\""), std::string::npos);
    // Making a profile also selects it, so the order 2, 1 leaves slot 1 selected for the check
    // after the restart. Slot 0 stays at the starting 40,000 and the others add their own number,
    // which tells the three scores apart.
    for (const int slot : {2, 1}) {
        NewPlayer(slot);
        CurrentSelected()->AddScore(slot);
        Player::Save();
    }
    StateKeeper::Instance().soundOn = false;
    StateKeeper::Instance().Save();

    Restart();
    Boot();
    EXPECT_EQ(SlotSelected(), 1);
    for (const int slot : {0, 1, 2}) EXPECT_EQ(GetPlayer(slot)->Score(), 40'000 + slot);
    EXPECT_FALSE(StateKeeper::Instance().soundOn || StateKeeper::Instance().IsFirstRunVer2022);

    // The Ref keeps the player object alive after DeletePlayer has emptied its slot and the
    // selection has fallen back to 0, so a holder can still read 40,001 from it.
    const Ref<Player> heldByAScreen = CurrentSelected();
    DeletePlayer(1);
    EXPECT_EQ(SlotSelected(), 0);
    EXPECT_EQ(heldByAScreen->Score(), 40'001);
}

TEST_F(PlayProfiles, RecordsAreByteExactAndReadOlderAndNewerForms) {
    // In the bytes, 94 opens an array of four, 07 is the ID, 02 the state, 03 the rank, and ca
    // 42700000 the float 60. Fields carry no names, so their order and number are the format:
    // moving one would misread records already stored.
    EXPECT_EQ(Crypto::ToHex(SaveRecord::Serialize(Player::MissionData{7, State::Completed, 3, 60})),
              "94070203ca42700000");
    EXPECT_EQ(
        SaveRecord::DeserializeAirplaneData(SaveRecord::Serialize(Player::AirplaneData{4, {{1, 200}}})).ammoAmount[1],
        200);

    Player player(2);
    player.airplaneIDSelected = -1;
    player.SetScore(999'999'999);
    player.currentCampaign = "";
    player.missionsState = {{9, {9, State::Skipped, 1, 95.5f}}, {3, {}}};
    player.lastIndexMissiomByMode = {{"Islands", 300}};
    const std::string bytes = SaveRecord::Serialize(player);
    // dc0016 opens an array of 22 fields; ff is the aircraft -1, 02 the slot, and ce3b9ac9ff the
    // score 999,999,999 as an unsigned 32-bit number. The empty campaign name is a0, an empty
    // string, which differs from nil, c0.
    EXPECT_EQ(Crypto::ToHex(bytes.substr(0, 22)), "dc0016ff020000000000000000ce3b9ac9ff0000a0c0");
    EXPECT_EQ(SaveRecord::Serialize(*SaveRecord::DeserializePlayer(bytes)), bytes);
    // The header now announces 24 fields (hex 18), and an array and a true are added at the end.
    // The reader has to skip what it doesn't know, so that writing again gives the 22 fields. The
    // s suffix keeps the zero byte that would otherwise end the literal.
    EXPECT_EQ(SaveRecord::Serialize(*SaveRecord::DeserializePlayer("\xdc\x00\x18"s + bytes.substr(3) + "\x91\x01\xc3")),
              bytes);

    // One element fills just the first field, and the fields left out keep their defaults, hence
    // the starting score. A lone nil gives a null player, not an exception.
    EXPECT_EQ(SaveRecord::DeserializePlayer("\x91\x05")->Score(), 40'000);
    EXPECT_FALSE(SaveRecord::DeserializePlayer("\xc0"));
    // A nil mission record, then a nil list.
    const auto withNils =
        SaveRecord::DeserializePlayer("\xdc\x00\x11"s + std::string(13, '\0') + "\xc0\xc0\x81\x01\xc0\xc0");
    // The header's 17 fields (hex 11) are thirteen zeros, two nils, the map from 1 to nil, and a
    // last nil. The nil mission is dropped instead of being stored empty under its ID, and the nil
    // list becomes an empty one.
    EXPECT_TRUE(withNils->missionsState.empty() && withNils->campaignsCompleted.empty());
}

TEST_F(PlayProfiles, MoneyNeverWrapsAndResultsKeepTheBestRankAndTime) {
    Boot();
    Player& player = *CurrentSelected();
    // Added to the starting money, this would overflow an int, so the sum has to stop at
    // MAX_SCORE. Spending a negative price is the same danger from the other side: it succeeds,
    // yet can't lift the score past the top.
    player.AddScore(2'147'483'647);
    EXPECT_EQ(player.Score(), Player::MAX_SCORE);
    EXPECT_TRUE(player.TrySpendScore(-2'000'000'000) && player.Score() == Player::MAX_SCORE);

    player.nextMissionID = 77;
    // The second success is worse in both rank and time, and the failure has better numbers than
    // either success. The record therefore stays at rank 3 and 95.5 seconds, while all three
    // flights count as played.
    for (const auto& [success, rank, time] : {std::tuple{true, 3, 95.5f}, {true, 1, 101.f}, {false, 4, 10.f}}) {
        player.NewMission("Course", Difficult::EASY, "Kestrel", "");
        player.CurrentMission()->success = success;
        player.AddMissionResult(rank, 0, time);
    }
    EXPECT_EQ(*player.missionsState.Find(77), (Player::MissionData{77, State::Completed, 3, 95.5f}));
    EXPECT_EQ(player.MissionsPlayed(), 3);

    player.nextMissionID = 78;
    player.SkippedMission();
    // Loading without a save call in between shows that SkippedMission stores its result itself.
    // The check asks CurrentSelected() again, because player refers to the profile from before the
    // load.
    LoadAllPlayerSaves(false);
    EXPECT_TRUE(CurrentSelected()->IsMissionSkipped(78));
}

TEST_F(FaultsInSaves, ADamagedSlotIsKeptAsideAndTheOthersLoad) {
    Boot();
    NewPlayer(2);
    ExpectError("Profile 0 cannot be read");
    int copies = 0;
    for (const bool fromPreferences : {false, true}) {
        // Six ways to fail: text that is no Base64, 22 fields announced with one present, a string
        // where a number belongs, an array of 4,294,967,295 elements, a number too large for an
        // int, and 5,000 arrays nested in each other. A reader that reserves memory by the
        // announced size, or recurses without a limit, would break here.
        for (const std::string& text :
             {"not Base64!"s, Crypto::ToBase64("\xdc\x00\x16\x00"s), Crypto::ToBase64("\x91\xa1x"),
              Crypto::ToBase64("\xdd\xff\xff\xff\xff"), Crypto::ToBase64("\x91\xce\xff\xff\xff\xff"),
              Crypto::ToBase64(std::string(5000, '\x91'))}) {
            ChooseSlot(0);
            Preferences::SetString("zarvel_data_0", text);
            LoadAllPlayerSaves(fromPreferences);
            // A failure must leave slot 0 empty, clear the reading state and move the selection to
            // the profile that did load, slot 2.
            EXPECT_TRUE(!HasPlayerData(0) && !IsReading() && CurrentSelected() == GetPlayer(2));
            // The copies are numbered 1 to 6 in the first pass. In the second, copies runs from 6
            // to 11 and the remainder gives 1 to 6 again, so the same texts are expected under the
            // same names.
            EXPECT_EQ(Preferences::GetString("zarvel_data_0_damaged_" + std::to_string(copies++ % 6 + 1)), text);
        }
    }
}

TEST_F(FaultsInSaves, AMutatedRecordEitherLoadsOrThrows) {
    Player player(0);
    player.missionsState = {{1, {}}, {2, {}}};
    player.campaignsCompleted = {"Islands"};
    const std::string whole = SaveRecord::Serialize(player);
    int refused = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string bytes = whole;
        bytes[Random::Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(Random::Range(0, 256));
        // Every fourth round also cuts the record to a shorter length, possibly to nothing. That
        // makes 1,250 of the 5,000 rounds.
        if (i % 4 == 0) bytes.resize(Random::Range(0, static_cast<int>(bytes.size())));
        try {
            const auto loaded = SaveRecord::DeserializePlayer(bytes);
            // A mutation may well leave a readable record, so a load is no failure, but its score
            // has to lie within the limits even when the changed byte was part of it.
            EXPECT_TRUE(!loaded || (loaded->Score() >= 0 && loaded->Score() <= Player::MAX_SCORE));
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Guards the test itself: if the mutations hardly ever led to a refusal, the loop would pass
    // without having tried the error paths.
    EXPECT_GT(refused, 1000);
}

/// Damages bytes as a crash, a failing disk or a meddling player might.
class Damage {
public:
    explicit Damage(std::uint64_t seed) : random(seed) {}

    std::string operator()(std::string bytes) {
        const int size = static_cast<int>(bytes.size());
        // The upper bound of Range is exclusive, so size + 1 allows the end as a position too:
        // with 10 bytes, 0 to 10. Resize, insert, erase and substr all accept that, even for empty
        // input. The outcome can equal the input, as when the erase starts at the end.
        const auto anywhere = [&] { return static_cast<std::size_t>(random.Range(0, size + 1)); };
        switch (random.Range(0, 5)) {
            case 0: bytes.resize(anywhere()); break;
            case 1:
                // Replaces one to four bytes. The size test is needed because an empty string has
                // no index to draw.
                for (int flips = random.Range(1, 5); flips > 0 && size > 0; --flips)
                    bytes[random.Range(0, size)] = static_cast<char>(random.Range(0, 256));
                break;
            case 2: bytes.insert(anywhere(), Token()); break;
            case 3: bytes.erase(anywhere(), random.Range(1, 16)); break;
            default: bytes.insert(anywhere(), bytes.substr(anywhere(), random.Range(1, 32)));
        }
        return bytes;
    }

    // Public so that WithDamagedRecord and the folder test draw from the same stream. One seed
    // then fixes the whole run, and an added or removed draw changes every round after it.
    RandomStream random;

private:
    std::string Token() {
        // Text tokens go for the JSON readers: numbers just outside 32 bits, stray brackets, an
        // escaped zero character. Byte tokens go for MessagePack: c1 is a code the format never
        // uses, dd announces a huge array, and ca a float whose four bytes don't follow.
        static const char* const tokens[] = {"-1",
                                             "1e999",
                                             "-2147483649",
                                             "4294967296",
                                             "null",
                                             "[",
                                             "{",
                                             "}",
                                             "\"",
                                             ",",
                                             "\\u0000",
                                             "\xff",
                                             "\xc1",
                                             "NaN",
                                             "true",
                                             "0.5",
                                             "\xdd\xff\xff\xff\xff",
                                             "\x91",
                                             "\xca"};
        return tokens[random.Range(0, static_cast<int>(std::size(tokens)))];
    }
};

namespace fs = std::filesystem;

/// A data folder: names and bytes.
using Folder = std::map<std::string, std::string>;

class FaultsInDataFiles : public Game {
protected:
    /// The folder as some play leaves it, with every file that the game reads: two profiles, coins, counts, a sign-in,
    /// reminders, and the files that a player or the services put there.
    Folder PlayedFolder() {
        // These files are written before the restart, so that the engine finds them when it
        // starts.
        WriteDataFile("platform.json", R"({"deviceId": "damaged-files", "systemLanguage": "de"})");
        WriteDataFile("remote-config.json", R"({"missions_before_interstitial": "2", "AnalyticsEventComboRules": )"
                                            R"({"combo": {"game_opened": 2}}})");
        WriteDataFile("Corvane.DeviceLists.data",
                      R"({"high_target": {"IsDeviceInList": false, "Expiration": "2030-01-02T00:00:00Z", )"
                      R"("CacheTag": "\"v1\""}})");
        Restart();
        BootToMenu(*this);
        backends::GameServices::Get().Authenticate(backends::GameServices::Prompt::CanPromptAlways, [](auto) {});
        ContainerPlayers::CurrentSelected()->missionsState[1] = {1, State::Completed, 3, 61.5f};
        ContainerPlayers::NewPlayer(2);
        ContainerPlayers::CurrentSelected()->AddScore(1234);
        ContainerPlayers::SaveCurrentPlayer();
        ZarvelIAP::Instance().GiveCoins(7);
        Run(1s);
        // Stopping the engine first means that the files are no longer changing when they are
        // read.
        engine.reset();
        return ReadFolder();
    }

    Folder ReadFolder() const {
        Folder read;
        for (const fs::directory_entry& entry : fs::directory_iterator(options.dataFolder))
            read[entry.path().filename()] = Files::Read(entry.path()).value_or("");
        return read;
    }

    /// With the engine stopped, so that nothing is saved over it.
    void PutFolder(const Folder& files) const {
        // Emptying the folder also removes the copies kept in earlier rounds; otherwise an old one
        // could pass for the copy that this round has to make.
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        for (const auto& [name, bytes] : files)
            std::ofstream(options.dataFolder + "/" + name, std::ios::binary) << bytes;
    }

    /// What a start reads from the data folder, without the scenes around it.
    void StartAndRead() {
        Restart();
        // Each call below makes one service start and read its own file. A new service with a
        // stored file needs a line here, or just the few full boots would try that file.
        Open("test/Empty");
        Device::UniqueId();
        StateKeeper::Instance();
        QualitySettingsController::InitializeQualitySettings();
        ContainerPlayers::LoadAllPlayerSaves(false);
        ZarvelIAP::Instance();
        Corvane::Analytics::AnalyticsManager::Instance();
        backends::NotificationCenter::Get();
        backends::GameServices::Get();
        Corvane::DeviceLists::DeviceListsManager::Instance();
        // Unusable remote values may make Fetch throw. The test judges the logged error, so the
        // exception is dropped and the start goes on.
        try {
            backends::RemoteValueSource::Get().Fetch(0);
        } catch (const backends::RemoteValueSource::Error&) {
        }
        RunFrames(3);
        // Whatever was damaged, a start has to end with some profile selected.
        EXPECT_TRUE(ContainerPlayers::CurrentSelected());
    }
};

/// Which file an error in the log says could not be read; "record" is a profile inside prefs.json.
std::optional<std::string> UnreadableFile(const std::string& error) {
    const auto says = [&](const char* words) { return error.find(words) != std::string::npos; };
    if (says("prefs.json is damaged")) return "prefs.json";
    // Has to come before the general case below, which takes the word in front of the phrase and
    // could return the slot number as a file name.
    if (says("Profile ") && says(" cannot be read")) return "record";
    if (says("Coins From File") || says("LoadFromFileEncrypted")) return ".zvc_dat";
    if (says("the shipped settings serve")) return "platform.json";
    // As the remote values report a file that they cannot read, or a value in it.
    if (says("remote-config.json is malformed") || says("The value of \"")) return "remote-config.json";
    if (const std::size_t end = error.find(" cannot be read: "); end != std::string::npos) {
        // Takes the last word before the phrase: in "x a.data cannot be read: y" begin is 1 and
        // end is 8, which gives the 6 characters of "a.data". Without a space begin is npos, and
        // begin + 1 wraps to 0, so the length is right in that case too.
        const std::size_t begin = error.rfind(' ', end - 1);
        return error.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin + 1));
    }
    return std::nullopt;
}

/// With one of the two profiles' records damaged inside it.
std::string WithDamagedRecord(const std::string& prefs, Damage& damage) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(prefs);
    const std::string key = damage.random.Range(0, 2) == 0 ? "zarvel_data_0" : "zarvel_data_2";
    // Decodes, damages and encodes again, so that the JSON and the Base64 stay valid and the
    // damage reaches the record reader instead of being refused earlier.
    json[key] = Crypto::ToBase64(damage(Crypto::FromBase64(json.at(key).get<std::string>()).value()));
    return json.dump(2) + '\n';
}

TEST_F(FaultsInDataFiles, EveryFileCutShortOrMutatedIsReadOrKeptAside) {
    constexpr int Rounds = 300;
    constexpr int BootEvery = 25;  // rounds; the others read the files without the scenes around
    WriteContent("scenes/test/Empty.yaml", "objects: []");
    const Folder played = PlayedFolder();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : played) names.push_back(name);
    // Fewer names would mean that the play left out files which the rounds are meant to damage. It
    // also keeps the remainder by names.size() below from dividing by zero.
    ASSERT_GE(names.size(), 10u) << testing::PrintToString(names);

    std::vector<std::string> errors;
    // Observe hands back the observer it replaces, and the destructor puts that one back however
    // the test ends. errors is declared earlier and so outlives the lambda that refers to it.
    struct KeepErrors {
        Log::Observer fixtures;
        ~KeepErrors() { Log::Observe(std::move(fixtures)); }
    } const keep{Log::Observe([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    })};

    Damage damage(1);
    int unreadable = 0;
    for (int round = 0; round < Rounds; ++round) {
        const std::string& name = names[round % names.size()];
        Folder before = played;
        // The second draw happens for prefs.json alone. About half of its rounds spoil one record
        // inside valid JSON, the others the file as a whole.
        const bool recordOnly = name == "prefs.json" && damage.random.Range(0, 2) == 0;
        before[name] = recordOnly ? WithDamagedRecord(before[name], damage) : damage(before[name]);
        PutFolder(before);
        errors.clear();
        if (round % BootEvery == 0) {
            Restart();
            Boot();
        } else {
            StartAndRead();
        }
        engine.reset();

        const Folder after = ReadFolder();
        const std::string story = fmt::format("round {}, {}{} damaged", round, name, recordOnly ? "'s record" : "");
        // Adds one for a round with errors, however many it logged.
        unreadable += !errors.empty();
        for (const std::string& error : errors) {
            const std::optional<std::string> file = UnreadableFile(error);
            if (!file) {
                ADD_FAILURE() << story << ": " << error;
            } else if (file == "record") {
                // The closing quote ties the match to the end of the key, so that a copy numbered
                // 10 would not count as number 1.
                EXPECT_NE(after.at("prefs.json").find("_damaged_1\""), std::string::npos) << story << ": " << error;
            } else if (error.starts_with("The value of")) {
                // Nothing is lost: an unusable remote value leaves its file.
            } else {
                const auto isCopy = [&](const auto& entry) {
                    // before holds the bytes as damaged, so the copy has to match what the start
                    // found, not the good file from the play.
                    return entry.first.starts_with(*file + ".damaged") && entry.second == before[*file];
                };
                EXPECT_TRUE(std::ranges::any_of(after, isCopy)) << story << ": nothing kept after " << error;
            }
        }
        if (HasFailure()) return;
    }
    // More than 30 of the 300 rounds have to report an error; otherwise the damage would hardly be
    // reaching the readers.
    EXPECT_GT(unreadable, Rounds / 10);
}

TEST_F(FaultsInSaves, StoredValuesOutOfRangeAreHarmless) {
    struct Stored {
        int camera, quality, slot;
        int inRecord;  ///< every mission's rank, the selected aircraft and its place, the last tip, the ammunition
        const char* language;
    };
    constexpr int Low = std::numeric_limits<int>::min(), High = std::numeric_limits<int>::max();
    // The slots run from 0 to 2, so -1 and 3 lie just outside, and the int limits would overflow
    // careless arithmetic. The languages include a path and bytes that are not UTF-8.
    for (const auto& [camera, quality, slot, inRecord, language] :
         {Stored{-2, -2, -1, -1, "EN-us"}, Stored{9, 3, 3, 5, "xx-XX"},
          Stored{High, High, High, High, "../../etc/passwd"}, Stored{Low, Low, Low, Low, "\xff\xfe"}}) {
        SCOPED_TRACE(inRecord);
        Restart();
        BootToMenu(*this);
        Player& saved = *CurrentSelected();
        for (const Ref<MissionRecord>& mission : GameContentController::GetAllMissions())
            saved.missionsState[mission->missionID] = {mission->missionID, State::Completed, inRecord, 1e-30f};
        saved.airplaneIDSelected = saved.slotIndex = saved.lastHintIndex = inRecord;
        for (int weapon = 0; weapon < 5; ++weapon) saved.AmmoAmount[weapon] = inRecord;
        SaveCurrentPlayer();
        // Goes straight to the preferences, past the game's own setters, so the next start meets
        // the raw values.
        Preferences::SetInt("CurrentCam", camera);
        Preferences::SetInt("Quality", quality);
        Preferences::SetInt("SlotSelected", slot);
        Preferences::SetString("language", language);

        Restart();
        BootToMenu(*this);
        // A selected slot that doesn't exist has to fall back to the first profile.
        ASSERT_EQ(CurrentSelected(), GetPlayer(0));
        EXPECT_LE(static_cast<int>(QualitySettingsController::GetQualityLevel()), static_cast<int>(Quality::High));
        ChooseMode(*this, "Campaign");
        ChooseCampaign(*this, "The Halcyon Isles");
        FlyMission(*this, "First Strike", "Kestrel");
        // Repeated taps move on from the stored camera, with the rear view in between, so an index
        // out of range would be used in flight and not just loaded.
        for (const char* button : {"Camera", "Camera", "Rear Camera", "Camera", "Camera", "Camera"}) {
            Run(0.5s);
            Tap(button);
        }
        EXPECT_GE(StateKeeper::Instance().currentCam, 0);
        GameController::Instance()->MissionCompleted();
        EXPECT_TRUE(RunUntil([&] { return CurrentSelected()->CurrentMission()->receivedMoney > 0; }, 30s));
        // Ammunition beyond the magazine is sold back in the weapons store, so the money may have reached the top.
        EXPECT_TRUE(CurrentSelected()->Score() >= 0 && CurrentSelected()->Score() <= Player::MAX_SCORE);
    }
}

TEST_F(PlayProfiles, EncryptedFilesAgreeWithOtherImplementations) {
    std::string bytes;
    for (char byte = 0; byte < 64; ++byte) bytes += byte;
    // 64 counting bytes and these 32 make 96, which is 128 Base64 characters. The file's first two
    // bytes, 80 01, hold that length seven bits at a time: 0 + 1 * 128. What follows the announced
    // length is ignored, as "left over" shows.
    bytes +=
        "\x8a\x19\x14\xd9\x03\xd5\x99\x83\xe6\x9b\x98\x1e\x06\x2f\xda\xf8\x5e\x5f\x03\x31\x9d\x9a\x85\xa3\x6f\x0c\xf5"
        "\x04\x99\xe9\x2b\x40";
    const std::string file = "\x80\x01" + Crypto::ToBase64(bytes) + "left over";
    WriteDataFile("fixed", file);
    const Zarvel::FileUtils files;
    EXPECT_EQ(files.LoadFromFileEncrypted("fixed", "test"), R"({"coins":3,"timeStamp":0})");

    ExpectError("[ERROR]: LoadFromFileEncrypted: ");
    EXPECT_FALSE(files.LoadFromFileEncrypted("fixed", "wrong"));
    EXPECT_EQ(ReadDataFile("fixed.damaged"), file);
    // No length at all, a length of 35 set bits, 98 characters where 128 are announced, and two
    // characters that are no Base64. Each has to give no value instead of throwing.
    for (const std::string& damaged : {""s, "\xff\xff\xff\xff\x7f"s, file.substr(0, 100), "\x02!!"s}) {
        WriteDataFile("other", damaged);
        EXPECT_FALSE(files.LoadFromFileEncrypted("other", "test"));
    }

    files.SaveEncryptedToFile("empty", "", "test");
    // The two length bytes and 128 characters, the size of the fixed file above: even an empty
    // text gets a full 32 bytes of ciphertext. Reading it gives an empty string, which differs
    // from the missing value of a failure.
    EXPECT_EQ(ReadDataFile("empty").size(), 130u);
    EXPECT_EQ(files.LoadFromFileEncrypted("empty", "test"), "");
    // Each encryption differs, even for equal text and passphrase, so stored files can't be
    // compared by their bytes.
    EXPECT_NE(EncryptString::StringCipher::Encrypt("same", "test"),
              EncryptString::StringCipher::Encrypt("same", "test"));
}

}  // namespace

}  // namespace talvoran
