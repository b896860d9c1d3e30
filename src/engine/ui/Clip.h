#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

/// What its children have outside its rectangle is neither seen nor touched.
class Clip final : public UIElement {};

} // namespace engine
