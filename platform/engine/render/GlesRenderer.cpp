#include <cmath>
#include <cstddef>
#include <map>

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColour };

GLenum glFormat(Image::Format format) {
    switch (format) {
        case Image::Format::Luminance: return GL_LUMINANCE;
        case Image::Format::Alpha: return GL_ALPHA;
        case Image::Format::Rgba: break;
    }
    return GL_RGBA;
}

/// Without pixels, a texture takes its memory at its first update or draw. Fresh memory is the dearest part of an
/// upload, and a picture that is still decoding may not be drawn for frames yet: so the cost falls on the frame that
/// brings its pixels, not on the one that merely loads it.
class GlesTexture final : public Texture {
public:
    GlesTexture(int width, int height, const std::uint8_t* pixels, GLenum format = GL_RGBA)
        : Texture({width, height}), format_(format) {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        }
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        }
        if (pixels) store(pixels);
    }
    ~GlesTexture() override { glDeleteTextures(1, &id_); }

    /// An image of a format other than the texture's replaces the whole, and the texture takes its format: the
    /// decoding of a large picture only then finds out how many channels it needs.
    void update(int x, int y, const Image& image) override {
        const GLenum format = glFormat(image.format);
        if ((!isStored_ || format != format_) && x == 0 && y == 0 && image.size() == size()) {
            format_ = format;
            return store(image.pixels.data());
        }
        if (format != format_) return reportBrokenResource("part of a texture in another format");
        glBindTexture(GL_TEXTURE_2D, id());
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }

    void reserve() override { id(); }

    /// One that has no memory yet takes it first, as it would have at its creation.
    GLuint id() const {
        if (!isStored_) store(nullptr);
        return id_;
    }

private:
    void store(const std::uint8_t* pixels) const {
        glBindTexture(GL_TEXTURE_2D, id_);
        const auto [width, height] = size();
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_), static_cast<GLsizei>(width),
                     static_cast<GLsizei>(height), 0, format_, GL_UNSIGNED_BYTE, pixels);
        isStored_ = true;
    }

    GLuint id_ = 0;
    mutable bool isStored_ = false;
    GLenum format_;
};

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, shader.vertex());
    attach(program, GL_FRAGMENT_SHADER, shader.fragment());
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColour, "a_colour");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) reportBrokenResource("shader that does not compile:\n" + shader.fragment());
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture1"), 1);
    return program;
}

class GlesRenderer final : public Renderer {
public:
    GlesRenderer() {
        glGenBuffers(1, &vertexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        describe(kPosition, 3, GL_FLOAT, offsetof(DrawList::Vertex, position));
        describe(kTexCoord, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
        describe(kColour, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, premultiplied));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        glClearStencil(1);
        // The rows of a single channel are as long as the picture is wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }

    ~GlesRenderer() override {
        for (const auto& [shader, program] : programs_) glDeleteProgram(program);
        glDeleteBuffers(1, &vertexBuffer_);
    }

    std::shared_ptr<Texture> createTexture(const Image& image) override {
        return std::make_shared<GlesTexture>(
            image.width, image.height, image.pixels.empty() ? nullptr : image.pixels.data(), glFormat(image.format));
    }

    void draw(const DrawList& list, const Rect& viewport) override { paint(list, viewport, false, true); }

    /// The driver builds a program's code for each state it is drawn in at its first draw there, which can take longer
    /// than a frame has. A triangle without area in each state that the screens draw in has it built beforehand.
    bool prepareOne() override {
        if (prepared_ == std::ssize(kPreparations)) return false;
        const Preparation& step = kPreparations[prepared_++];
        const DrawList::Vertex point{{0, 0, 1}, {}, {}};
        const DrawList::Vertex triangle[] = {point, point, point};
        glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STREAM_DRAW);
        if (step.isStencilled) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, step.isMask ? GL_INCR : GL_KEEP);
        }
        if (step.isMask) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        use(*step.shader());
        bind(GL_TEXTURE1, nullptr);
        bind(GL_TEXTURE0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_STENCIL_TEST);
        return true;
    }

    Image capture(const DrawList& list, int width, int height, bool opaque) override {
        const GlesTexture target(width, height, nullptr);
        GLuint framebuffer = 0;
        GLuint stencil = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

        // Painted upside down, because GL reads the bottom row first.
        paint(list, {{}, {width, height}}, true, opaque);
        Image image = Image::blank(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        return image;
    }

private:
    struct Preparation {
        const std::shared_ptr<const Shader>& (*shader)();
        bool isStencilled;
        bool isMask;
    };
    /// In the order the screens first need them: pictures, masks and what they clip, greyed buttons.
    static constexpr Preparation kPreparations[] = {
        {&Shader::plain, false, false},
        {&Shader::alphaTest, true, true},
        {&Shader::plain, true, false},
        {&Shader::greyscale, false, false},
    };

    static void describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }

    static void setPixels(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
        const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
        setter(pixel(rect.left()), pixel(rect.bottom()), pixel(rect.right()) - pixel(rect.left()),
               pixel(rect.top()) - pixel(rect.bottom()));
    }

    void paint(const DrawList& list, const Rect& viewport, bool upsideDown, bool opaque) {
        const Vec2 scale{2 / list.area().size.width, (upsideDown ? -2 : 2) / list.area().size.height};
        projection_ = Transform::placement({}, 0, scale) * Transform::placement(-list.area().centre());
        toPixels_ = Transform::placement(viewport.centre(), 0, viewport.size.centre()) * projection_;

        setPixels(glViewport, viewport);
        int clip = DrawList::kNoClip;
        paintedStencil_ = DrawList::kNoClip;
        applyClip(list, clip);
        glClearColor(0, 0, 0, opaque ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices()) * sizeof(DrawList::Vertex), list.vertices().data(),
                     GL_STREAM_DRAW);
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.clip != clip) applyClip(list, clip = batch.clip);
            use(batch.material.shader ? *batch.material.shader : *Shader::plain());
            drawBatch(batch);
        }
    }

    GLuint use(const Shader& shader) {
        GLuint& program = programs_[&shader];
        if (!program) program = link(shader);
        glUseProgram(program);
        const auto& m = projection_.m;
        glUniform4f(glGetUniformLocation(program, "u_projection"), m[0][0], m[1][1], m[0][2], m[1][2]);
        return program;
    }

    void drawBatch(const DrawList::Batch& batch) const {
        bind(GL_TEXTURE1, batch.material.secondTexture);
        bind(GL_TEXTURE0, batch.material.texture);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }

    void bind(GLenum unit, const Texture* texture) const {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, (texture ? *static_cast<const GlesTexture*>(texture) : white_).id());
    }

    void applyClip(const DrawList& list, int clip) {
        glDisable(GL_STENCIL_TEST);
        if (clip == DrawList::kNoClip) return glDisable(GL_SCISSOR_TEST);
        glEnable(GL_SCISSOR_TEST);

        // The stencil buffer keeps the last masks painted; a clip within the same masks need not paint them again.
        const int masked = innermostStencil(list, clip);
        if (masked != DrawList::kNoClip && masked != paintedStencil_) {
            setPixels(glScissor, toPixels_.bounds(list.clips()[masked].bounds));
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            paintedLevel_ = paintStencils(list, masked);
            paintedStencil_ = masked;
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        setPixels(glScissor, toPixels_.bounds(list.clips()[clip].bounds));
        if (masked == DrawList::kNoClip) return;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, paintedLevel_, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    static int innermostStencil(const DrawList& list, int clip) {
        while (clip != DrawList::kNoClip && !list.clips()[clip].hasStencil) clip = list.clips()[clip].parent;
        return clip;
    }

    /// Paints the stencils from the outermost clip inwards, and returns the value of the pixels that all let through;
    /// 0 when none has a stencil.
    int paintStencils(const DrawList& list, int index) {
        if (index == DrawList::kNoClip) return 0;
        const DrawList::Clip& clip = list.clips()[index];
        int level = paintStencils(list, clip.parent);
        if (!clip.hasStencil) return level;
        if (level == 0) {
            glEnable(GL_STENCIL_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
            level = 1;
        }
        glStencilFunc(GL_EQUAL, level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, clip.inverted ? GL_ZERO : GL_INCR);
        glUniform1f(glGetUniformLocation(use(*Shader::alphaTest()), "u_threshold"), clip.alphaThreshold);
        for (const DrawList::Batch& batch : clip.stencil) drawBatch(batch);
        return clip.inverted ? level : level + 1;
    }

    static constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};

    GlesTexture white_{1, 1, kWhitePixel};
    GLuint vertexBuffer_ = 0;
    std::map<const Shader*, GLuint> programs_;
    Transform projection_;
    Transform toPixels_;
    int paintedStencil_ = DrawList::kNoClip;
    int paintedLevel_ = 0;
    std::ptrdiff_t prepared_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> createGlesRenderer() { return std::make_unique<GlesRenderer>(); }

}  // namespace engine
