#include "engine/render/gl/GlPrograms.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <string_view>

#include "engine/render/Window.h"

namespace engine {
namespace {

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The software driver keeps the tables of its shader compiler, about 7 MB, for as long as the context that
/// compiled lives. The window's lasting context loads the programs as binaries and never holds them.
TEST(GlProgramsTest, TheWindowsContextDoesNotKeepTheShaderCompiler) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's heap is not glibc's";
#endif
    const std::size_t before = HeapInUse();
    const Window window({.Title = "", .Size = {320, 320}, .Offscreen = true});
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    GLint binaryFormats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &binaryFormats);
    if (renderer.find("llvmpipe") == std::string_view::npos || binaryFormats == 0)
        GTEST_SKIP() << "measured for the software driver, where it hands out binaries";
    // The context itself takes about 5 MB; with the compiler, 12.
    EXPECT_LT(static_cast<double>(HeapInUse() - before) / 1e6, 9);
}

} // namespace
} // namespace engine
