// A game card of the main menu: resolves its catalogue row, shows the next level, opens the level map.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "model/EnumOperationType.h"
#include "model/GameType.h"

namespace eng {
class Label;
}
class GameTypeModel;

class GameTypeController : public eng::Component {
public:
    /// The page marker whose SceneId selects the game kind; set in the scene.
    GameTypeModel* gameTypeModel = nullptr;
    /// None for the game kinds without operations.
    EnumOperationType OperationType = EnumOperationType::None;
    /// Shows the next level number.
    eng::Label* GameLevel = nullptr;
    /// The catalogue row of this card, resolved on the first frame; nullptr when the card's
    /// (scene, operation) pair is not in the catalogue.
    std::shared_ptr<::GameType> gameType;

    void start() override;

    /// Makes this card's row the current game type and opens the level map; does nothing for
    /// a card without a row.
    void GoOperation();
    void Quit();

private:
    /// One above the highest stored level of this card's game and operation, 1 when none.
    int NextLevel() const;
};
