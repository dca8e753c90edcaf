#include "kit/MenuCatalog.h"

#include <utility>

#include "kit/Palette.h"
#include "engine/i18n/Translator.h"

namespace {
using Op = EnumOperationType;

std::vector<MenuPage>& declared() {
    static std::vector<MenuPage> list;
    return list;
}
} // namespace

void MenuCatalog::declare(std::vector<MenuPage> pages) { declared() = std::move(pages); }

const std::vector<MenuPage>& MenuCatalog::pages() { return declared(); }

// Callers must check for nullptr: scenes that have no row in the table are not found.
const MenuPage* MenuCatalog::page(EnumSceneManager scene) {
    for (const MenuPage& p : pages())
        if (p.scene == scene) return &p;
    return nullptr;
}

std::string MenuCatalog::operationTitle(EnumOperationType op) {
    switch (op) {
    case Op::Plus: return eng::tr("Toplama");
    case Op::Minus: return eng::tr("Çıkarma");
    case Op::Multiply: return eng::tr("Çarpma");
    case Op::DividedBy: return eng::tr("Bölme");
    case Op::Mixed: return eng::tr("Karışık İşlemler");
    case Op::DividedByOperation: return eng::tr("Bölme İşlemi");
    case Op::MixedAndBrackets: return eng::tr("Parantezli İşlemler");
    case Op::Equation: return "Denklem";
    case Op::None: break;
    }
    return "";
}

// DividedByOperation shares its symbol and colour with DividedBy, and MixedAndBrackets with Mixed,
// so only operationTitle tells each pair apart.
std::string MenuCatalog::operationSymbol(EnumOperationType op) {
    switch (op) {
    case Op::Plus: return "+";
    case Op::Minus: return "−";
    case Op::Multiply: return "×";
    case Op::DividedBy:
    case Op::DividedByOperation: return "÷";
    case Op::Mixed:
    case Op::MixedAndBrackets: return "+×";
    case Op::Equation: return "=";
    case Op::None: break;
    }
    return "";
}

eng::Color MenuCatalog::operationColor(EnumOperationType op) {
    switch (op) {
    case Op::Plus: return Palette::Green;
    case Op::Minus: return Palette::Red;
    case Op::Multiply: return Palette::Purple;
    case Op::DividedBy:
    case Op::DividedByOperation: return Palette::Blue;
    default: return Palette::Orange;
    }
}
