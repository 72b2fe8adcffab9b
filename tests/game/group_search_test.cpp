// Tests of the group search: which groups qualify, their points and notifications, and the
// collapse.
#include "rules_fixture.h"

namespace {

using GroupSearchTest = RulesTest;

// Boards are ten strings of digits, one per row from the top, with 0 for an empty cell. FindGroups
// marks the tiles of qualifying groups, scores and announces each one, and starts the blink;
// CollapseMarked later removes the marked tiles and lets the others fall. The table cases check
// the search alone, three tests call MarkGroup or CollapseMarked directly, and the chain test runs
// search, collapse and second search through Frame.
struct GroupCase {
    const char* name;
    const char* rows[BoardRows];
    int points;
};

// A group qualifies when it has at least as many tiles, joined by their sides, as the number on
// them: one 1 or two 2s do, four 5s do not. Every tile of a larger group counts, so seven 2s score
// 7, and separate groups add up: two groups of three 3s score 6.
const GroupCase groupCases[] = {
    {"EmptyBoard",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0000000000", "0000000000"},
     0},
    {"SingleOne",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0000000000", "0000010000"},
     1},
    {"TwoTwosSideBySide",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0000000000", "0002200000"},
     2},
    {"FourFivesDoNot",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0000050000", "0005550000"},
     0},
    {"FiveFivesDo",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0000055000", "0005550000"},
     5},
    {"SevenTwos",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "2000000000", "2200000000", "2222000000"},
     7},
    {"CornersOnlyAreSeparate",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "0202000000", "2020200000"},
     0},
    {"TwoGroupsOfThrees",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "0000000000", "3000000033", "3300000043"},
     6},
    // A winding group that the fill must follow through every direction of its search.
    {"SnakeOfFours",
     {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
      "0000000000", "4440000000", "0040000000", "0044000000"},
     6},
};

class GroupCases : public RulesTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(GroupCases, ScoresEveryMarkedTileWithOneNotificationEach) {
    const GroupCase& group = GetParam();
    SetBoard(group.rows);
    // An arbitrary deadline shows whether the search touched it: a board without a group must
    // leave it at {77, 5}.
    deadline = {77, 5};
    FindGroups(5000);
    EXPECT_EQ(score, group.points);
    EXPECT_EQ(scoreNotifications, group.points);
    EXPECT_EQ(MarkCount(), group.points);
    EXPECT_EQ(clearing, group.points > 0);
    EXPECT_EQ(deadline, (group.points > 0 ? Deadline{5000, BlinkMs} : Deadline{77, 5}));
    for (int i = 0; i < BoardCells; ++i) {
        EXPECT_TRUE(!clearMarks[i] || board[i] != 0) << "mark on an empty cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, GroupCases, testing::ValuesIn(groupCases),
                         [](const testing::TestParamInfo<GroupCase>& test) {
                             // The test framework needs a distinct name of letters and digits for
                             // each case, hence table names without spaces.
                             return std::string(test.param.name);
                         });

TEST_F(GroupSearchTest, MarkGroupFillsExactlyTheGroupAndIgnoresEmptyCells) {
    const char* rows[BoardRows] = {"0000000000", "0000000000", "0000000000", "0000000000",
                                   "0000000000", "0000000000", "0000000000", "4440000000",
                                   "0040000000", "3344000000"};
    SetBoard(rows);
    // A search from an empty cell must stop at once, or it would spread through all the connected
    // zeros.
    MarkGroup(0, 0);
    for (bool flag : visited) {
        EXPECT_FALSE(flag);
    }
    // The fill starts at the tail of the winding group and must go left, up and left again. The 3s
    // in row 9 touch the group but stay unvisited.
    MarkGroup(9, 3);
    const int group[] = {CellIndex(7, 0), CellIndex(7, 1), CellIndex(7, 2),
                         CellIndex(8, 2), CellIndex(9, 2), CellIndex(9, 3)};
    int count = 0;
    for (bool flag : visited) {
        count += flag;
    }
    // The count rules out extra cells and the loop below rules out missing ones; together they
    // prove an exact match.
    EXPECT_EQ(count, 6);
    for (int cell : group) {
        EXPECT_TRUE(visited[cell]) << cell;
    }
}

TEST_F(GroupSearchTest, CollapseDropsTheTilesAboveIntoTheGaps) {
    // Rows 6 to 9 of column 4 hold 2, 3 (marked), 4, 3 (marked).
    board[CellIndex(6, 4)] = 2;
    board[CellIndex(7, 4)] = 3;
    board[CellIndex(8, 4)] = 4;
    board[CellIndex(9, 4)] = 3;
    clearMarks[CellIndex(7, 4)] = true;
    clearMarks[CellIndex(9, 4)] = true;
    clearing = true;
    deadline = {234, BlinkMs};
    CollapseMarked();
    // The 4 falls one row into the gap below it, and the 2 falls two, past both gaps, keeping its
    // place above the 4.
    EXPECT_EQ(Column(4), "0000000024");
    EXPECT_EQ(MarkCount(), 0);
    // The collapse removes the marks but leaves clearing and the deadline alone; the search that
    // follows it in the update settles them.
    EXPECT_TRUE(clearing);
    EXPECT_EQ(deadline, (Deadline{234, BlinkMs}));
}

// With no unmarked tile left to fall, all ten cells must be filled with zeros.
TEST_F(GroupSearchTest, CollapseClearsAWholeColumnOfMarks) {
    for (int row = 0; row < BoardRows; ++row) {
        board[CellIndex(row, 0)] = 1;
        clearMarks[CellIndex(row, 0)] = true;
    }
    CollapseMarked();
    EXPECT_EQ(Column(0), "0000000000");
    EXPECT_EQ(MarkCount(), 0);
}

TEST_F(GroupSearchTest, TilesThatFallIntoAGroupChainAtTheEndOfTheBlink) {
    // The 1 clears; the 2 above it falls beside the other 2 and they clear in turn.
    const char* rows[BoardRows] = {"0000000000", "0000000000", "0000000000", "0000000000",
                                   "0000000000", "0000000000", "0000000000", "0000000000",
                                   "2000000000", "1200000000"};
    StartPlaying();
    SetBoard(rows);
    // The two 2s touch only at a corner here, so the first search marks just the 1.
    FindGroups(2000);
    ASSERT_EQ(score, 1);
    Frame(3000);
    EXPECT_EQ(score, 1) << "the blink lasts until its deadline has passed";
    // One update collapses and searches again: the pair adds 2 to the score of 1, and its blink
    // counts from this tick, 3001, not from the old deadline.
    Frame(3001);
    EXPECT_EQ(Column(0), "0000000002");
    EXPECT_EQ(score, 3);
    EXPECT_TRUE(clearing);
    EXPECT_EQ(deadline, (Deadline{3001, BlinkMs}));
    EXPECT_EQ(MarkCount(), 2);
    // The second blink lasts through 4001, so this is the first tick that can remove the pair.
    // Nothing is left to match, and clearing ends.
    Frame(4002);
    EXPECT_EQ(Column(0), "0000000000");
    EXPECT_EQ(Column(1), "0000000000");
    EXPECT_FALSE(clearing);
}

}  // namespace
