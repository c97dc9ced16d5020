/*
 * Exercises Queue through a two-field row, checking the buffer, the rows and the pointer after
 * each operation. The tests fill the buffer and add it with AddRow, or set the fields by hand
 * where another insert is under test. Names then flattens the rows so that one comparison covers
 * both content and order.
 */
#include "platform/runtime/queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace kper {
namespace {

struct Control {
  CString<41> NOMBRECONTROL;
  long ORDEN;
};

// Looks at ORDEN alone, so rows with different names can count as equal; the names then show where
// an equal row landed.
bool ByOrder(const Control& a, const Control& b) { return a.ORDEN < b.ORDEN; }

void AddRow(Queue<Control>& q, const char* name, long order) {
  q.NOMBRECONTROL = name;
  q.ORDEN = order;
  q.Add();
}

std::vector<std::string> Names(const Queue<Control>& q) {
  std::vector<std::string> out;
  for (const Control& c : q.rows()) out.push_back(c.NOMBRECONTROL.str());
  return out;
}

TEST(Queue, AddGetPutAndTheBuffer) {
  Queue<Control> q;
  EXPECT_TRUE(q.NOMBRECONTROL.IsBlank());  // the buffer starts zeroed
  EXPECT_EQ(q.ORDEN, 0);
  AddRow(q, "?EMP:EMPLEADO", 1);
  AddRow(q, "?EMP:NOMBRE", 2);
  EXPECT_EQ(q.Records(), 2u);
  EXPECT_EQ(q.Pointer(), 2u);

  ASSERT_TRUE(q.Get(1));
  EXPECT_EQ(q.NOMBRECONTROL.str(), "?EMP:EMPLEADO");
  EXPECT_EQ(q.Pointer(), 1u);
  q.NOMBRECONTROL = "?EMP:APELLIDO";  // the buffer alone, until Put
  EXPECT_EQ(Names(q)[0], "?EMP:EMPLEADO");
  q.Put();
  EXPECT_EQ(Names(q), (std::vector<std::string>{"?EMP:APELLIDO", "?EMP:NOMBRE"}));
  EXPECT_EQ(q.buffer().ORDEN, 1);
}

TEST(Queue, GetOutOfRangeChangesNothing) {
  Queue<Control> q;
  EXPECT_FALSE(q.Get(1));  // empty
  AddRow(q, "A", 1);
  AddRow(q, "B", 2);
  ASSERT_TRUE(q.Get(1));
  // With two rows, 0 lies before the first position, 3 just past the last and 1000 far beyond.
  for (std::size_t position : {std::size_t{0}, std::size_t{3}, std::size_t{1000}}) {
    EXPECT_FALSE(q.Get(position)) << position;
    EXPECT_EQ(q.NOMBRECONTROL.str(), "A") << position;
    EXPECT_EQ(q.Pointer(), 1u) << position;
  }
}

TEST(Queue, AddSortedGoesAfterEqualRowsAndAddUniqueRefusesThem) {
  Queue<Control> q;
  for (auto [name, order] : {std::pair{"c", 3L}, {"a", 1L}, {"b1", 2L}, {"b2", 2L}}) {
    q.NOMBRECONTROL = name;
    q.ORDEN = order;
    q.AddSorted(ByOrder);
  }
  EXPECT_EQ(Names(q), (std::vector<std::string>{"a", "b1", "b2", "c"}));
  // The pointer follows the latest insert, not the end: c, then a before it, b1 at 2, b2 at 3.
  EXPECT_EQ(q.Pointer(), 3u);  // b2, after its equal

  q.NOMBRECONTROL = "b3";
  q.ORDEN = 2;
  // The name b3 is new, but ByOrder finds ORDEN 2 already present, so nothing is inserted.
  EXPECT_FALSE(q.AddUnique(ByOrder));
  EXPECT_EQ(q.Records(), 4u);
  EXPECT_EQ(q.Pointer(), 3u);
  // The two accepted inserts cover the ends: 4 goes after the last row, 0 before the first.
  q.NOMBRECONTROL = "d";
  q.ORDEN = 4;
  EXPECT_TRUE(q.AddUnique(ByOrder));
  q.NOMBRECONTROL = "0";
  q.ORDEN = 0;
  EXPECT_TRUE(q.AddUnique(ByOrder));
  EXPECT_EQ(q.Pointer(), 1u);
  EXPECT_EQ(Names(q), (std::vector<std::string>{"0", "a", "b1", "b2", "c", "d"}));
}

TEST(Queue, GetFirstDeleteSortAndFree) {
  Queue<Control> q;
  AddRow(q, "x", 2);
  AddRow(q, "y", 1);
  AddRow(q, "z", 2);
  EXPECT_TRUE(q.GetFirst([](const Control& c) { return c.ORDEN == 2; }));
  EXPECT_EQ(q.NOMBRECONTROL.str(), "x");
  EXPECT_EQ(q.Pointer(), 1u);
  EXPECT_FALSE(q.GetFirst([](const Control& c) { return c.ORDEN == 9; }));
  EXPECT_EQ(q.Pointer(), 1u);

  q.Sort(ByOrder);  // stable: x stays before z
  EXPECT_EQ(Names(q), (std::vector<std::string>{"y", "x", "z"}));
  EXPECT_EQ(q.Pointer(), 0u);

  ASSERT_TRUE(q.Get(2));
  q.Delete();
  EXPECT_EQ(Names(q), (std::vector<std::string>{"y", "z"}));
  EXPECT_EQ(q.Pointer(), 0u);
  q.Put();     // no current row: z is not overwritten with x
  q.Delete();  // nor deleted
  EXPECT_EQ(Names(q), (std::vector<std::string>{"y", "z"}));

  // Deleting from the end while walking backwards, as the procedures do.
  AddRow(q, "w", 5);
  // Backwards, a deletion shifts only rows already visited. Here w goes at 3, z stays at 2 and y
  // goes at 1.
  for (std::size_t i = q.Records(); i >= 1; --i) {
    ASSERT_TRUE(q.Get(i));
    if (q.ORDEN != 2) q.Delete();
  }
  EXPECT_EQ(Names(q), (std::vector<std::string>{"z"}));

  q.Free();
  EXPECT_EQ(q.Records(), 0u);
  EXPECT_EQ(q.Pointer(), 0u);
  EXPECT_EQ(q.NOMBRECONTROL.str(), "y");  // the buffer keeps the last row read
}

}  // namespace
}  // namespace kper
