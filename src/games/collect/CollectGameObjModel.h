// One kind of flying object of the collect game: its template, its identifier, and the picture
// and name the question panel shows for it.
#pragma once
#include <string>

#include "engine/Template.h"

struct CollectGameObjModel {
    /// Builds one flying object of the kind ("Item_<kind>", tagged "Ball").
    eng::Template GameObj;
    /// Equal identifiers mean the same kind.
    int Id = 0;
    /// The kind's picture, as its flying objects show it ("Sprites/apple").
    std::string Sprite;
    /// What the panel writes under the picture ("Elma").
    std::string Name;
};
