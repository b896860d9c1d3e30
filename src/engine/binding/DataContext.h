#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/binding/Command.h"

namespace engine {

/// The data and the commands of a screen, which scene data binds by name:
///
///     class PauseContext final : public engine::DataContext {
///     public:
///         PauseContext() { AddCommand("OnClickContinue", &PauseContext::OnClickContinue); }
///         void OnClickContinue();
///
///         engine::Property<bool> IsShow{*this, "IsShow"};
///     };
///
/// Names are string literals.
class DataContext : public ContextMember {
public:
    /// Follows a path such as "Header.TextScore" through nested contexts. Null when it leads nowhere.
    ContextMember* Find(std::string_view path) const;

    /// Properties and collections add themselves; a nested context is added by its holder and must outlive it.
    void Add(std::string_view name, ContextMember& member) { _members.push_back({name, &member}); }

protected:
    template <class Self>
    void AddCommand(std::string_view name, void (Self::*method)()) {
        Own(name, std::make_unique<Command>([self = static_cast<Self*>(this), method] { (self->*method)(); }));
    }

    /// The argument is written on the button, and may be of any type that data can hold.
    template <class Self, class Argument>
    void AddCommand(std::string_view name, void (Self::*method)(Argument)) {
        Own(name, std::make_unique<Command>([self = static_cast<Self*>(this), method](const DataNode& argument) {
                return Command::Action(
                    [self, method, value = argument.As<std::decay_t<Argument>>()] { (self->*method)(value); });
            }));
    }

private:
    struct Entry {
        std::string_view Name;
        ContextMember* Member;
    };

    void Own(std::string_view name, std::unique_ptr<Command> command);

    std::vector<Entry> _members;
    std::vector<std::unique_ptr<Command>> _commands;
};

} // namespace engine
