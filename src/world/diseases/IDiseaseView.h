#pragma once

#include "world/diseases/DiseaseType.h"

namespace game {

/// A disease as its entity holds it.
class IDiseaseView {
public:
    virtual ~IDiseaseView() = default;

    virtual DiseaseType Type() const = 0;
};

} // namespace game
