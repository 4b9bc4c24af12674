/*
 * Builds a shader program from two asset files and remembers where its uniforms are. Both sources
 * get the same preamble and defines, and a failure to read, compile or link is thrown as a
 * DisplayError that names a file.
 */
#include "engine/render/gl/program.h"

#include <fstream>
#include <iterator>
#include <string>

#include <fmt/core.h>

#include "engine/platform/window.h"
#include "engine/scene/assets.h"

namespace kb::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

[[noreturn]] void fail(std::string_view file, GLuint object, decltype(glGetShaderInfoLog) readLog) {
    // The log starts empty in case the driver writes nothing. Only its first line is reported, or
    // all of it if it has no line break.
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    throw DisplayError(fmt::format("The shader {} could not be built ({}).", file, text.substr(0, text.find('\n'))));
}

void attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    const std::filesystem::path path = assetPath("shaders") / file;
    std::ifstream stream(path);
    if (!stream) throw DisplayError(fmt::format("The shader {} could not be read.", path.string()));
    // The version must come first in the source, so the defines follow it. The line directive
    // restarts the count, so that errors give line numbers as in the file.
    const std::string source =
        fmt::format("{}{}#line 1\n{}", kPreamble, defines, std::string(std::istreambuf_iterator<char>(stream), {}));

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) fail(file, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertexFile, defines);
    attach(id_, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) fail(fragmentFile, id_, glGetProgramInfoLog);
}

GLint Program::locate(const char* name) {
    // This compares addresses, not text, which is why names must be literals: a reused character
    // buffer would find the location of an earlier name. A uniform that is absent is remembered as
    // -1, which glUniform calls ignore.
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(id_, name)).second;
}

}  // namespace kb::gl
