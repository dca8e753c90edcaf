// Dragging a puzzle piece: out of the row and above everything, its placeholder following it
// through the row in reading order, and back into the row when it is let go.
#include "games/puzzle/Draggable.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "games/puzzle/IPuzzleBoard.h"

using namespace eng;

namespace {
constexpr float kGlideSeconds = 0.18f;
/// The empty cell: a faint socket, so the child sees where the piece would go back to.
constexpr BoxStyle kSocket{.color = Color{255, 255, 255, 110}, .radius = 36, .raycastTarget = false};
} // namespace

void Draggable::onBeginDrag(const PointerEvent& e) {
    GameObject& piece = gameObject();
    GameObject* row = piece.parent();
    if (dragging() || !puzzleGameController || !row || !row->parent()) return;
    stopAllRoutines();
    piece.setLocalPosition({0, 0});
    LayoutGroup::layoutAll(engine());
    const Rect at = objectCanvasRect(piece);

    Image& gap = UiFactory::box(*row, "placeHolder", {.size = {at.w, at.h}}, kSocket);
    auto& spacer = gap.gameObject().addComponent<LayoutElement>();
    if (auto* own = getComponent<LayoutElement>()) {
        spacer.preferredWidth = own->preferredWidth;
        spacer.preferredHeight = own->preferredHeight;
    }
    spacer.flexibleWidth = spacer.flexibleHeight = 0;
    homeIndex_ = piece.siblingIndex();
    gap.gameObject().setSiblingIndex(homeIndex_);
    placeHolder.reset(&gap.gameObject());
    parentToReturnTo.reset(row);
    placeHolderParent.reset(row);

    // Out of the row, as the last child of the row's parent: drawn above the board and the row.
    piece.setParent(row->parent());
    if (auto* rt = getComponent<RectTransform>()) rt->place({.anchor = {0, 0}, .size = {at.w, at.h}});
    setBlocksRaycasts(false);
    if (Card) Card->setLocalScale({HeldScale, HeldScale});
    follow(e.position);
}

void Draggable::onDrag(const PointerEvent& e) {
    if (!dragging()) return;
    GameObject& piece = gameObject();
    follow(e.position);

    // Only a change of what lies under the piece counts: a finger resting on its slot while
    // paused is refused once, not on every move. Off the slots nothing can count, so the whole
    // hit test (every widget of every canvas) is asked only over one.
    GameObject* top = overASlot(e.position) ? engine().events().raycast(e.position) : nullptr;
    const bool movedOnto = top && top != over_.get();
    over_.reset(top);
    if (movedOnto) {
        Log::info("Hit2 " + top->name);
        if (top->parent() == puzzleGameController->Slots() && top->name == piece.name) {
            puzzleGameController->CheckAnwers(*top, piece);
            if (piece.isDestroyed()) return;
        }
    }

    if (GameObject* gap = placeHolder.get(); gap && gap->parent() != placeHolderParent.get())
        gap->setParent(placeHolderParent.get());
    movePlaceholder(e.position);
}

void Draggable::onEndDrag(const PointerEvent& e) {
    if (!dragging()) return;
    GameObject& piece = gameObject();
    if (GameObject* slot = slotAt(e.position); slot && puzzleGameController) {
        if (slot->name == piece.name) {
            // Let go on its own slot after a refusal (paused then): it counts now.
            puzzleGameController->CheckAnwers(*slot, piece);
            if (piece.isDestroyed()) return;
        } else {
            puzzleGameController->WrongSlot(*slot, piece);
        }
    }
    const Vec2 from = objectCanvasRect(piece).center();
    GameObject* row = placeHolderParent.get();
    GameObject* gap = placeHolder.get();
    if (row) {
        const int index = gap && gap->parent() == row ? gap->siblingIndex() : row->childCount();
        piece.setParent(row);
        piece.setSiblingIndex(index);
    }
    if (gap) {
        // Out of the layout now; freed at the end of the frame.
        gap->setActive(false);
        engine().destroy(*gap);
    }
    placeHolder.reset();
    over_.reset();
    setBlocksRaycasts(true);
    if (Card) Card->setLocalScale({1, 1});
    startRoutine(GlideHome(from));
}

void Draggable::follow(Vec2 p) {
    auto* rt = getComponent<RectTransform>();
    GameObject* parent = gameObject().parent();
    auto* prt = parent ? parent->getComponent<RectTransform>() : nullptr;
    if (!rt || !prt) return;
    const Rect area = prt->canvasRect();
    const float scale = prt->canvasScale() > 0 ? prt->canvasScale() : 1;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {(p.x - area.x) / scale, (p.y - area.y) / scale};
}

bool Draggable::overASlot(Vec2 p) const {
    const GameObject* slots = puzzleGameController ? puzzleGameController->Slots() : nullptr;
    if (!slots || !slots->activeInHierarchy()) return false;
    for (const auto& slot : slots->children())
        if (slot->activeSelf() && !slot->isDestroyed() && objectCanvasRect(*slot).contains(p)) return true;
    return false;
}

GameObject* Draggable::slotAt(Vec2 p) const {
    GameObject* slots = puzzleGameController ? puzzleGameController->Slots() : nullptr;
    if (!slots) return nullptr;
    GameObject* top = engine().events().raycast(p);
    return top && top->parent() == slots ? top : nullptr;
}

void Draggable::movePlaceholder(Vec2 p) {
    GameObject* row = placeHolderParent.get();
    GameObject* gap = placeHolder.get();
    auto* rowRect = row ? row->getComponent<RectTransform>() : nullptr;
    if (!gap || !rowRect) return;
    // Off the row the gap goes back to where the piece was taken from: a piece let go over the
    // board returns there, and one placed leaves its gap there, whatever rows it crossed.
    if (!rowRect->canvasRect().contains(p)) {
        gap->setSiblingIndex(homeIndex_);
        return;
    }
    // The cells where the last move of the gap put them.
    if (auto* layout = row->getComponent<LayoutGroup>()) layout->apply();
    // The row of cells nearest the pointer, so the margins above and below the cells count
    // as the first and last rows.
    float rowY = 0, band = 0, nearest = -1;
    for (int i = 0; i < row->childCount(); ++i) {
        const Rect cell = objectCanvasRect(*row->child(i));
        const float distance = std::fabs(cell.center().y - p.y);
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            rowY = cell.center().y;
            band = cell.h * 0.5f;
        }
    }
    int index = row->childCount();
    for (int i = 0; i < row->childCount(); ++i) {
        const Vec2 c = objectCanvasRect(*row->child(i)).center();
        // Reading order: a cell on a lower row, or on the pointer's row right of it.
        const bool after = c.y > rowY + band || (std::fabs(c.y - rowY) <= band && c.x > p.x);
        if (after) {
            index = i;
            if (gap->siblingIndex() < index) --index;
            break;
        }
    }
    gap->setSiblingIndex(index);
}

void Draggable::setBlocksRaycasts(bool blocks) {
    auto* group = getComponent<CanvasGroup>();
    if (!group) group = &gameObject().addComponent<CanvasGroup>();
    group->blocksRaycasts = blocks;
}

Routine Draggable::GlideHome(Vec2 from) {
    GameObject& piece = gameObject();
    if (GameObject* row = piece.parent())
        if (auto* layout = row->getComponent<LayoutGroup>()) layout->apply();
    const Vec2 start = from - objectCanvasRect(piece).center();
    for (float t = 0; t < kGlideSeconds; t += engine().time().unscaledDeltaTime()) {
        const float left = 1 - t / kGlideSeconds;
        piece.setLocalPosition(start * (left * left));
        co_await NextFrame();
    }
    piece.setLocalPosition({0, 0});
}
