#pragma once

namespace platform {

/// Leaves the game at the player's wish. A phone goes back to where the player came from; a desktop asks first.
class Quitter {
public:
    virtual ~Quitter() = default;

    virtual void Quit() = 0;
};

} // namespace platform
