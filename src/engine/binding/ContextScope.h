#pragma once

#include <vector>

#include "engine/binding/DataContext.h"

namespace engine {

/// The contexts that an object can bind to: that of the nearest holder first, then those of the holders above it.
class ContextScope final {
public:
    void Enter(DataContext& context) { _contexts.push_back(&context); }

    /// The member at `path`. Throws `AssetError`, blaming `place`, when there is none or it is no `T`.
    template <class T>
    T& Require(std::string_view path, const DataNode& place) const {
        auto* member = dynamic_cast<T*>(&Find(path, place));
        if (!member)
            FailKind(path, place);
        return *member;
    }

    template <class T>
    T& Require(const DataNode& path) const {
        return Require<T>(path.Text(), path);
    }

private:
    ContextMember& Find(std::string_view path, const DataNode& place) const;
    [[noreturn]] static void FailKind(std::string_view path, const DataNode& place);

    std::vector<DataContext*> _contexts;
};

/// A component that names members of a context.
class ContextUser {
public:
    /// Called, even on an inactive object and before `Construct`, whenever a holder above it is given a context.
    virtual void Bind(const ContextScope& scope) = 0;

protected:
    ~ContextUser() = default;
};

/// Keeps the name of a member as it stands, since it can only be checked against a context.
inline void ReadValue(const DataNode& node, std::optional<DataNode>& name) {
    name = node;
}

} // namespace engine
