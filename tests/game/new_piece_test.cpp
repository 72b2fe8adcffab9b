// Tests of the piece: the order of the six random draws, the four shapes, their start columns and
// where their blocks lie.
#include <cstdlib>
#include <set>

#include "rules_fixture.h"

namespace {

using NewPieceTest = RulesTest;

// Seeding rand() twice with the same number gives the test the same six draws that NewPiece()
// takes, so it can work out the expected piece by itself. Draws 0, 2 and 4 give the values, and
// draws 1, 3 and 5 the links.
TEST_F(NewPieceTest, FollowsTheSixDrawsInOrderAndStartsLeftmost) {
    std::set<std::pair<Link, Link>> shapesSeen;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::srand(seed);
        int draws[6];
        for (int& draw : draws) {
            draw = std::rand();
        }
        std::srand(seed);
        NewPiece();

        // Block 0 has no block before it. Starting from LinkDown, which is neither left nor right,
        // lets its drawn link stand.
        Link previous = LinkDown;
        for (int i = 0; i < PieceBlocks; ++i) {
            EXPECT_EQ(piece[i].value, draws[2 * i] % 5 + 1);
            Link link = static_cast<Link>(draws[2 * i + 1] % 2 + 1);
            if ((previous == LinkLeft && link == LinkRight) ||
                (previous == LinkRight && link == LinkLeft)) {
                // A link that would lead back onto the block before turns down instead. With left,
                // right, right drawn, block 1 becomes down, and block 2 keeps right because it is
                // compared with that down, not with the drawn right.
                link = LinkDown;
            }
            EXPECT_EQ(piece[i].link, link) << "seed " << seed << " block " << i;
            if (i < 2) {
                previous = link;
            }
        }
        shapesSeen.insert({piece[0].link, piece[1].link});
    }
    const std::set<std::pair<Link, Link>> fourShapes = {
        {LinkLeft, LinkLeft}, {LinkLeft, LinkDown}, {LinkRight, LinkRight}, {LinkRight, LinkDown}};
    EXPECT_EQ(shapesSeen, fourShapes);
}

// A left link adds one to leftReach and a right link adds one to rightSpan, which starts at 1 for
// block 0's own column. Left then down gives 1 and 1, whatever the third link is.
TEST_F(NewPieceTest, ReachAndSpanCountOnlyTheFirstTwoLinks) {
    struct Shape {
        Link link0, link1;
        int leftReach, rightSpan;
    };
    const Shape shapes[] = {{LinkLeft, LinkLeft, 2, 1},
                            {LinkLeft, LinkDown, 1, 1},
                            {LinkRight, LinkRight, 0, 3},
                            {LinkRight, LinkDown, 0, 2}};
    int found = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::srand(seed);
        NewPiece();
        for (const Shape& shape : shapes) {
            if (piece[0].link == shape.link0 && piece[1].link == shape.link1) {
                ++found;
                EXPECT_EQ(leftReach, shape.leftReach);
                EXPECT_EQ(rightSpan, shape.rightSpan);
                // The start column equals the left reach, so the leftmost block stands in column
                // 0.
                EXPECT_EQ(pieceColumn, shape.leftReach);
            }
        }
        EXPECT_NE(piece[0].link, LinkDown);
    }
    // A piece matching no row would skip the checks above unnoticed. One match per seed, 500 in
    // all, shows that none did.
    EXPECT_EQ(found, 500);
}

struct BlockOffsetCase {
    const char* name;
    Link link0;
    Link link1;
    // Rows down and columns to the right of blocks 0, 1 and 2 from block 0.
    int offsets[PieceBlocks][2];
};

// A block's offset is the sum of the steps of the links before it. For left then down, block 1 is
// at (0, -1) and block 2 at (1, -1). The pieces are set by hand, so no random draw is involved.
TEST_F(NewPieceTest, EachBlockLiesAlongTheLinksOfTheBlocksBeforeIt) {
    const BlockOffsetCase shapes[] = {
        {"left left", LinkLeft, LinkLeft, {{0, 0}, {0, -1}, {0, -2}}},
        {"left down", LinkLeft, LinkDown, {{0, 0}, {0, -1}, {1, -1}}},
        {"right right", LinkRight, LinkRight, {{0, 0}, {0, 1}, {0, 2}}},
        {"right down", LinkRight, LinkDown, {{0, 0}, {0, 1}, {1, 1}}},
    };
    for (const BlockOffsetCase& shape : shapes) {
        // The last block's own link places nothing.
        for (const Link lastLink : {LinkDown, LinkLeft, LinkRight}) {
            SCOPED_TRACE(::testing::Message() << shape.name << ", last link " << lastLink);
            piece[0] = {1, shape.link0};
            piece[1] = {2, shape.link1};
            piece[2] = {3, lastLink};
            for (int block = 0; block < PieceBlocks; ++block) {
                const BlockOffset offset = PieceBlockOffset(block);
                EXPECT_EQ(offset.rows, shape.offsets[block][0]) << "block " << block;
                EXPECT_EQ(offset.columns, shape.offsets[block][1]) << "block " << block;
            }
        }
    }
}

}  // namespace
