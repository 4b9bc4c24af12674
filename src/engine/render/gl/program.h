#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/color.h"

namespace kb::gl {

/// A vertex and a fragment shader from assets/shaders/. It lasts as long as its context.
class Program {
public:
    /// `defines` goes before both sources, to choose a variant. Throws DisplayError if they do not compile.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

    void use() const { glUseProgram(id_); }

    // For the program in use. Names must be literals; one that this variant lacks is ignored.
    void set(const char* name, int value) { glUniform1i(locate(name), value); }
    void set(const char* name, float value) { glUniform1f(locate(name), value); }
    void set(const char* name, Vec2 value) { glUniform2fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec3 value) { glUniform3fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec4 value) { glUniform4fv(locate(name), 1, &value.x); }
    void set(const char* name, std::span<const Vec4> values) {
        glUniform4fv(locate(name), values.size(), &values[0].x);
    }
    void set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(locate(name), 1, GL_FALSE, &value[0].x); }
    void set(const char* name, const Mat4& value) { glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint locate(const char* name);

    GLuint id_;
    std::vector<std::pair<const char*, GLint>> locations_;
};

inline Vec3 channels(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace kb::gl
