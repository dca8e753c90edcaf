// Dragging pieces: placed the moment they are over their own slot, a gap in the row that
// follows them, back into the row where the gap is, and the board mixed before it shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/DamageArea.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "games/puzzle/Draggable.h"
#include "games/puzzle/PuzzleFixture.h"
#include "games/puzzle/PuzzleGameController.h"
#include "games/puzzle/PuzzleSlot.h"

namespace {
using Names = std::vector<std::string>;

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PuzzleDragTest : public PuzzleFixture {};

TEST_F(PuzzleDragTest, APieceIsPlacedAsSoonAsItIsOverItsSlotWithoutBeingLetGo) {
    enter(1);
    eng::LogCapture log;
    carry(1, 1, /*release=*/false);
    EXPECT_FALSE(held) << "placed while still held";
    EXPECT_TRUE(slot(1)->getComponent<PuzzleSlot>()->solved());
    EXPECT_EQ(slot(1)->getComponent<PuzzleSlot>()->Picture->color, eng::Color(255, 255, 255, 255))
        << "the shadow turns into the picture";
    EXPECT_EQ(log.count("Hit2 1"), 1);
    EXPECT_EQ(played("Sounds/right"), 1);
    letGo();
    // The placed piece leaves its gap; the others keep their places.
    EXPECT_EQ(row(), (Names{"0", "placeHolder", "2"}));
    EXPECT_EQ(game->placed(), 1);
}

TEST_F(PuzzleDragTest, OverOtherSlotsAndPiecesNothingIsPlacedAndTheGapFollowsAlongTheRow) {
    enter(1);
    const eng::Vec2 first = centre(*piece(0)), last = centre(*piece(2));
    pickUp(1);
    EXPECT_EQ(row(), (Names{"0", "placeHolder", "2"}));
    // Over the other pieces and slots: nothing is taken.
    moveTo(centre(*slot(0)), 1);
    moveTo(centre(*slot(2)), 1);
    EXPECT_TRUE(held);
    EXPECT_EQ(game->placed(), 0);
    // Back over the row, above and left of the first piece: the gap moves to the front ...
    moveTo({first.x - 60, first.y - 150});
    EXPECT_EQ(row(), (Names{"placeHolder", "0", "2"}));
    // ... and below and right of the last one, to the end, where the piece lands.
    moveTo({last.x + 60, last.y + 150});
    EXPECT_EQ(row(), (Names{"0", "2", "placeHolder"}));
    letGo();
    EXPECT_EQ(row(), (Names{"0", "2", "1"}));
    EXPECT_EQ(game->mistakes(), 0) << "let go in the row";
}

TEST_F(PuzzleDragTest, LetGoOverTheBoardThePieceGoesBackWhereItWas) {
    enter(1);
    const eng::Vec2 home = centre(*piece(2));
    pickUp(2);
    // Out of the row by the shortest way, across the board's empty top to its far left.
    moveTo({home.x, 1250}, 1);
    moveTo({120, 400}, 1);
    letGo();
    EXPECT_EQ(row(), (Names{"0", "1", "2"}));
    EXPECT_EQ(game->mistakes(), 0) << "let go beside the slots";
    wait(0.3f);
    EXPECT_NEAR(centre(*piece(2)).x, home.x, 0.5f) << "glided home";
    EXPECT_NEAR(centre(*piece(2)).y, home.y, 0.5f);
}

TEST_F(PuzzleDragTest, InARowOfSeveralLinesTheGapFollowsInReadingOrder) {
    enter(50);
    ASSERT_EQ(game->pieces(), 13); // five, five and three
    const eng::Vec2 seventh = centre(*piece(6));
    pickUp(0);
    // Onto the second line, just right of the piece there: the rows close up behind the gap as
    // it moves, and the piece lands right after that piece.
    moveTo({seventh.x + 40, seventh.y});
    letGo();
    Names now = row();
    ASSERT_EQ(now.size(), 13u);
    EXPECT_EQ(now[5], "6");
    EXPECT_EQ(now[6], "0");
    // Left of the first piece of the first line: to the front again.
    const eng::Vec2 front = centre(*piece(1));
    pickUp(0);
    moveTo({front.x - 40, front.y});
    letGo();
    now = row();
    EXPECT_EQ(now[0], "0");
    EXPECT_EQ(now[1], "1");
    // From the last line straight up across the others and onto the board's empty corner: the
    // rows shift while the piece crosses them and settle back once it is off the row.
    const Names before = row();
    pickUp(12);
    moveTo({finger.x, 1100}, 12);
    moveTo({110, 1150}, 1);
    EXPECT_EQ(row(), [&] {
        Names gap = before;
        for (auto& n : gap)
            if (n == "12") n = "placeHolder";
        return gap;
    }());
    letGo();
    EXPECT_EQ(row(), before);
}

TEST_F(PuzzleDragTest, ACarriedPieceRedrawsOnlyAroundItselfAndItsFlightHomeNeverTheWholeScreen) {
    enter(1);
    auto renderer = eng::Renderer::offscreen(540, 960, 1080, 1920);
    ASSERT_NE(renderer, nullptr);
    const long long screen = 540LL * 960;
    // One frame with the finger moved (or lifted): the pixels drawn for it.
    auto drawn = [&] {
        frames(1);
        engine->render(*renderer);
        return renderer->frameChanged() ? renderer->lastDrawnArea().area() : 0LL;
    };
    // Whether what was drawn so far, a changed area at a time, is what one whole drawing gives.
    const std::string shot = (std::filesystem::temp_directory_path() / ("numzo-puzzle-" + std::to_string(getpid()))).string();
    auto sameAsWholeDrawing = [&] {
        auto fresh = eng::Renderer::offscreen(540, 960, 1080, 1920);
        engine->render(*fresh);
        const bool saved = renderer->saveScreenshot(shot + "-parts.png") && fresh->saveScreenshot(shot + "-whole.png");
        const bool same = saved && readAll(shot + "-parts.png") == readAll(shot + "-whole.png");
        std::filesystem::remove(shot + "-parts.png");
        std::filesystem::remove(shot + "-whole.png");
        return same;
    };
    engine->render(*renderer);
    eng::GameObject* wrong = nullptr;
    for (auto& s : game->QuestionObjectParent->children())
        if (s->name != "0") wrong = s.get();
    ASSERT_NE(wrong, nullptr);
    const eng::Vec2 target = centre(*wrong);
    pickUp(0);
    ASSERT_TRUE(held);
    ASSERT_FALSE(drawn() == screen) << "the frame the piece is lifted in";
    // The held card at the target's scale, its shadow and a pixel of margin around it.
    const eng::Rect card = eng::objectCanvasRect(*held->getComponent<Draggable>()->Card);
    const long long box = static_cast<long long>((card.w * 0.5f + 4) * (card.h * 0.5f + 8));
    // Out of the row, up the board's edge, across its empty top and down onto a wrong slot, a
    // finger's pace a frame: the old and the new place of the card, merged while they overlap.
    const eng::Vec2 path[] = {{40, 1250}, {40, 400}, {target.x, 400}, target};
    for (const eng::Vec2& to : path) {
        const eng::Vec2 from = finger;
        for (int k = 1; k <= 12; ++k) {
            finger = eng::Vec2::lerp(from, to, static_cast<float>(k) / 12);
            engine->input().pushPointerMove(finger);
            EXPECT_LE(drawn(), 2 * box) << "carried to " << finger.x << ", " << finger.y;
        }
        EXPECT_TRUE(sameAsWholeDrawing()) << "carried to " << finger.x << ", " << finger.y;
    }
    // Let go there: the slot shakes its head while the piece flies back to the row.
    engine->input().pushPointerUp(finger);
    for (int i = 0; i < 40; ++i) {
        EXPECT_LT(drawn() * 5, screen) << "frame " << i << " after letting go";
        if (i % 8 == 4) {
            EXPECT_TRUE(sameAsWholeDrawing()) << "frame " << i << " after letting go";
        }
    }
    EXPECT_EQ(game->mistakes(), 1);
    renderer.reset();
    eng::Fonts::closeAll();
}

TEST_F(PuzzleDragTest, UntilItIsMixedTheBoardIsHiddenAndTakesNoPiece) {
    open(1);
    auto* group = game->QuestionObjectParent->getComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_NE(engine->events().raycast(centre(*slot(0))), slot(0));
    wait(0.5f);
    EXPECT_TRUE(game->mixed());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(engine->events().raycast(centre(*slot(0))), slot(0));
}

TEST_F(PuzzleDragTest, TheBoardShowsOnlyOnceItsSlotsStandInAnotherOrderThanThePieces) {
    for (int level : {1, 10, 50}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            eng::Random::seed(seed);
            enter(level);
            const int p = game->pieces();
            Names slots;
            std::set<std::string> sprites;
            for (auto& s : game->QuestionObjectParent->children()) slots.push_back(s->name);
            Names dealt;
            for (int i = 0; i < p; ++i) dealt.push_back(std::to_string(i));
            EXPECT_NE(slots, dealt) << "level " << level << " seed " << seed;
            EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()),
                      std::set<std::string>(dealt.begin(), dealt.end()));
            // The slot and the piece of one name show one picture, and no picture twice.
            for (int i = 0; i < p; ++i) {
                const std::string& shown = slot(i)->getComponent<PuzzleSlot>()->Picture->sprite;
                EXPECT_EQ(piece(i)->getComponent<Draggable>()->Picture->sprite, shown);
                sprites.insert(shown);
            }
            EXPECT_EQ(static_cast<int>(sprites.size()), p);
        }
    }
}
} // namespace
