#pragma once

namespace game {

/// What an entity knows of its view.
class IView {
public:
    virtual ~IView() = default;

    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

} // namespace game
