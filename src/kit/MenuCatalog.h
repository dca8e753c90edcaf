// What the menus show of each game kind (page order, Turkish titles, pictures and colours, as
// the app declares them from the games) and of each operation.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "model/EnumOperationType.h"
#include "model/EnumSceneManager.h"

/// One page of the main menu: a game kind and the operations it has a card for.
struct MenuPage {
    EnumSceneManager scene;
    std::string title;
    /// Resource path of the game's picture.
    std::string picture;
    /// The page's own soft colour and a stronger one for its buttons.
    eng::Color tint;
    eng::Color accent;
    /// One card per entry; {None} for the game kinds without operations.
    std::vector<EnumOperationType> operations;
};

class MenuCatalog {
public:
    /// Replaces the main menu's pages (the app declares them at start, from the games).
    static void declare(std::vector<MenuPage> pages);
    /// The main menu's pages, in page order.
    static const std::vector<MenuPage>& pages();
    /// The page of a game scene, or nullptr.
    static const MenuPage* page(EnumSceneManager scene);
    /// "Toplama", "Çıkarma", ...; "" for None.
    static std::string operationTitle(EnumOperationType op);
    /// "+", "−", "×", "÷" or "+×" for the mixed operations; "" for None.
    static std::string operationSymbol(EnumOperationType op);
    static eng::Color operationColor(EnumOperationType op);
};
