#pragma once

#include <array>
#include <vector>

namespace engine {

enum GlAttribute : unsigned { PositionAttribute, UvAttribute, ColorAttribute };

/// The device's two programs: triangles with the atlas, and triangles of their vertices' colours alone.
enum class GlProgram { Textured, Plain };

/// A linked program as the driver hands it out, to be loaded into another of its contexts. Empty where the driver
/// offers none.
struct GlProgramBinary {
    unsigned Format = 0;
    std::vector<unsigned char> Data;
};

using GlProgramBinaries = std::array<GlProgramBinary, 2>;

/// Compiles the programs in the current context and hands them out as binaries. Meant for a context that goes right
/// after: a driver may keep the tables of its shader compiler for as long as the context that compiled lives (the
/// software driver about 7 MB), which the lasting context, loading binaries, never needs.
GlProgramBinaries CompileProgramBinaries();

/// Builds a program in the current context, from its binary where the driver takes it, or else from the source.
/// Throws `std::runtime_error` when the driver cannot build it.
unsigned BuildProgram(GlProgram program, const GlProgramBinaries& binaries);

} // namespace engine
