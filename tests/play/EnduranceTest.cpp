#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime answers this in place of the C library, whose figures it bypasses.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "game/missions/results/EndMission.h"
#include "support/Menus.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

/// Bytes that the program has taken from the allocator and not given back.
std::size_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

int ObjectsUnder(const Object& object) {
    int count = 1;
    for (const Ref<Object>& child : object.Children()) count += ObjectsUnder(*child);
    return count;
}

/// What long play could leak, as it stands at the mission screen.
struct Footprint {
    int objects;
    int routines;
    std::size_t bytes;
};

class FaultsOverManyMissions : public Sortie {
protected:
    /// A win goes through the results and the plea for a rating; a loss declines to try again.
    void FlyAndEnd(const char* mission, bool win) {
        FlyMission(*this, mission, "Kestrel");
        Run(3s);
        if (win) {
            Controller().MissionCompleted();
            ASSERT_NO_FATAL_FAILURE(LeaveTheResults());
        } else {
            Controller().MissionFailed();
            ASSERT_TRUE(ComesToShow("Try again?", 10s));
            Tap(Key::Escape);
        }
        WaitForScene(*this, "MissionScreen");
        Run(2s);
    }
};

TEST_F(FaultsOverManyMissions, ThirtyInARowLeaveObjectsRoutinesAndMemoryFlat) {
    constexpr int Missions = 30;
    constexpr int WarmUp = 6;  ///< missions in which caches fill and every screen has been seen once
    constexpr std::size_t ByteTolerance = 256 << 10;  // over all the missions after the warm-up
    // Only errors reach the fixture, whose copy of every line of the log would grow without end.
    struct KeepLog {
        Log::Observer fixtures;
        ~KeepLog() { Log::Observe(std::move(fixtures)); }
    } keep{Log::Observe({})};
    Log::Observe([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) keep.fixtures(level, text);
    });

    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    std::vector<Footprint> footprints;
    for (int mission = 0; mission < Missions; ++mission) {
        SCOPED_TRACE(mission);
        ASSERT_NO_FATAL_FAILURE(FlyAndEnd(mission % 2 == 0 ? "First Strike" : "Under the Radar", mission % 3 != 2));
        footprints.push_back({ObjectsUnder(SceneRoot()), World::Get().scheduler.RoutineCount(), BytesInUse()});
    }

    const Footprint& settled = footprints[WarmUp - 1];
    std::string story;
    for (const auto& [objects, routines, bytes] : footprints)
        story += fmt::format("({}, {}, {} kB) ", objects, routines, bytes >> 10);
    RecordProperty("objects, routines and memory after each mission", story);
    for (int mission = WarmUp; mission < Missions; ++mission) {
        EXPECT_EQ(footprints[mission].objects, settled.objects) << story;
        EXPECT_EQ(footprints[mission].routines, settled.routines) << story;
    }
    EXPECT_LT(footprints.back().bytes, settled.bytes + ByteTolerance) << story;
}

}  // namespace

}  // namespace talvoran
