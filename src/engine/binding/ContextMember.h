#pragma once

namespace engine {

/// Whatever scene data can name in a context: a property, a collection, a command or another context.
class ContextMember {
public:
    ContextMember() = default;
    ContextMember(const ContextMember&) = delete;
    ContextMember& operator=(const ContextMember&) = delete;
    virtual ~ContextMember() = default;
};

} // namespace engine
