#include "kit/MenuCatalog.h"

#include "kit/Palette.h"

namespace {
using Op = EnumOperationType;
using Scene = EnumSceneManager;
using eng::Color;

const std::vector<Op> kArithmetic{Op::Plus, Op::Minus, Op::Multiply, Op::DividedBy, Op::Mixed};
} // namespace

const std::vector<MenuPage>& MenuCatalog::pages() {
    static const std::vector<MenuPage> list{
        {Scene::WarGame, "Uzay Savaşı", "Sprites/card_war", Color::hex(0xDCEBFF), Color::hex(0x3A6FD8), kArithmetic},
        {Scene::YesNo, "Doğru mu Yanlış mı?", "Sprites/card_yesno", Color::hex(0xFFE3E0), Color::hex(0xE0533D), kArithmetic},
        {Scene::Bubble, "Sayı Baloncukları", "Sprites/card_bubble", Color::hex(0xDDF6FF), Color::hex(0x1E9BE0), {Op::None}},
        {Scene::EnglishNumbers, "İngilizce Sayılar", "Sprites/card_english", Color::hex(0xE8E4FF), Color::hex(0x7A5CE0), {Op::None}},
        {Scene::Collect, "Sepete Topla", "Sprites/card_collect", Color::hex(0xFFF0D6), Color::hex(0xE88A1A), {Op::None}},
        {Scene::MatchCountGame, "Kaç Tane?", "Sprites/card_count", Color::hex(0xFFE6EC), Color::hex(0xD9456B), {Op::None}},
        {Scene::PuzzleGame, "Yapboz", "Sprites/card_puzzle", Color::hex(0xE2F7DF), Color::hex(0x3FA34D), {Op::None}},
        {Scene::BigOrSmallGame, "Büyük mü Küçük mü?", "Sprites/card_balance", Color::hex(0xE6F0F5), Color::hex(0x3D7F9E), {Op::None}},
    };
    return list;
}

const MenuPage* MenuCatalog::page(EnumSceneManager scene) {
    for (const MenuPage& p : pages())
        if (p.scene == scene) return &p;
    return nullptr;
}

std::string MenuCatalog::operationTitle(EnumOperationType op) {
    switch (op) {
    case Op::Plus: return "Toplama";
    case Op::Minus: return "Çıkarma";
    case Op::Multiply: return "Çarpma";
    case Op::DividedBy: return "Bölme";
    case Op::Mixed: return "Karışık İşlemler";
    case Op::DividedByOperation: return "Bölme İşlemi";
    case Op::MixedAndBrackets: return "Parantezli İşlemler";
    case Op::Equation: return "Denklem";
    case Op::None: break;
    }
    return "";
}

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
