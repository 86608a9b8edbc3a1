/*
 * Hands out GLSL ES source pairs, each behind one shared object. The built-in shaders join one
 * vertex source and a common fragment start with differing last statements, and are made at first
 * use. Those from files are cached by their text, so equal sources give the same object.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The offset is multiplied by w because the GPU divides by w afterwards, which leaves position / w
// * scale + offset.
constexpr const char* kVertex = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + a_position.z * u_projection.zw, 0.0, a_position.z);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
})";

std::shared_ptr<const Shader> builtIn(const std::string& finish) {
    return std::make_shared<const Shader>(kVertex, R"(
precision highp float;
uniform sampler2D u_texture0;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    vec4 colour = texture2D(u_texture0, v_texCoord) * v_colour;
    )" + finish + "}");
}

}  // namespace

std::shared_ptr<const Shader> Shader::fromFiles(const std::string& vertexPath, const std::string& fragmentPath) {
    // Shaders live as long as the process, so the renderer can know its programs by their address.
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Shader>> bySources;

    const auto vertex = files().read(vertexPath);
    const auto fragment = files().read(fragmentPath);
    if (!vertex || !fragment) {
        reportBrokenResource("shader " + (vertex ? fragmentPath : vertexPath));
        return nullptr;
    }
    // Keyed by contents, not paths: the files are read at each call, and changed text gives a new
    // shader beside the old one.
    auto& shader = bySources[{*vertex, *fragment}];
    if (!shader) shader = std::make_shared<const Shader>(*vertex, *fragment);
    return shader;
}

const std::shared_ptr<const Shader>& Shader::plain() {
    static const auto shader = builtIn("gl_FragColor = colour;");
    return shader;
}

const std::shared_ptr<const Shader>& Shader::greyscale() {
    // The weights add up to 1, and grey made from premultiplied channels is itself premultiplied.
    static const auto shader = builtIn("gl_FragColor = vec4(vec3(dot(colour.rgb, vec3(0.3, 0.59, 0.11))), colour.a);");
    return shader;
}

const std::shared_ptr<const Shader>& Shader::alphaTest() {
    static const auto shader = builtIn("if (colour.a <= u_threshold) discard; gl_FragColor = colour;");
    return shader;
}

}  // namespace engine
