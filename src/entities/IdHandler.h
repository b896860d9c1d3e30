#pragma once

namespace game {

/// Numbers the entities of pooled views: 0, 1, 2 and so on, never the same number twice in one game.
class IdHandler final {
public:
    int GetNext() { return _index++; }

private:
    int _index = 0;
};

} // namespace game
