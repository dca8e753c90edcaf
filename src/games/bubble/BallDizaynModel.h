// One row of the bubble game's template table: what a bubble carries and the template that
// makes such a bubble.
#pragma once
#include "engine/Template.h"
#include "model/EnumObjectType.h"
#include "model/EnumOperationType.h"

class BallDizaynModel {
public:
    EnumObjectType ObjectType = EnumObjectType::Number;
    /// The operation of an Operation row; None for a Number row.
    EnumOperationType OperationType = EnumOperationType::None;
    eng::Template Bubble;
};
