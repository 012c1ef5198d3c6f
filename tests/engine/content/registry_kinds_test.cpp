// The kinds of names a class registers besides plain fields and operations:
// timed sequences started by name, members of a record the component or the
// run holds, properties behind a getter and a setter, read-only run values,
// and pictures. Scripts reach each by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/routine.hpp"
#include "engine/store/store.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/picture.hpp"

namespace ms::content_test {

// A plain record that is held twice, by the component and by the state shared across the run. Both
// register its members by a pair of pointers, first to the record and then to the member, so
// scripts see "level" without knowing that a record lies between.
struct ProbeRecord {
    int level = 0;
    std::vector<std::string> names;
    std::vector<Picture> pictures;
};

struct RecordProbeShared {
    ProbeRecord record;
};

class RecordProbe : public Behaviour {
public:
    ProbeRecord record;
    int steps = 0;

    float Speed() const { return speed_; }
    // Keeps the speed between 0 and 10. The field is private and registered as a property, so a
    // write by name passes through here: 25 is stored as 10.
    void SetSpeed(float value) { speed_ = std::clamp(value, 0.0f, 10.0f); }

    // One step a second, `count` times.
    Routine Count(int count) {
        // The wait comes before the step, so nothing is counted at once, and a count of zero or
        // less ends without waiting.
        for (int i = 0; i < count; ++i) {
            co_await Wait(1);
            ++steps;
        }
    }
    Routine Tick() {
        co_await Wait(1);
        ++steps;
    }

private:
    float speed_ = 1;
};

namespace {
// The level lives in the game's store under the key "Level", not in a struct, so a change made
// through the key shows here as well. A key that was never set reads as 0.
int StoredLevel(Game& game) { return game.store().GetInt("Level", 0); }
void StoreLevel(Game& game, int value) { game.store().SetInt("Level", value); }
// Worked out from the shared record on each read and registered without a setter, so a write by
// name is refused.
int LevelTwice(Game& game) { return 2 * game.Shared<RecordProbeShared>().record.level; }
}  // namespace

void RegisterRecordProbes(Registry& registry) {
    registry.Class<RecordProbe>("RecordProbe")
        .Field("steps", &RecordProbe::steps)
        .Field("level", &RecordProbe::record, &ProbeRecord::level)
        .Field("names", &RecordProbe::record, &ProbeRecord::names)
        .Field("pictures", &RecordProbe::record, &ProbeRecord::pictures)
        .Property("speed", &RecordProbe::Speed, &RecordProbe::SetSpeed)
        .Op("Count", &RecordProbe::Count)
        .Op("Tick", &RecordProbe::Tick);
    // The shared state has the same name as the component class. Scripts keep them apart by
    // command: setf and "expect field" reach the component, setshared and "expect shared" this
    // one.
    registry.Shared<RecordProbeShared>("RecordProbe")
        .Field("level", &RecordProbeShared::record, &ProbeRecord::level)
        .Field("names", &RecordProbeShared::record, &ProbeRecord::names)
        .Property("Stored", &StoredLevel, &StoreLevel)
        .ReadOnly("Twice", &LevelTwice);
}

namespace {

// Runs one frame after adding the component, so tests begin with a probe that has been through a
// frame. The game owns it, so the reference is good only while the TestGame lives.
RecordProbe& AddProbe(TestGame& t) {
    RecordProbe& probe = t.game().CreateObject("Probe").AddComponent<RecordProbe>();
    t.Frames(1);
    return probe;
}

TEST(RegistryKinds, ATimedSequenceCalledByNameRunsAsTheComponentsOwnRoutine) {
    TestGame t;
    RecordProbe& probe = AddProbe(t);

    // Tick adds its step only after a full second, hence 0 and then 1. Count 3 then has two
    // seconds, which makes 1 + 2 = 3 and leaves its last step still to come.
    auto run = t.Run(
        "call Probe RecordProbe.Tick\n"
        "expect field Probe RecordProbe.steps == 0\n"
        "wait 1\n"
        "expect field Probe RecordProbe.steps == 1\n"
        "call Probe RecordProbe.Count 3\n"
        "wait 2\n"
        "expect field Probe RecordProbe.steps == 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // Its routine ends with the object's deactivation, as one the class starts itself.
    probe.gameObject().SetActive(false);
    t.Wait(3);
    probe.gameObject().SetActive(true);
    t.Wait(2);
    // The step that was left would have made 4. It comes neither while the object is inactive nor
    // in the two seconds after it is active again, so the routine has ended and was not just
    // paused.
    EXPECT_EQ(probe.steps, 3);
}

TEST(RegistryKinds, RecordMembersPropertiesAndPicturesAreReadAndWrittenByName) {
    TestGame t;
    RecordProbe& probe = AddProbe(t);
    probe.record.pictures = {Picture{"icon0", 64, 32}, Picture{"icon1", 64, 32}};

    // Comparing a list with a number checks its length, so two names equal 2, while the pictures
    // are compared as a list of their names. Twice gives 2 * 4 = 8 from the shared level, and
    // Stored is checked both ways: written by name and read by key, then the reverse.
    auto run = t.Run(
        "setf Probe RecordProbe.level 7\n"
        "setf Probe RecordProbe.names [\"Ada\", \"Bob\"]\n"
        "expect field Probe RecordProbe.names == 2\n"
        "expect field Probe RecordProbe.pictures == [\"icon0\", \"icon1\"]\n"
        "setf Probe RecordProbe.speed 25\n"
        "expect field Probe RecordProbe.speed == 10\n"
        "setshared RecordProbe.level 4\n"
        "expect shared RecordProbe.Twice == 8\n"
        "setshared RecordProbe.Stored 12\n"
        "expect key Level == 12\n"
        "set Level 30\n"
        "expect shared RecordProbe.Stored == 30\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(probe.record.level, 7);
    EXPECT_EQ(probe.record.names, (std::vector<std::string>{"Ada", "Bob"}));
    EXPECT_FLOAT_EQ(probe.Speed(), 10);
    // The component's level is 7 and the shared one 4: the same record type and name, but two
    // separate records.
    EXPECT_EQ(t.game().Shared<RecordProbeShared>().record.level, 4);

    auto refused = t.Run("setshared RecordProbe.Twice 3\n");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("read-only"), std::string::npos) << refused.errors;
    auto wrongType = t.Run("setf Probe RecordProbe.level lots\n");
    EXPECT_EQ(wrongType.exitCode, 2);
    // The refused text must leave the earlier value in place.
    EXPECT_EQ(probe.record.level, 7);
}

}  // namespace
}  // namespace ms::content_test
