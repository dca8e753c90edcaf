// A game card of the main menu: resolves its catalogue row, shows the next level (or, with every
// level done, the game's stars), opens the level map.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "model/EnumOperationType.h"
#include "model/GameType.h"

namespace eng {
class GameObject;
class Label;
} // namespace eng
class GameTypeModel;

class GameTypeController : public eng::Component {
public:
    /// The page marker whose SceneId selects the game kind; set in the scene.
    GameTypeModel* gameTypeModel = nullptr;
    /// None for the game kinds without operations.
    EnumOperationType OperationType = EnumOperationType::None;
    /// Shows the next level number.
    eng::Label* GameLevel = nullptr;
    /// "Bölüm" over the number; "Hepsi tamam!" once every level is done.
    eng::Label* LevelCaption = nullptr;
    /// Shown in the number's place once every level is done, with the stars earned in StarTotal.
    eng::GameObject* DoneStars = nullptr;
    eng::Label* StarTotal = nullptr;
    /// The catalogue row of this card, resolved on the first frame; nullptr when the card's
    /// (scene, operation) pair is not in the catalogue.
    std::shared_ptr<::GameType> gameType;

    void start() override;

    /// Makes this card's row the current game type and opens the level map; does nothing for
    /// a card without a row.
    void GoOperation();
    void Quit();

    static constexpr const char* kAllDone = "Hepsi tamam!";

private:
    /// Writes the next level, or the stars of a game whose every level is done.
    void ShowProgress();
};
