// The ordered list with an index: order kept through removals, held entries refused, copies apart.
#include "VelaFoundation/IndexedList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using List = vela::IndexedList<std::string>;
using Items = std::vector<std::string>;

// Checks that the list holds an entry once, in order of insertion, and that lookup still agrees
// with that order after removals. Copies are then changed separately to show that neither items
// nor index are shared.
TEST(IndexedListTest, KeepsOrderThroughRemovalsAndRefusesHeldEntries)
{
    List list;
    for (const char* entry : {"a", "b", "c", "d"})
        EXPECT_TRUE(list.PushBack(entry));
    EXPECT_FALSE(list.PushBack("b"));
    EXPECT_TRUE(list.Erase("b"));
    EXPECT_FALSE(list.Erase("b"));
    // A removed entry may return, but at the end: a, c, d, b.
    EXPECT_TRUE(list.PushBack("b"));
    // Removing the first entry shifts all the others, so positions held in the index must follow.
    EXPECT_TRUE(list.Erase("a"));
    EXPECT_EQ((Items{"c", "d", "b"}), list.Items());
    EXPECT_TRUE(list.PushBack("e"));
    EXPECT_EQ((Items{"c", "d", "b", "e"}), list.Items());
    EXPECT_TRUE(list.Contains("e"));
    EXPECT_FALSE(list.Contains("a"));
    EXPECT_EQ(4u, list.Size());
}

TEST(IndexedListTest, CopiesChangeApart)
{
    List original;
    for (const char* entry : {"a", "b", "c"})
        original.PushBack(entry);
    List copy(original);
    EXPECT_TRUE(copy.Erase("b"));
    EXPECT_TRUE(original.Erase("a"));
    List assigned;
    // Assignment must copy the index too, or the next Erase would look in the wrong place.
    assigned = copy;
    EXPECT_TRUE(assigned.Erase("c"));
    EXPECT_EQ((Items{"b", "c"}), original.Items());
    EXPECT_EQ((Items{"a", "c"}), copy.Items());
    EXPECT_EQ((Items{"a"}), assigned.Items());
}
} // namespace
