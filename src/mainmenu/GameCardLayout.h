// Layout of the main menu's game pages: one page per game kind, with its game cards.
#pragma once
#include "model/EnumOperationType.h"

namespace eng {
class GameObject;
class Label;
} // namespace eng
struct MenuPage;

/// A card's level badge: "Bölüm" over the next level, or, once every level is done, the
/// game's stars.
struct CardBadge {
    eng::Label* caption = nullptr;
    eng::Label* level = nullptr;
    /// Hidden until every level is done: a star and the stars earned.
    eng::GameObject* done = nullptr;
    eng::Label* stars = nullptr;
};

class GameCardLayout {
public:
    /// One page per MenuCatalog page under `content` (the scroll view's content), each marked
    /// with its GameTypeModel; cards are named "Card_<Scene>_<Operation>".
    static void pages(eng::GameObject& content);

private:
    /// The page's title with the game's picture; the cards below it name the operations.
    static void pageTitle(eng::GameObject& page, const MenuPage& info);
    /// A wide card for one operation of an arithmetic game, at `row` of its page.
    static void operationCard(eng::GameObject& page, const MenuPage& info, EnumOperationType op, int row);
    /// The one big card of a game kind without operations.
    static void bigCard(eng::GameObject& page, const MenuPage& info);
    /// The card's button, click sound and controller, which fills `badge`.
    static void wire(eng::GameObject& card, eng::GameObject& page, EnumOperationType op, const CardBadge& badge);
};
