/*
 * Teaches fmt to print named enumerations and vectors; each formatter inherits its parsing from
 * the string_view formatter and writes its own text straight to the output.
 */
#pragma once

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

/// Named enumerations print as their names; a number that has no name prints as that number.
template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = engine::EnumName(value);
        // Without the cast to int, a nameless value would come back to this same formatter without
        // end. With Level and Endless = 5, the value 3 prints as 3.
        return name.empty() ? fmt::format_to(context.out(), "{}", static_cast<int>(value))
                            : fmt::format_to(context.out(), "{}", name);
    }
};

template <>
struct fmt::formatter<engine::Vec2> : fmt::formatter<fmt::string_view> {
    auto format(engine::Vec2 value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f}, {:.1f})", value.x, value.y);
    }
};

template <>
struct fmt::formatter<engine::Vec3> : fmt::formatter<fmt::string_view> {
    auto format(engine::Vec3 value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
    }
};
