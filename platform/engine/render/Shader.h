#pragma once

#include <memory>
#include <string>

namespace engine {

/// The sources of a GLSL ES program. A vertex shader gets "a_position" (x, y, w), "a_texCoord", "a_colour" and
/// "u_projection" (scale in xy, offset in zw); colours are premultiplied.
class Shader {
public:
    Shader(std::string vertex, std::string fragment) : vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

    /// Files that cannot be read are reported and give null, which draws the plain way.
    static std::shared_ptr<const Shader> fromFiles(const std::string& vertexPath, const std::string& fragmentPath);
    static const std::shared_ptr<const Shader>& plain();
    static const std::shared_ptr<const Shader>& greyscale();
    /// Drops the pixels that are no more opaque than "u_threshold".
    static const std::shared_ptr<const Shader>& alphaTest();

    const std::string& vertex() const { return vertex_; }
    const std::string& fragment() const { return fragment_; }

private:
    std::string vertex_;
    std::string fragment_;
};

}  // namespace engine
