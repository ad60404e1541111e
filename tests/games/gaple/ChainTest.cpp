/*
 * Plays random games of Gaple and checks the chain they leave as the player would see it. A
 * fixture keeps one set of tiles and lays them through the rules and the row together, noting
 * which tile joined which and by what pips. The first test turns the laid tiles into pixel
 * rectangles and checks joints, felt and gaps. The second grows one arm tile by tile and compares
 * the bare layouts, with no scene.
 */
#include "core/Random.h"
#include "games/gaple/GapleChainRow.h"
#include "rules/GapleChain.h"
#include "support/UiTest.h"

using namespace games;
using rules::GapleEnd;
using namespace rules::CardUtil;

namespace {

// A tile as the player sees it once it has landed, in pixels.
struct SeenTile {
    explicit SeenTile(Card& card) : face(card.faceIdx) {
        // Measured at the target, so a tile still on its way counts as landed.
        const SceneNode& target = card.TargetTransform();
        const auto pixel = [&](double x, double y) {
            return (target.WorldMatrix().map(Vec(x, y) * card.spriteSizeX) * PixelsPerUnit).toPointF();
        };
        // A turned tile can swap its corners, and normalized() keeps width and height positive.
        box = QRectF(pixel(-0.5, -1), pixel(0.5, 1)).normalized();
        topHalf = QRectF(pixel(-0.5, 0), pixel(0.5, 1)).normalized();
        botHalf = QRectF(pixel(-0.5, 0), pixel(0.5, -1)).normalized();
    }

    // The part that shows these pips.
    QRectF Showing(int pips) const {
        // Both halves of a double match, so its whole box counts. The pips must be on the tile:
        // any others would give the bottom half.
        return IsBalakCard(face) ? box : topValue[face] == pips ? topHalf : botHalf;
    }
    double Width() const { return std::min(box.width(), box.height()); }

    int face;
    QRectF box, topHalf, botHalf;
};

// The length of the edge along which two parts lie against each other.
double SharedEdge(QRectF one, QRectF other) {
    // The 3 pixels let parts that merely touch overlap in a thin strip, whose longer side is the
    // edge: two 30-pixel squares side by side give 3 by 30, so 30, but corner to corner only 3.
    const QRectF shared = one.adjusted(-3, -3, 3, 3) & other;
    return std::max(shared.width(), shared.height());
}

struct Chain : UiTest {
    struct Joint {
        Card* inner;
        Card* outer;
        int pips;
    };

    Chain() {
        for (const int face : rules::TileSet()) {
            tiles.push_back(&Instantiate<Card>(pile));
            tiles.back()->faceIdx = face;
        }
    }

    // Lays random tiles until none fits, on the top arm with this chance.
    std::vector<Joint> Play(core::Random& random, double topChance) {
        chain.ClearTo(pile);
        random.Shuffle(tiles);
        std::vector<Card*> left = tiles;
        std::vector<Joint> joints;
        rules::GapleChain rule;
        std::array<Card*, 2> last{};
        // A laid tile sets this back to 0 and the loop makes it 1, so seven misses in a row end
        // the game.
        for (int stuck = 0; stuck < 8; ++stuck) {
            const bool onTop = random.Chance(topChance);
            const GapleEnd end = onTop ? GapleEnd::Top : GapleEnd::Bot;
            const auto next =
                std::ranges::find_if(left, [&](Card* tile) { return rule.Accepts(tile->faceIdx, end); });
            if (next == left.end())
                continue;
            // The first tile is the end of both arms. Later joints read the pips before the rule
            // lays the tile, since laying changes the open value.
            if (rule.IsEmpty())
                last.fill(*next);
            else
                joints.push_back(
                    {std::exchange(last[onTop], *next), *next, onTop ? rule.topValue : rule.botValue});
            chain.Lay(**next, rule.Lay((*next)->faceIdx, end)->place);
            left.erase(next);
            stuck = 0;
        }
        return joints;
    }

    // Initialized before the constructor's body, which needs the pile to put tiles in.
    GapleChainRow& chain = Instantiate<GapleChainRow>(Root(), "games/gaple/GapleChainRow.qml");
    PosCard& pile = Spawn<PosCard>(Root());
    std::vector<Card*> tiles;
};

} // namespace

TEST_F(Chain, StaysOnTheFeltNeverOverlapsAndJoinsMatchingHalvesInRandomGames) {
    // The felt of the table as the scene scales it.
    constexpr double halfStraight = 245, radius = 162;
    core::Random random(7);
    int longestArm = 0;
    for (int game = 0; game < 600 && !HasFailure(); ++game) {
        SCOPED_TRACE(game);
        // Even, lopsided, and all on one arm, either way.
        const double topChance = std::array{0.5, 0.8, 0.0, 1.0}[game % 4];
        const std::vector<Joint> joints = Play(random, topChance);
        if (topChance == 1)
            longestArm = std::max<int>(longestArm, joints.size());

        for (const Joint& joint : joints) {
            const SeenTile inner(*joint.inner), outer(*joint.outer);
            EXPECT_GT(SharedEdge(inner.Showing(joint.pips), outer.Showing(joint.pips)), 0.9 * inner.Width());
            if (IsBalakCard(outer.face)) {
                EXPECT_NE(outer.box.width() > outer.box.height(), inner.box.width() > inner.box.height());
            }
        }
        for (Card* one : chain.row->CardList) {
            const SeenTile tile(*one);
            EXPECT_GE(tile.Width(), 17);
            // The felt is a straight with round ends: a corner at (345, 120) is hypot(100, 120) =
            // 156 from it and fits, one at (365, 120) is 170 and does not.
            for (const QPointF corner : QPolygonF(tile.box))
                EXPECT_LE(std::hypot(std::max(0.0, std::abs(corner.x()) - halfStraight), corner.y()), radius);
            for (Card* other : chain.row->CardList) {
                const auto joins = [&](const Joint& j) {
                    return std::minmax(j.inner, j.outer) == std::minmax(one, other);
                };
                // Joined tiles may touch; others must keep 4 pixels between them.
                const double apart = std::ranges::any_of(joints, joins) ? 0 : 4;
                if (one < other) {
                    EXPECT_FALSE(
                        tile.box.adjusted(-apart, -apart, apart, apart).intersects(SeenTile(*other).box));
                }
            }
        }
    }
    // 27 joints on one arm mean 28 tiles laid.
    EXPECT_EQ(longestArm, 27) << "the games must include the longest arm there can be";
}

TEST(ChainLayout, ATileGoesWhereItsMarkerWasAndAnEverydayChainStaysLarge) {
    const std::vector<bool> arm{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    ChainShape shape{true};
    for (const bool isDouble : arm) {
        const ChainLayout before = ChainLayout::Of(shape);
        shape.top.push_back(isDouble);
        const ChainLayout after = ChainLayout::Of(shape);
        EXPECT_GE(after.tileWidth, shape.top.size() <= 3 ? ChainLayout::FullTileWidth : 30);
        EXPECT_LE(after.tileWidth, before.tileWidth);
        // Places are compared only while the width holds. isDouble counts as 1, so for a double
        // the last earlier place is left out.
        if (after.tileWidth == before.tileWidth) {
            EXPECT_TRUE(std::equal(before.top.begin(), before.top.end() - isDouble, after.top.begin()));
        }
    }
}
