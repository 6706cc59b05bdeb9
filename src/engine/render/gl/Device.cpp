#include "engine/render/gl/Device.h"

#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <string_view>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/TextureStorage.h"

namespace talvoran::gl {
namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

/// A software renderer starts on its queued work only when it is handed over, so a long frame is handed over in parts
/// while it is being made: each one costs the renderer a pass over the picture's tiles. It also holds what it was
/// given for a part, the triangles and a copy of the drawing state for each change of it, until it takes up that
/// part's place again, so the parts that a frame has in flight are memory: each part waits for the one before it,
/// which keeps two in flight, one drawn while the game makes the other. Parts of 64 calls hold a small share of what
/// whole views held, at the same frame and processor time (docs/performance.md).
constexpr int drawsPerFlush = 64;
/// Handing over in parts lets the renderer draw while the game makes the rest, which shortens the frame but costs
/// processor time for each part. At Low, where the processor is what the machine lacks, a frame goes over whole.
bool HandsOverInParts() { return Graphics::settings->quality != Quality::Low; }
/// For pictures on the screen shown between the sizes of two of their levels, the nearer level is about as sharp as a
/// blend of the two: at Low the interface reads one level, which spares a software renderer a texture read for each of
/// its pixels.
GLenum FlatFilter() {
    return Graphics::ByQuality(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
}

/// Frames after the last program made outside a view before the shader compiler lets its own data go.
constexpr std::uint64_t compilerKept = 60;
/// Bytes of decoded pictures let go in a frame from which the allocator gives its free memory back.
constexpr size_t trimmedFrom = 1 << 20;

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// The rows of a picture that changes, with alpha multiplied in.
void Upload(const Texture::Storage& storage, int fromRow, int toRow) {
    const Bitmap& bitmap = storage.bitmap;
    if (storage.alphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fromRow, bitmap.width, toRow - fromRow, GL_RED, GL_UNSIGNED_BYTE,
                        &bitmap.rgba[static_cast<size_t>(fromRow) * bitmap.width]);
        return;
    }
    const std::vector<Bitmap> rows =
        Levels({bitmap.width,
                toRow - fromRow,
                {bitmap.At(0, fromRow), bitmap.At(0, fromRow) + (toRow - fromRow) * bitmap.width * 4}},
               false);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fromRow, bitmap.width, toRow - fromRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows[0].rgba.data());
}

/// One level of a file's picture, whole.
void UploadLevel(const Bitmap& picture, GLint level, bool sixteenBits, bool blocks) {
    if (blocks) {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height,
                                  GL_COMPRESSED_RGB_S3TC_DXT1_EXT, static_cast<GLsizei>(picture.rgba.size()),
                                  picture.rgba.data());
        return;
    }
    if (!sixteenBits) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.rgba.data());
        return;
    }
    std::vector<std::uint16_t> packed(picture.rgba.size() / 4);
    const std::uint8_t* rgb = picture.rgba.data();
    for (std::uint16_t& pixel : packed) {
        const auto bits = [&](int channel, unsigned top) { return (rgb[channel] * top + 127) / 255; };
        pixel = static_cast<std::uint16_t>(bits(0, 31) << 11 | bits(1, 63) << 5 | bits(2, 31));
        rgb += 4;
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                    packed.data());
}

Shader ShaderOf(Shading shading) {
    switch (shading) {
        case Shading::Lit:
        case Shading::Glass: return Shader::Lit;
        case Shading::Matte: return Shader::Matte;
        case Shading::Ground: return Shader::Ground;
        case Shading::Water: return Shader::Water;
        case Shading::Sky: return Shader::Sky;
        default: return Shader::Unlit;
    }
}

/// A landscape's second picture, if its material has one.
const Material::Slot* SecondSlot(const Material& material) {
    const Shader shader = ShaderOf(material.shading);
    if (shader != Shader::Ground && shader != Shader::Water) return nullptr;
    const auto found = material.slots.find(shader == Shader::Water ? "_BumpMap" : "_Detail");
    return found != material.slots.end() && found->second.texture ? &found->second : nullptr;
}

/// The shader that draws a material, and its features.
std::pair<Shader, unsigned> ProgramOf(const Material& material) {
    const Shader shader = ShaderOf(material.shading);
    const bool detailed = SecondSlot(material) != nullptr;
    const bool sharpened = detailed && shader == Shader::Ground && material.GetVector("_Params").w > 0;
    return {shader, (material.main.texture ? unsigned{Textured} : 0) | (detailed ? unsigned{Detailed} : 0) |
                        (sharpened ? unsigned{Sharpened} : 0)};
}

}  // namespace

struct Device::Pipeline {
    Program program;

    GLint At(const char* name) const { return glGetUniformLocation(program, name); }
    const GLint viewProjection = At("viewProjection"), eye = At("eye"), toSun = At("toSun"), sunColor = At("sunColor");
    const GLint ambient = At("ambient"), fogColor = At("fogColor"), fogRange = At("fogRange"), params = At("params");
    const GLint tiling[2] = {At("firstTiling"), At("secondTiling")};

    /// Gives a value of so many components to the program in use, unless it has it already: most materials of a view
    /// share their light.
    void Set(GLint location, const Vec4& value, int components = 4) {
        if (location < 0) return;
        const auto [known, made] = values.try_emplace(location, value);
        if (!made && known->second == value) return;
        known->second = value;
        if (components == 2) glUniform2fv(location, 1, &value.x);
        if (components == 3) glUniform3fv(location, 1, &value.x);
        if (components == 4) glUniform4fv(location, 1, &value.x);
    }
    void SetProjection(const Mat4& matrix) {
        if (std::exchange(projected, true) && projection == matrix) return;
        projection = matrix;
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &matrix[0][0]);
    }

    // What the program has been given.
    std::unordered_map<GLint, Vec4> values{};
    Mat4 projection{1};
    bool projected = false;
};

Device::Device() {
    DecodePicturesAhead(true);
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    bool readsBlocks = false;
    for (GLint i = 0; i < extensions; ++i)
        readsBlocks = readsBlocks || std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) ==
                                         "GL_EXT_texture_compression_s3tc";
    DeviceReadsBlocks(readsBlocks);
    glBindVertexArray(quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    Attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rows of 16-bit or 8-bit pixels need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A shadow darkens each pixel once, however many of its triangles lie there.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

Device::~Device() {
    for (const GLsync frame : {frameBefore, lastFrame, partBefore})
        if (frame) glDeleteSync(frame);
    DecodePicturesAhead(false);
}

void Device::EndFrame() {
    if (frameBefore) {
        glClientWaitSync(frameBefore, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(frameBefore);
    }
    frameBefore = std::exchange(lastFrame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // The frame's own fence follows its last part.
    if (partBefore) glDeleteSync(std::exchange(partBefore, nullptr));
    ++frames;
    // Pictures are decoded on the loading worker, whose memory the allocator keeps for it once they are on the
    // device: a scene's pictures leave some megabytes free there, held for nothing through the whole scene, so a frame
    // that let go of that much hands the free memory back, once a scene.
    if (std::exchange(letGo, 0) >= trimmedFrom) malloc_trim(0);
    // A view lets the shader compiler go as soon as its programs are made (`MakePrograms`); one made outside a view,
    // by an interface drawn with none, lets it go once no other has been made for a while.
    if (lastCompiled && frames > *lastCompiled + compilerKept) {
        glReleaseShaderCompiler();
        lastCompiled.reset();
    }
}

void Device::Clear(Area area, std::optional<Color> color) {
    glScissor(area.x, area.y, area.width, area.height);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawList& list, Area area, Area clip) {
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(clip.x, clip.y, clip.width, clip.height);
    glEnable(GL_DEPTH_TEST);
    Fill(GL_ARRAY_BUFFER, instances, list.Instances(), GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, corners, list.Corners(), GL_STREAM_DRAW);
    if (list.Corners().size() > indexedCorners) {
        indexedCorners = list.Corners().size() * 2;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < indexedCorners; i += 4)
            indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        glBindVertexArray(quadLayout);
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, quadIndices, indices, GL_STATIC_DRAW);
    }

    MakePrograms(list);
    const Material* applied = nullptr;
    for (const DrawList::Item& item : list.Items()) {
        if (item.material && item.material != applied) Apply(*item.material, list.view);
        applied = item.material;
        item.mesh ? DrawMesh(item) : DrawQuads(item, list.view);
        Counted();
    }
    glDisable(GL_STENCIL_TEST);
    // The renderer's threads can draw this view while the next one is made.
    if (HandsOverInParts()) HandOver();
    unflushed = 0;
}

void Device::Counted() {
    if (++unflushed < drawsPerFlush) return;
    if (HandsOverInParts()) HandOver();
    unflushed = 0;
}

void Device::HandOver() {
    const GLsync handed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (partBefore) {
        glClientWaitSync(partBefore, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(partBefore);
    }
    partBefore = handed;
}

void Device::DrawMesh(const DrawList::Item& item) {
    Bind(item.mesh);
    const bool shortIndices = meshes[item.mesh.get()].shortIndices;
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint part = 0; part < 4; ++part)
        Attribute(4 + part, 4, GL_FLOAT, sizeof(Instance), item.first * sizeof(Instance) + part * sizeof(Vec4));
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    const size_t count = item.part.count ? item.part.count : item.mesh->IndexCount();
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(count), shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(item.part.first * (shortIndices ? 2 : 4)), static_cast<GLsizei>(item.count));
}

void Device::DrawQuads(const DrawList::Item& item, const View& view) {
    Use(Shader::Quads, item.texture ? unsigned{Textured} : 0, view.projection);
    if (item.texture) Bind(0, *item.texture, GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glDepthRangef(0, 1);
    glBindVertexArray(quadLayout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.count / 4 * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.first / 4 * 6 * sizeof(std::uint32_t)));
}

void Device::DrawFlat(const Texture* texture, std::span<const QuadVertex> triangles, Area area, Area clip,
                      Vec2 logicalSize, std::optional<int> level) {
    Mat4 projection(1);
    projection[0][0] = 2 / logicalSize.x;
    projection[1][1] = 2 / logicalSize.y;
    projection[3] = {-1, -1, 0, 1};
    Use(Shader::Quads, texture ? unsigned{Textured} : 0, projection);
    // Shown at the size of one of its levels or larger, a picture is drawn from that level alone, which looks the same
    // and which a software renderer draws in some four fifths of the time, or less.
    if (texture) Bind(0, *texture, GL_CLAMP_TO_EDGE, level ? GL_LINEAR : FlatFilter(), level.value_or(0));
    FlatTriangles(triangles, area, clip, true);
    Counted();
}

void Device::FlatTriangles(std::span<const QuadVertex> triangles, Area area, Area clip, bool blended) {
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(clip.x, clip.y, clip.width, clip.height);
    Enable(GL_BLEND, blended);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(quadLayout);
    Fill(GL_ARRAY_BUFFER, corners, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void Device::MakePrograms(const DrawList& list) {
    bool made = false;
    const auto make = [&](ProgramKey key) {
        if (pipelines.contains(key)) return;
        Made(key);
        made = true;
    };
    for (const DrawList::Item& item : list.Items()) {
        const ProgramKey key =
            item.material ? ProgramOf(*item.material) : ProgramKey{Shader::Quads, item.texture ? Textured : 0u};
        make(key);
        // Land that is sharpened near the eye is drawn by two programs, as its patches come near and go.
        if (key.first == Shader::Ground && (key.second & Detailed) && item.material->GetVector("_Params").w != 0) {
            make({key.first, key.second | Sharpened});
            make({key.first, key.second & ~unsigned{Sharpened}});
        }
    }
    // The interface is drawn after the views.
    for (const unsigned features : {0u, unsigned{Textured}}) make({Shader::Quads, features});
    // The shader compiler holds its built-in functions, some megabytes, until it is told that it may let them go. A
    // scene's first frames hold the most memory, so a view's programs are all made before it is drawn, and the
    // compiler lets them go at once; a program made after that takes a little longer, for it to make them again.
    if (made) {
        glReleaseShaderCompiler();
        lastCompiled.reset();
    }
}

void Device::Apply(const Material& material, const View& view) {
    const Shading shading = material.shading;
    const Shader shader = ShaderOf(shading);
    const bool landscape = shader == Shader::Ground || shader == Shader::Water;
    const bool seeThrough = shading == Shading::Alpha || shading == Shading::Additive || shading == Shading::Glass ||
                            shading == Shading::Shadow;
    const Material::Slot* second = SecondSlot(material);
    Pipeline& pipeline = Use(shader, ProgramOf(material).second, view.projection);

    const auto lay = [&](int unit, const Material::Slot& slot, GLenum wrap) {
        if (slot.texture)
            Bind(unit, *slot.texture, wrap, landscape ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        // Pictures are stored from the top down. On a landscape their rows run along z as they are.
        pipeline.Set(pipeline.tiling[unit], landscape
                                                ? Vec4(slot.scale, slot.offset)
                                                : Vec4(slot.scale.x, -slot.scale.y, slot.offset.x, 1 - slot.offset.y));
    };
    lay(0, material.main, landscape ? GL_MIRRORED_REPEAT : GL_REPEAT);
    if (second) lay(1, *second, GL_REPEAT);

    Vec4 params(shading != Shading::Additive, shader == Shader::Lit ? material.gloss : material.vertexAlpha, 0, 0);
    if (landscape) params = material.GetVector("_Params");
    const Vec3 lightDirection = material.GetVector("_LightDir");
    const Vec3 toSun = lightDirection == Vec3(0) ? view.toSun : -Normalized(lightDirection);
    pipeline.Set(pipeline.params, params);
    for (const auto& [location, value] :
         {std::pair(pipeline.eye, view.eye), std::pair(pipeline.toSun, toSun),
          std::pair(pipeline.sunColor, view.sunColor), std::pair(pipeline.ambient, view.ambient),
          std::pair(pipeline.fogColor, view.fogColor)})
        pipeline.Set(location, Vec4(value, 0), 3);
    pipeline.Set(pipeline.fogRange, Vec4(view.fogRange.x, material.fog ? view.fogRange.y : 0, 0, 0), 2);

    Enable(GL_BLEND, seeThrough);
    Enable(GL_CULL_FACE, !material.doubleSided);
    Enable(GL_STENCIL_TEST, shading == Shading::Shadow);
    glDepthMask(!seeThrough && shading != Shading::Sky);
    glDepthRangef(shading == Shading::Sky ? 1 : 0, 1);
}

Device::Pipeline& Device::Made(ProgramKey key) {
    std::unique_ptr<Pipeline>& pipeline = pipelines[key];
    if (!pipeline) {
        const auto [shader, features] = key;
        pipeline.reset(new Pipeline{Program(VertexSource(shader, features), FragmentSource(shader, features))});
        lastCompiled = frames;
        glUseProgram(pipeline->program);
        used = pipeline.get();
        glUniform1i(pipeline->At("second"), 1);
    }
    return *pipeline;
}

Device::Pipeline& Device::Use(Shader shader, unsigned features, const Mat4& projection) {
    Pipeline& pipeline = Made({shader, features});
    if (std::exchange(used, &pipeline) != &pipeline) glUseProgram(pipeline.program);
    pipeline.SetProjection(projection);
    return pipeline;
}

Device::TextureCopy::Version& Device::VersionToDraw(TextureCopy& copy, const Texture& texture) const {
    const Texture::Storage& storage = texture.GetStorage();
    std::vector<TextureCopy::Version>& versions = copy.versions;
    const auto inFlight = [&](const TextureCopy::Version& version) { return version.lastDrawn + 2 >= frames; };
    if (storage.staleTo > storage.staleFrom)
        for (TextureCopy::Version& version : versions) {
            const bool lacking = version.lackingTo > version.lackingFrom;
            version.lackingFrom = lacking ? std::min(version.lackingFrom, storage.staleFrom) : storage.staleFrom;
            version.lackingTo = lacking ? std::max(version.lackingTo, storage.staleTo) : storage.staleTo;
        }
    // This frame and the two before it may still be drawing, so four copies are always enough. A picture with
    // levels is a file's, which does not change.
    const bool mustChange = !versions.empty() && versions[0].lackingTo > versions[0].lackingFrom;
    if (versions.empty() || (mustChange && !storage.mipmapped && inFlight(versions[0]))) {
        const auto idle = std::ranges::find_if(versions, [&](const auto& version) { return !inFlight(version); });
        if (idle != versions.end())
            std::rotate(versions.begin(), idle, idle + 1);
        else if (versions.size() < 4)
            versions.emplace(versions.begin());
    }
    return versions[0];
}

void Device::Bind(int unit, const Texture& texture, GLenum wrap, GLenum filter, int fromLevel) {
    Texture::Storage& storage = texture.GetStorage();
    TextureCopy& copy = textures[storage.life.get()];
    if (copy.source.expired()) copy = {storage.life, &storage};
    TextureCopy::Version& version = VersionToDraw(copy, texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, version.name);
    if (!version.made) {
        // All the levels at once, so that none is made twice.
        version.firstLevel = storage.mipmapped ? LevelsLeftOut(texture.Width(), texture.Height()) : 0;
        const int width = std::max(texture.Width() >> version.firstLevel, 1);
        const int height = std::max(texture.Height() >> version.firstLevel, 1);
        const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
        if (storage.mipmapped)
            glTexStorage2D(GL_TEXTURE_2D, levels,
                           storage.InBlocks()    ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                           : storage.sixteenBits ? GL_RGB565
                                                 : GL_RGBA8,
                           width, height);
        else if (!storage.alphaOnly)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         nullptr);
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        version.made = true;
        version.lackingFrom = 0;
        version.lackingTo = texture.Height();
    }
    const bool lacking = version.lackingTo > version.lackingFrom;
    if (lacking && !storage.mipmapped) {
        storage.Pixels();
        Upload(storage, version.lackingFrom, version.lackingTo);
    } else if (lacking) {
        // The levels are made on the processor: the software renderer is slow to make them itself.
        const std::vector<Bitmap> levels = storage.TakeLevels();
        for (size_t level = version.firstLevel; level < levels.size(); ++level) {
            UploadLevel(levels[level], static_cast<GLint>(level) - version.firstLevel, storage.sixteenBits,
                        storage.InBlocks());
            letGo += levels[level].rgba.size();
        }
    }
    if (lacking && !storage.file.empty()) {
        letGo += storage.bitmap.rgba.size();
        storage.bitmap.rgba = std::vector<std::uint8_t>();
    }
    storage.uploaded = true;
    storage.staleFrom = storage.staleTo = 0;
    version.lackingFrom = version.lackingTo = 0;
    version.lastDrawn = frames;
    if (std::exchange(version.wrap, wrap) != wrap)
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    if (std::exchange(version.filter, filter) != filter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, storage.mipmapped ? filter : GL_LINEAR);
    // The device may hold only the smaller levels.
    const int baseLevel = storage.mipmapped ? std::max(fromLevel - version.firstLevel, 0) : 0;
    if (std::exchange(version.baseLevel, baseLevel) != baseLevel)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, baseLevel);
}

void Device::Bind(const std::shared_ptr<const Mesh>& mesh) {
    MeshCopy& copy = meshes[mesh.get()];
    glBindVertexArray(copy.layout);
    if (!copy.source.expired()) return;
    copy.source = mesh;
    const std::vector<Vertex>& vertices = mesh->Vertices();
    if (mesh->positionsOnly) {
        std::vector<Vec3> positions(vertices.size());
        std::ranges::transform(vertices, positions.begin(), &Vertex::position);
        Fill<Vec3>(GL_ARRAY_BUFFER, copy.vertices, positions, GL_STATIC_DRAW);
        Attribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
        // The layout may have served a whole mesh before at the same address.
        for (GLuint location = 1; location < 4; ++location) glDisableVertexAttribArray(location);
    } else {
        Fill<Vertex>(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
        Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    }
    // Most meshes have few enough vertices for indices of 16 bits, which take half the memory.
    copy.shortIndices = vertices.size() <= 0x10000;
    if (copy.shortIndices) {
        const std::vector<std::uint16_t> indices(mesh->Indices().begin(), mesh->Indices().end());
        Fill<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
    } else {
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices(), GL_STATIC_DRAW);
    }
    for (GLuint location = 4; location < 8; ++location) glVertexAttribDivisor(location, 1);
    mesh->LetGo();
}

void Device::BeginOffScreen(int width, int height) { DrawInto(targets[frames % 2], width, height); }

bool Device::BeginKept(const void* holder, int width, int height, int interval) {
    Target& picture = kept[holder];
    const bool fresh = picture.width == width && picture.height == height && picture.shown + 1 >= frames;
    if (fresh && picture.drawn + interval > frames) return false;
    picture.drawn = frames;
    DrawInto(picture, width, height);
    return true;
}

void Device::DrawInto(Target& next, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, next.frame);
    target = &next;
    if (next.width == width && next.height == height) return;
    next.width = width;
    next.height = height;
    next.smoothed = true;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, next.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, next.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, next.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, next.depth);
}

void Device::ShowKept(const void* holder, Area area) {
    const auto found = kept.find(holder);
    if (found == kept.end()) return;
    target = &found->second;
    ShowOffScreen(area);
}

void Device::ShowOffScreen(Area area, bool smoothed) {
    if (!target) return;
    target->shown = frames;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Use(Shader::Quads, Textured, Mat4(1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target->colour);
    if (std::exchange(target->smoothed, smoothed) != smoothed)
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, smoothed ? GL_LINEAR : GL_NEAREST);
    target = nullptr;
    const Rgba8 white = Pack({1, 1, 1, 1});
    const QuadVertex cover[] = {{{-1, -1, 0}, {0, 0}, white}, {{1, -1, 0}, {1, 0}, white}, {{1, 1, 0}, {1, 1}, white},
                                {{-1, -1, 0}, {0, 0}, white}, {{1, 1, 0}, {1, 1}, white},  {{-1, 1, 0}, {0, 1}, white}};
    FlatTriangles(cover, area, area, false);
}

Bitmap Device::Read(Area area) {
    const size_t stride = static_cast<size_t>(area.width) * 4;
    Bitmap bitmap{area.width, area.height, std::vector<std::uint8_t>(stride * area.height)};
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    const auto row = [&](int y) { return bitmap.rgba.begin() + y * stride; };
    for (int y = 0; y < area.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(area.height - 1 - y));
    for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

void Device::ForgetUnused() {
    const auto gone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, gone);
    // A picture drawn only now and then leaves the device once no frame in flight draws it.
    std::erase_if(textures, [&](const auto& entry) {
        const TextureCopy& copy = entry.second;
        if (gone(entry)) return true;
        if (copy.storage->keptOnDevice || std::ranges::any_of(copy.versions, [&](const TextureCopy::Version& version) {
                return version.lastDrawn + 2 >= frames;
            }))
            return false;
        copy.storage->uploaded = false;
        return true;
    });
    std::erase_if(kept, [&](const auto& entry) { return entry.second.shown + 120 < frames; });
    // A picture that has stopped changing keeps only the copy that it is drawn with.
    for (auto& [picture, copy] : textures) {
        auto& versions = copy.versions;
        if (versions.size() < 2) continue;
        versions.erase(std::remove_if(versions.begin() + 1, versions.end(),
                                      [&](const auto& version) { return version.lastDrawn + 120 < frames; }),
                       versions.end());
    }
}

}  // namespace talvoran::gl
