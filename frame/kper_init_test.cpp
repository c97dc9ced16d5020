// The module's start-up and shut-down: the objects built at load, the two
// entries with their once-flags and null arguments, and the unload.
//
// The flags are the process's: the test main puts them back before each test.
#include "frame/kper_init.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/registry.h"
#include "platform/data/table.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"

namespace kper {
namespace {

// The order the siblings must be called in, for start-up and shut-down alike; a change to the
// sibling list in KPER_INIT or KPER_KILL has to be made here too.
const std::vector<std::string> kOrder = {"QDB77", "KGEN", "KPGO",  "KTB2", "KTB3", "KDCM", "KLIQ", "KIMG",
                                         "KCNV",  "KVAL", "KORG0", "KTB4", "KQA1", "KTB9", "KORG2"};

class StartUpTest : public ::testing::Test {
 protected:
  // The calls of one entry, checked for order and arguments.
  static void ExpectCalls(const std::vector<SiblingEntryCall>& calls, const std::string& entry,
                          classlib::ErrorClass* errors, classlib::IniClass* settings) {
    // Stops this helper on a wrong count, so the loop below can't index past kOrder; the calling
    // test itself still runs on.
    ASSERT_EQ(calls.size(), kOrder.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].library, kOrder[i]);
      EXPECT_EQ(calls[i].entry, entry);
      EXPECT_EQ(calls[i].errors, errors) << calls[i].library;
      EXPECT_EQ(calls[i].settings, settings) << calls[i].library;
    }
  }
  // The error objects of this thread's file managers.
  static std::set<data::FileErrorReporter*> BoundErrors() {
    // A set folds equal pointers together, so a result of exactly one element shows both that the
    // thread has buffers and that all of them report to that object.
    std::set<data::FileErrorReporter*> out;
    data::Registry::ForEachBuffer([&](data::TableBuffer& t) { out.insert(t.errors()); });
    return out;
  }
};

TEST_F(StartUpTest, LoadBuildsTheModulesObjects) {
  EXPECT_EQ(CurrentErrors(), &GlobalErrors());
  EXPECT_EQ(CurrentSettings(), &GlobalSettings());
  EXPECT_EQ(GlobalSettings().file(), "KPER.INI");
  // Holds because the test runs on the thread that initialised the error object; the status is per
  // thread.
  EXPECT_EQ(GlobalErrors().status(), &classlib::ThreadErrorStatus());
  EXPECT_TRUE(GlobalTranslator().initialised());
  EXPECT_TRUE(GlobalFuzzyMatcher().initialised());
  EXPECT_EQ(GlobalFuzzyMatcher().option(1), 1);
  EXPECT_EQ(GlobalFuzzyMatcher().option(2), 0);
}

// The two arguments are treated apart: the missing error object falls back to the module's own for
// the tables, while the siblings still see the null that was passed.
TEST_F(StartUpTest, WithoutTheHostsErrorObjectTheModulesOwnIsBoundAndTheSiblingsGetNull) {
  classlib::IniClass host_settings;
  host_settings.Init("HOST.INI");
  KPER_INIT(nullptr, &host_settings);
  EXPECT_EQ(CurrentErrors(), &GlobalErrors());
  EXPECT_EQ(CurrentSettings(), &host_settings);
  EXPECT_EQ(BoundErrors(), (std::set<data::FileErrorReporter*>{&GlobalErrors()}));
  ExpectCalls(SiblingEntryCalls(), "INIT", nullptr, &host_settings);
  // KLIQ keeps a record of its own besides the shared call list, so its arguments are checked
  // there as well.
  KliqRecord kliq = KliqRecorded();
  EXPECT_EQ(kliq.init_calls, 1);
  EXPECT_EQ(kliq.errors, nullptr);
  EXPECT_EQ(kliq.settings, &host_settings);
}

TEST_F(StartUpTest, TheHostsErrorObjectReachesOnlyTheCallingThreadsFileManagers) {
  classlib::ErrorClass host_errors;
  KPER_INIT(&host_errors, nullptr);
  EXPECT_EQ(CurrentErrors(), &host_errors);
  EXPECT_EQ(CurrentSettings(), &GlobalSettings());  // "KPER.INI" stays
  EXPECT_EQ(GlobalSettings().file(), "KPER.INI");
  EXPECT_EQ(BoundErrors(), (std::set<data::FileErrorReporter*>{&host_errors}));
  std::set<data::FileErrorReporter*> other;
  // The new thread gets its own buffers, which KPER_INIT never visited, so their reporter is still
  // null. The join comes before `other` is read, which keeps the two threads from touching it at
  // once.
  std::thread([&] { other = BoundErrors(); }).join();
  EXPECT_EQ(other, (std::set<data::FileErrorReporter*>{nullptr}));
  ExpectCalls(SiblingEntryCalls(), "INIT", &host_errors, nullptr);
}

// The second call brings different objects, so adopting either would show; the call list staying
// at 15 rather than 30 shows that the siblings weren't started again.
TEST_F(StartUpTest, ASecondStartUpChangesNothing) {
  classlib::ErrorClass first, second;
  classlib::IniClass settings;
  KPER_INIT(&first, nullptr);
  KPER_INIT(&second, &settings);
  EXPECT_EQ(CurrentErrors(), &first);
  EXPECT_EQ(CurrentSettings(), &GlobalSettings());
  EXPECT_EQ(SiblingEntryCalls().size(), kOrder.size());
}

TEST_F(StartUpTest, ShutDownActsOnceWithOrWithoutAStartUp) {
  KPER_KILL();
  // KILL takes no arguments, so its calls are recorded with both pointers null.
  ExpectCalls(SiblingEntryCalls(), "KILL", nullptr, nullptr);
  KPER_KILL();
  // The stopped flag alone blocks this call, since no start-up ran before; the list keeps its 15
  // KILL entries and KLIQ counts no INIT.
  KPER_INIT(nullptr, nullptr);  // after the shut-down: nothing
  EXPECT_EQ(SiblingEntryCalls().size(), kOrder.size());
  EXPECT_EQ(KliqRecorded().kill_calls, 1);
  EXPECT_EQ(KliqRecorded().init_calls, 0);
  // The shut-down touches neither the objects nor the references.
  EXPECT_EQ(CurrentErrors(), &GlobalErrors());
  EXPECT_EQ(CurrentSettings(), &GlobalSettings());
}

TEST_F(StartUpTest, StartUpThenShutDownRunTheSameOrder) {
  KPER_INIT(nullptr, nullptr);
  KPER_KILL();
  auto calls = SiblingEntryCalls();
  ASSERT_EQ(calls.size(), 2 * kOrder.size());
  // The list holds 30 calls, entries 0 to 14 from the start-up and 15 to 29 from the shut-down.
  // The literal 15 must follow the size of kOrder.
  ExpectCalls({calls.begin(), calls.begin() + 15}, "INIT", nullptr, nullptr);
  ExpectCalls({calls.begin() + 15, calls.end()}, "KILL", nullptr, nullptr);
}

// Calls the unload step directly, with a host object adopted first, to show that the reference is
// cleared even when it doesn't point at the module's own object. The state reset runs
// InitGlobalObjects again, which makes the objects usable for later tests.
TEST_F(StartUpTest, UnloadLeavesBothReferencesNull) {
  classlib::ErrorClass host_errors;
  KPER_INIT(&host_errors, nullptr);
  KillGlobalObjects();
  EXPECT_EQ(CurrentErrors(), nullptr);
  EXPECT_EQ(CurrentSettings(), nullptr);
  EXPECT_FALSE(GlobalTranslator().initialised());
  EXPECT_FALSE(GlobalFuzzyMatcher().initialised());
  // Killing the settings manager also empties its file name, which was "KPER.INI" since the load.
  EXPECT_EQ(GlobalSettings().file(), "");
}

}  // namespace
}  // namespace kper
