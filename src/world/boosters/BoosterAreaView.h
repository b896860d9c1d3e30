#pragma once

#include "world/View.h"
#include "world/boosters/BoosterAreaType.h"

namespace game {

/// A trigger zone on the road that acts on the vehicle driving through it.
class BoosterAreaView : public View {
public:
    virtual BoosterAreaType BoosterType() const = 0;
};

} // namespace game
