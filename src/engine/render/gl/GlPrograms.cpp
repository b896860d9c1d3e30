/*
 * Makes the textured and plain shader programs, from driver binaries where possible and from
 * source otherwise. CompileProgramBinaries yields one binary per program, indexed by GlProgram,
 * and BuildProgram takes such a set, trying the binary before it compiles. An empty binary means
 * there is none, and leads to the source. Both functions need a current context.
 */
#include "engine/render/gl/GlPrograms.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// Maps pixels to clip space, which runs from -1 to 1: in a picture 800 wide, x 0 gives -1, 400
// gives 0 and 800 gives 1. Y points up in both, so nothing is flipped.
constexpr const char* VertexShader = R"(
uniform vec2 size;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* TexturedShader = R"(
precision highp float;
uniform sampler2D atlas;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() { gl_FragColor = texture2D(atlas, fragmentUv) * fragmentColor; })";

constexpr const char* PlainShader = R"(
precision highp float;
varying vec4 fragmentColor;
void main() { gl_FragColor = fragmentColor; })";

constexpr std::array<GlProgram, 2> Programs{GlProgram::Textured, GlProgram::Plain};

/// The driver's functions for program binaries, where the current context offers them.
struct BinaryFunctions {
    BinaryFunctions() {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        GLint formats = 0;
        // Each early return leaves both pointers null, which IsOffered reports as not offered. A
        // driver may name the extension and still have no format, hence the second test.
        if (extensions == nullptr || std::strstr(extensions, "GL_OES_get_program_binary") == nullptr)
            return;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
        if (formats <= 0)
            return;
        Get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        Load = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    }

    bool IsOffered() const { return Get != nullptr && Load != nullptr; }

    PFNGLGETPROGRAMBINARYOESPROC Get = nullptr;
    PFNGLPROGRAMBINARYOESPROC Load = nullptr;
};

void ClearErrors() {
    // An error stays recorded until it is read. Emptying the record first makes the next check
    // speak only of the call in between.
    while (glGetError() != GL_NO_ERROR) {
    }
}

bool IsLinked(GLuint program) {
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not read here: a shader that fails to compile makes the link fail, and
    // CompileProgram throws on that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it goes with the program
}

GLuint CompileProgram(GlProgram which) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, which == GlProgram::Textured ? TexturedShader : PlainShader);
    // Locations take effect at linking, so they must be bound before it. Both programs get the
    // same ones, which lets one set of vertex pointers serve either.
    glBindAttribLocation(program, PositionAttribute, "position");
    glBindAttribLocation(program, UvAttribute, "uv");
    glBindAttribLocation(program, ColorAttribute, "color");
    glLinkProgram(program);
    if (!IsLinked(program))
        throw std::runtime_error("the graphics driver cannot build the game's shaders");
    return program;
}

GlProgramBinary BinaryOf(GLuint program, const BinaryFunctions& functions) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    GlProgramBinary binary;
    if (length <= 0)
        return binary;
    // Sized for the length the driver announced, then cut down to what it wrote. The format must
    // be kept with the data, as loading asks for both.
    binary.Data.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    ClearErrors();
    functions.Get(program, length, &written, &format, binary.Data.data());
    if (glGetError() != GL_NO_ERROR || written <= 0)
        return {};
    binary.Data.resize(static_cast<std::size_t>(written));
    binary.Format = format;
    return binary;
}

} // namespace

GlProgramBinaries CompileProgramBinaries() {
    const BinaryFunctions functions;
    GlProgramBinaries binaries;
    if (!functions.IsOffered())
        return binaries;
    for (const GlProgram which : Programs) {
        const GLuint program = CompileProgram(which);
        binaries[static_cast<std::size_t>(which)] = BinaryOf(program, functions);
        // Only the binary is wanted here; BuildProgram makes the programs that draw.
        glDeleteProgram(program);
    }
    return binaries;
}

unsigned BuildProgram(GlProgram which, const GlProgramBinaries& binaries) {
    const GlProgramBinary& binary = binaries[static_cast<std::size_t>(which)];
    const BinaryFunctions functions;
    if (functions.IsOffered() && !binary.Data.empty()) {
        const GLuint program = glCreateProgram();
        ClearErrors();
        functions.Load(program, binary.Format, binary.Data.data(), static_cast<GLint>(binary.Data.size()));
        // A driver can refuse a binary, for instance after an update, by an error or by a failed
        // link, so both are checked. An accepted one brings its attribute locations along and
        // needs no binding.
        if (glGetError() == GL_NO_ERROR && IsLinked(program))
            return program;
        glDeleteProgram(program);
    }
    return CompileProgram(which);
}

} // namespace engine
