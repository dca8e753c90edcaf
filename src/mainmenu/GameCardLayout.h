// Layout of the main menu's game pages: one page per game kind, with its game cards.
#pragma once
#include "model/EnumOperationType.h"

namespace eng {
class GameObject;
}
struct MenuPage;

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
    /// The card's button, click sound and controller; `levelText` shows the next level.
    static void wire(eng::GameObject& card, eng::GameObject& page, EnumOperationType op, eng::GameObject& levelText);
};
