/*
 * Damages copies of game content in known ways and checks that CheckContent reports each fault by
 * file and line, and that it warns of component kinds which the game does not bring in. A case
 * first writes its files, then announces the expected errors, then runs the check and reads the
 * log. The component kinds declared at the top exist so that the warnings have known names to
 * list. The last test concerns the survival spawner, which spreads a large wave over several
 * frames.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scene/Type.h"
#include "engine/system/Paths.h"
#include "game/app/ContentCheck.h"
#include "game/missions/survival/Spawner.h"
#include "support/Play.h"

namespace talvoran {
namespace {

/// Placed nowhere, so the check names it.
struct Unplaced : Component {
    static void Describe(Type<Unplaced>&) {}
};
// Registers the kind under its name, which is how the YAML in the tests below refers to it.
TALVORAN_COMPONENT(Unplaced);

/// Kinds that the reach test places, one for each way in.
struct ReachPointer : Component {
    // Filled in the YAML with a template, "@reach/Pointed", which the check has to follow.
    Ref<Object> next;
    // Names a template to be loaded later. The check must count that as a way in too.
    AssetReference later;
    static void Describe(Type<ReachPointer>& type) {
        // The strings are the keys used in YAML; the reach test sets both.
        type.Field("next", &ReachPointer::next).Field("later", &ReachPointer::later);
    }
};
TALVORAN_COMPONENT(ReachPointer);
struct ReachPointed : Component {
    static void Describe(Type<ReachPointed>&) {}
};
TALVORAN_COMPONENT(ReachPointed);
struct ReachNamed : Component {
    static void Describe(Type<ReachNamed>&) {}
};
TALVORAN_COMPONENT(ReachNamed);
struct ReachProbe : Component {
    static void Describe(Type<ReachProbe>&) {}
};
TALVORAN_COMPONENT(ReachProbe);
struct ReachBench : Component {
    static void Describe(Type<ReachBench>&) {}
};
TALVORAN_COMPONENT(ReachBench);

class ContentCheck : public Play {
protected:
    /// Writes over a shipped file what a modder would, from a piece of it.
    void Break(const std::string& path, const std::string& piece, const std::string& replacement) {
        std::ostringstream text;
        // Copies the file byte for byte, so pieces must match its spaces and line breaks exactly.
        text << std::ifstream(Paths::Content(path)).rdbuf();
        std::string changed = text.str();
        // Finds the first occurrence, and that one alone is replaced. Calls for the same file add
        // up, since the next call reads the text that the previous one wrote.
        const std::size_t at = changed.find(piece);
        // Catches a piece that has since been edited in the content. A fatal assertion leaves just
        // this function, and the test goes on with the file unchanged.
        ASSERT_NE(at, std::string::npos) << piece << " is not in " << path;
        WriteContent(path, changed.replace(at, piece.size(), replacement));
    }

    /// Checks the content, which must tell each of these faults once.
    void ExpectToldOnce(const std::vector<std::string>& faults) {
        // The errors have to be announced before the check logs them.
        for (const std::string& fault : faults) ExpectError(fault);
        CheckContent();
        // Counts the log lines that hold the fault, so a fault found along several paths and told
        // twice fails here.
        for (const std::string& fault : faults) EXPECT_EQ(Logged(fault), 1) << fault;
    }
};

// All these faults are present in a single run, so the check must carry on after each one, even
// after a file it cannot parse.
TEST_F(ContentCheck, EachBrokenFactIsNamedWithItsFileAndLine) {
    Break("templates/weapons/Missile.yaml", "lifetime: 8", "lifetime: -10");
    // Leaves four limits for five weapon slots. The message names both places, since either could
    // be the wrong one.
    Break("templates/catalogue/aircraft/Kestrel.yaml", "[24, 8, 8, 10, 40]", "[24, 8, 8, 10]");
    Break("templates/flight/hud/Display.yaml", ", art/hud/UnguidedRocketsHUDicon.png]", "]");
    // The template named here exists, but it is not the one that the slot fires; two files have to
    // agree.
    Break("templates/rigs/Combat.yaml", "multiPref: \"@weapons/MultiMissile\"", "multiPref: \"@weapons/Missile\"");
    Break("templates/menus/hangar/WeaponsStore.yaml", ", ./Slot4]", "]");
    Break("templates/rigs/Weapons.yaml", "nameTag: HUD_WPN_BOMB", "nameTag: HUD_WPN_BOMBS");
    // The place itself is a valid one. The fault is that the spawner of this mode has no points
    // for it.
    Break("scenes/missions/IslandSiege.yaml", "ammount: 3, spawnPosition: AIR_LOW",
          "ammount: 3, spawnPosition: GROUND");
    // The largest float is about 3.4e38, so 1e39 is a proper number that does not fit.
    Break("scenes/missions/IslandSiege.yaml", "position: [0, 0, -1500]", "position: [1e39, 450, 0]");
    // The number fits a 32-bit int, so the limit of 100 has to catch it and not the reading of the
    // number.
    WriteContent("scenes/Horde.yaml", R"(objects:
  - use: modes/Waves
    set: {WaveContainer.waves: [{wavePrefs: [{template: "@enemies/Fighter", ammount: 2000000000}]}]})");
    Break("scenes/missions/DuskRaiders.yaml", "min: 3, max: 5", "min: 5, max: 3");
    Break("text/AirpDescrStr.csv", "\nKestrel;", "\nOrphan\nKestrel;");
    // Opens a tag that is not closed, so the tags no longer nest.
    Break("text/missions/AirBase.xml", "<M_NAME>", "<M_NAME><en-US>");
    Break("text/tips/Landing.csv", "\n", "\n\xff");
    WriteContent("achievements.yaml", "5\n");
    WriteContent("scenes/Blank.yaml", "");
    // Neighbouring strings without a comma between them join into one fault, so the long messages
    // here run over two or three lines of code.
    for (const char* fault : {
             "templates/weapons/Missile.yaml:10: lifetime must be at least 0, not -10",
             "templates/catalogue/aircraft/Kestrel.yaml:16: ammoLimit has 4 entries for the 5 weapon slots of "
             "templates/rigs/Weapons.yaml:6",
             "templates/flight/hud/Display.yaml:31: _ammoSprites has 4 entries for the 5 weapon slots of "
             "templates/rigs/Weapons.yaml:6",
             "templates/rigs/Combat.yaml:18: multiPref is \"Missile\", but the slot 1 of "
             "templates/rigs/Weapons.yaml:19 "
             "fires \"MultiMissile\"",
             "templates/menus/hangar/WeaponsStore.yaml:48: _weaponSlotButtons has 4 entries for the 5 weapon slots",
             "templates/rigs/Weapons.yaml:33: nameTag names the unknown text HUD_WPN_BOMBS",
             "scenes/missions/IslandSiege.yaml:15: the group arrives at GROUND, but the spawner of "
             "templates/modes/Waves.yaml:6 has no growndSpawnPoints",
             "scenes/missions/IslandSiege.yaml:9: 1e39 does not fit a float",
             "scenes/Horde.yaml:3: ammount must be from -1 to 100, not 2000000000",
             "scenes/missions/DuskRaiders.yaml:24: WavePref: min is above max",
             "text/AirpDescrStr.csv:3: Orphan has no text in en-US, fr-FR",
             "text/missions/AirBase.xml:3: malformed XML",
             "text/tips/Landing.csv:2: the text is not UTF-8",
             "achievements.yaml:1: expected achievements by id",
             "scenes/Blank.yaml:1: the file is empty",
         })
        ExpectError(fault);
    CheckContent();
}

TEST_F(ContentCheck, EachFaultIsToldOnceWithItsFileAndLine) {
    Break("scenes/missions/FirstStrike.yaml", "TimeCountDown: {minutes: 6", "TimeCountDown: {minutes: 2000000000");
    // Seconds go up to 59 and minutes to 999, each checked by itself, so five minutes do not make
    // up for -6 seconds.
    Break("scenes/missions/ColdIron.yaml", "TimeCountDown: {minutes: 5", "TimeCountDown: {seconds: -6, minutes: 5");
    // Forty-odd objects of the shipped scenes use it.
    Break("templates/enemies/Helicopter.yaml", "hitPoints: 80", "hitPoints: -80");
    WriteContent("platform.json", "");
    WriteContent("text/AirpDescrStr.csv", "");
    ExpectToldOnce({"scenes/missions/FirstStrike.yaml:11: minutes must be from 0 to 999, not 2000000000",
                    "scenes/missions/ColdIron.yaml:11: seconds must be from 0 to 59, not -6",
                    "templates/enemies/Helicopter.yaml:8: hitPoints must be at least 0, not -80",
                    "platform.json:1: the file is empty, but it must hold the key bindings",
                    "text/AirpDescrStr.csv:1: the table describes no aircraft"});
}

TEST_F(ContentCheck, BindingsWithoutButtonsAndAFolderInATablesPlaceAreToldOnce) {
    WriteContent("platform.json", R"({"input": {"axes": {"Horizontal": {}}, "buttons": {}}})");
    // Writing a file below this path makes a folder with the table's own name.
    WriteContent("text/AirpDescrStr.csv/kept", "");
    ExpectToldOnce(
        {"platform.json:1: input.buttons binds nothing", "text/AirpDescrStr.csv is a folder, where a file should be"});
}

TEST_F(ContentCheck, AnAircraftWithoutItsDescriptionIsNamedWhereTheCatalogueHoldsIt) {
    // The row stays in the table under a longer key, which must not pass for Kestrel. The fault is
    // reported at the catalogue entry that lacks its row.
    Break("text/AirpDescrStr.csv", "\nKestrel;", "\nKestrel-Retired;");
    ExpectToldOnce(
        {"templates/catalogue/aircraft/Kestrel.yaml:4: the aircraft Kestrel has no row in text/AirpDescrStr.csv"});
}

TEST_F(ContentCheck, WarnsOfEveryComponentThatNoShippedContentOrCodeMakes) {
    // Scenes under "test" do not count as shipped, so Dial must still be listed.
    WriteContent("scenes/test/OnlyHere.yaml", "objects: [{components: {Dial: {}}}]");
    const ContentCounts counts = CheckContent();
    // Guards against a check that found no scenes at all.
    EXPECT_GT(counts.scenes, 0);
    // The iterator is compared below with the end from another call, so LogLines must give out the
    // same container each time, with nothing logged in between.
    const auto warning = std::ranges::find_if(LogLines(), [](const auto& line) {
        return line.first == Log::Level::Warning && line.second.find("kinds of component") != std::string::npos;
    });
    ASSERT_NE(warning, LogLines().end());
    const std::string& text = warning->second;
    EXPECT_NE(text.find("Unplaced"), std::string::npos) << "a kind that nothing places";
    EXPECT_NE(text.find("Dial"), std::string::npos) << "a kind that only a test scene places";
    EXPECT_EQ(text.find("MoverController"), std::string::npos) << "a kind of the flight rig";
    // The comma ends the name, so a longer name with the same beginning does not match.
    EXPECT_EQ(text.find("NormProgressTime,"), std::string::npos) << "a kind that code adds";
    const std::string names = text.substr(text.find(':'));
    // The warning begins with its count, which stoi reads up to the first other character. Names
    // after the colon are parted by commas: three names have two commas, and 2 + 1 = 3.
    EXPECT_EQ(std::stoi(text), std::ranges::count(names, ',') + 1) << text;
}

TEST_F(ContentCheck, NamesEachTextKeyThatNoTableHoldsWithItsFileAndLine) {
    Break("scenes/missions/JackalsDen.yaml", "tagName: ENEMY_JACKAL", "tagName: ENEMY_JACKALS");
    Break("templates/missions/OldSchool.yaml", "l8nTagCampaignName: CAMP_SPECIAL",
          "l8nTagCampaignName: CAMP_SPECIALS\n    l8ntag_name: M_TITLE");
    Break("templates/catalogue/campaigns/Courses.yaml", "l8n_name_tag: CAMP_COURSES", "l8n_name_tag: CAMP_COURSE");
    // The list is used under two names, so this one change brings two messages, one for
    // campaignTags and one for survivalTags.
    Break("templates/mission/EndScreen.yaml", "ING_STAT_TOTAL]", "ING_STAT_SUM]");
    Break("templates/mission/EndScreen.yaml", "ING_RANK_5]", "ING_RANK_6]");
    // Points the layer at an atlas that lacks the pictures of the weapon buttons.
    Break("templates/flight/Instruments.yaml", "{name: Controls, use: flight/SpriteLayer, set: {SpriteLayer.order: 2}}",
          "{name: Controls, use: flight/SpriteLayer, set: {SpriteLayer.order: 2, SpriteLayer.atlas: art/menus}}");
    for (const char* fault : {
             "scenes/missions/JackalsDen.yaml:59: tagName names the unknown text ENEMY_JACKALS",
             "templates/missions/OldSchool.yaml:5: l8nTagCampaignName names the unknown text CAMP_SPECIALS",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, over two lines
             "templates/missions/OldSchool.yaml:6: l8ntag_name names the text M_TITLE, which "
             "text/missions/OldSchool.xml does not hold",
             "templates/catalogue/campaigns/Courses.yaml:6: l8n_name_tag names the unknown text CAMP_COURSE",
             "templates/mission/EndScreen.yaml:7: campaignTags names the unknown text ING_STAT_SUM",
             "survivalTags names the unknown text ING_STAT_SUM",  // the same list, by another name
             "templates/mission/EndScreen.yaml:10: badgeTags names the unknown text ING_RANK_6",
             "templates/flight/Instruments.yaml:20: the atlas art/menus has no ",
         })
        ExpectError(fault);
    CheckContent();
    // Five weapon pictures and one for the pressed state make six.
    EXPECT_EQ(Logged("the atlas art/menus has no"), 6) << "each weapon's picture and the pressed one, once";
    EXPECT_EQ(Logged("has no Bomb.png, which a weapon button shows"), 1);
}

/// What the game brings in is what its scenes and the resources that code loads use and name, file to file; a template
/// that nothing names is no more shipped than a test scene, and what only a developer's tool brings is listed apart.
TEST_F(ContentCheck, FollowsWhatTheGameBringsInFromItsScenesAndResources) {
    // Nothing uses this template, so having a file does not save Unplaced from the warning.
    WriteContent("templates/Orphan.yaml", "components: {Unplaced: {}}");
    WriteContent("templates/reach/Pointed.yaml", "components: {ReachPointed: {}}");
    WriteContent("templates/reach/Named.yaml", "components: {ReachNamed: {}}");
    WriteContent("templates/reach/Hub.yaml",
                 R"(components: {ReachPointer: {next: "@reach/Pointed", later: "@reach/Named"}})");
    // The way in for the chain: code may load anything under "resources", this template uses the
    // hub, and the hub leads to Pointed and Named. Without it those two would be unreached as
    // well.
    WriteContent("templates/resources/ReachHub.yaml", "children: [{use: reach/Hub}]");
    WriteContent("templates/reach/Bench.yaml", "components: {ReachBench: {}}");
    // Its folder marks it as a developer's template; no scene here uses it.
    WriteContent("templates/developer/Probe.yaml", "components: {ReachProbe: {}}");
    // The scene is shipped, but what hangs below the DeveloperTools object counts as the
    // developers' own. The tool itself is in neither list.
    WriteContent("scenes/Quay.yaml", R"(objects:
  - name: Tool
    components: {DeveloperTools: {}}
    children: [{use: reach/Bench}])");
    CheckContent();
    // Returns the warning that holds these words, or an empty string if there is none. The added
    // comma lets the last name be searched like the others, as " Name,".
    const auto notice = [&](std::string_view words) {
        const auto line = std::ranges::find_if(LogLines(), [&](const auto& logged) {
            return logged.first == Log::Level::Warning && logged.second.find(words) != std::string::npos;
        });
        return line == LogLines().end() ? std::string() : line->second + ",";
    };
    const std::string unreached = notice("that the game brings in");
    const std::string developers = notice("only with --developer");
    ASSERT_FALSE(unreached.empty());
    ASSERT_FALSE(developers.empty());
    // The space before and the comma after each name make it match whole, so no longer name can
    // stand in for it.
    const struct {
        const char* kind;
        bool unreached, forDevelopers;
    } cases[] = {
        {" Unplaced,", true, false},         // a template that nothing names
        {" ReachPointed,", false, false},    // a reference to a template, through a resource that uses another
        {" ReachNamed,", false, false},      // a template named for loading later
        {" ReachProbe,", false, true},       // a template of the developers' folder
        {" ReachBench,", false, true},       // used below a developer's tool in a shipped scene
        {" DeveloperTools,", false, false},  // the tool itself stands in the shipped scene
    };
    for (const auto& each : cases) {
        // Both lists are searched for each kind, which also shows that a developer's kind is not
        // called unreached.
        EXPECT_EQ(unreached.find(each.kind) != std::string::npos, each.unreached) << each.kind << unreached;
        EXPECT_EQ(developers.find(each.kind) != std::string::npos, each.forDevelopers) << each.kind << developers;
    }
}

TEST_F(ContentCheck, ASpawnerMakesNoMoreThanItsLimitInOneFrame) {
    // Written first, since LoadTemplate below reads it.
    WriteContent("templates/Dot.yaml", "name: Dot");
    OpenYaml(
        R"([{name: Point}, {name: Waves, components: {Spawner: {airSpawnPoints: [Point], randomizeOffset: false}}}])");
    Survival::Wave wave;
    // The two groups make 150 + 30 = 180 objects, more than the limit, so the wave cannot be made
    // at once.
    wave.wavePrefs.push_back({.templateObject = LoadTemplate("Dot"), .ammount = 150});
    wave.wavePrefs.push_back({.templateObject = LoadTemplate("Dot"), .ammount = 30});
    const auto dots = [] {
        int count = 0;
        // Looks at the direct children of the scene root and compares the beginning of the name,
        // so a suffix on a copy does no harm.
        for (int i = 0; i < SceneRoot().ChildCount(); ++i) count += SceneRoot().Child(i).name.starts_with("Dot");
        return count;
    };
    int finished = 0;
    // Subscribed before Spawn, so that an end reported too early, within the call itself, would be
    // counted.
    Find<Survival::Spawner>("Waves").finishedSpawning.Subscribe([&] { ++finished; });
    Find<Survival::Spawner>("Waves").Spawn(wave);
    // The first batch is made inside the call, up to the limit, and the end is not yet reported.
    EXPECT_EQ(dots(), Survival::Spawner::MaxPerFrame);
    EXPECT_EQ(finished, 0);
    RunFrames(2);
    // With one batch in the call and one in each frame, two frames are enough for 180 as long as
    // the limit is at least 60.
    EXPECT_EQ(dots(), 180);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace talvoran
