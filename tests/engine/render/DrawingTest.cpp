#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/Window.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/render/landscape/Water.h"
#include "engine/system/Paths.h"
#include "engine/system/Screen.h"
#include "support/Frames.h"
#include "support/Play.h"

namespace talvoran {
namespace {

class Render : public Play {
public:
    void Draw() { frame = OffScreenWindow().CaptureFrame(); }

    /// From the bottom left, like the screen.
    Vec3 Pixel(int x, int y) const {
        const std::uint8_t* rgba = frame.At(x, frame.height - 1 - y);
        return {rgba[0], rgba[1], rgba[2]};
    }
    Vec3 PixelAt(Vec3 worldPoint) {
        const Vec3 point = Find<Camera>().WorldToScreen(worldPoint);
        return Pixel(ToInt(point.x), ToInt(point.y));
    }

    Bitmap frame;
};

#define EXPECT_COLOR(pixel, r, g, b) \
    EXPECT_LT(Distance(pixel, Vec3(r, g, b)), 4) << (pixel).x << ' ' << (pixel).y << ' ' << (pixel).z

struct Sheet : Overlay {
    float depth;
    const Texture* texture;
    Color color;
    std::optional<Rect> clip;

    Sheet(float depth, const Texture* texture, Color color, std::optional<Rect> clip = {})
        : depth(depth), texture(texture), color(color), clip(clip) {
        ShowOverlay(true);
    }
    float OverlayDepth() const override { return depth; }
    void Paint(Painter& painter) override {
        const Vec2 size = Screen::Size();
        painter.SetClip(clip);
        painter.Quad(texture, {{0, 0}, {0, 1}, color}, {{0, size.y}, {0, 0}, color}, {size, {1, 0}, color},
                     {{size.x, 0}, {1, 1}, color});
    }
};

TEST_F(Render, CamerasAndOverlaysStackByDepth) {
    OpenYaml(R"(
- {name: Main, components: {Camera: {background: "#0000ff", layers: [Default]}}}
- {name: Inset, components: {Camera: {depth: 10, clear: Depth, layers: [Radar], viewport: [0, 0, 0.25, 0.25]}}}
- {name: Wall, position: [-5, -3, 5], scale: 6, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, color: "#ff0000"}}}}
- {name: Blip, layer: Radar, position: [0, 0, 50], scale: 9, components: {MeshRenderer: {mesh: cube, material: {shading: Unlit}}}}
)");
    const Sheet veil(5, nullptr, {0, 1, 0, 0.5f}, Rect{0, 0, 200, 720});
    Draw();
    EXPECT_COLOR(Pixel(640, 360), 0, 0, 255);
    EXPECT_COLOR(Pixel(300, 20), 255, 0, 0);
    EXPECT_COLOR(Pixel(20, 20), 127, 127, 0);
    EXPECT_COLOR(Pixel(160, 90), 255, 255, 255);
}

TEST_F(Render, AViewLaidOverAnotherClearsAndDrawsNoFurtherThanItsThingsReach) {
    // Sharp jets over a backdrop: the view over it keeps the backdrop beyond its things, and its things hide each
    // other as ever within them.
    OpenYaml(R"(
- {name: Main, components: {Camera: {background: "#0000ff", layers: [Default]}}}
- {name: Over, components: {Camera: {depth: 1, clear: Depth, layers: [Radar]}}}
- {name: Wall, position: [-10, -10, 20], scale: 20, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, color: "#ff0000"}}}}
- {name: Near, layer: Radar, position: [3, 0, 20], rotation: [30, 40, 0], scale: 4, components: {MeshRenderer: {mesh: cube, material: {shading: Unlit, color: "#ffffff"}}}}
- {name: Far, layer: Radar, position: [3, 0, 40], scale: 12, components: {MeshRenderer: {mesh: cube, material: {shading: Unlit, color: "#00ff00"}}}}
- {name: Behind, layer: Radar, position: [0, 0, -20], scale: 30, components: {MeshRenderer: {mesh: cube, material: {shading: Unlit, color: "#ffff00"}}}}
)");
    Camera& over = *Object::Find("Over")->Get<Camera>();
    DrawList list;
    list.view = over.ViewFrom(over.Owner().DrawnPose());
    for (Renderer* renderer : Renderer::All())
        if (over.layers.Has(renderer->Owner().layer)) renderer->Draw(list);
    const std::optional<Rect> covered = list.Covered();
    ASSERT_TRUE(covered) << "what lies wholly behind the eye is left out";
    // Every corner of the turned cube lies within, and the view's picture is mostly beyond.
    const Pose near = Object::Find("Near")->WorldPose();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            near.Apply(Vec3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f));
        const Vec2 share = Vec2(over.WorldToScreen(point)) / Screen::Size() * 2.0f - 1.0f;
        EXPECT_TRUE(share.x >= covered->x && share.x <= covered->x + covered->width && share.y >= covered->y &&
                    share.y <= covered->y + covered->height)
            << corner;
    }
    EXPECT_LT(covered->width * covered->height, 1.0f);

    Draw();
    EXPECT_COLOR(PixelAt({3, 0, 20}), 255, 255, 255) << "the near cube hides the far one";
    EXPECT_COLOR(PixelAt({-2.5f, 5.5f, 34}), 0, 255, 0);
    EXPECT_COLOR(PixelAt({-5, -5, 20}), 255, 0, 0) << "the backdrop stays beyond the cubes";
    EXPECT_COLOR(Pixel(20, 700), 0, 0, 255);

    Object::Find("Behind")->SetPosition({0, 0, 0});
    list.Clear();
    list.view = over.ViewFrom(over.Owner().DrawnPose());
    for (Renderer* renderer : Renderer::All())
        if (over.layers.Has(renderer->Owner().layer)) renderer->Draw(list);
    EXPECT_FALSE(list.Covered()) << "a thing round the eye may cover all of the picture";
}

TEST_F(Render, AtLowAnInsetThatKeepsItsPictureIsDrawnEverySoManyFramesAndShowsItInBetween) {
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::settings->quality = quality;
        OpenYaml(R"(
- {name: Main, components: {Camera: {background: "#0000ff", layers: [Default]}}}
- {name: Inset, components: {Camera: {depth: 10, clear: Depth, background: "#00ff00", layers: [Radar], viewport: [0, 0, 0.25, 0.25], framesPerDrawAtLow: 2}}}
- {name: Blip, layer: Radar, position: [-20, 0, 50], scale: 20, components: {MeshRenderer: {mesh: cube, material: {shading: Unlit}}}}
)");
        const auto blipAt = [&](int x) { return Pixel(x, 90) == Vec3(255); };
        Draw();
        EXPECT_TRUE(blipAt(100) && !blipAt(220)) << "drawn at once";
        EXPECT_EQ(Pixel(640, 360), Vec3(0, 0, 255)) << "the view around it is drawn as ever";
        Object::Find("Blip")->SetPosition({20, 0, 50});
        OffScreenWindow().DrawFrame();
        Draw();
        EXPECT_EQ(blipAt(220), quality == Quality::High) << "the next frame keeps the picture at Low only";
        OffScreenWindow().DrawFrame();
        Draw();
        EXPECT_TRUE(blipAt(220) && !blipAt(100)) << "drawn again in the frame after";
        EXPECT_EQ(Pixel(20, 20), quality == Quality::Low ? Vec3(0, 255, 0) : Vec3(0, 0, 255))
            << "a kept picture covers the view beneath with its own background";
    }
}

TEST_F(Render, AtLowAViewDrawnAtAFractionStretchesTheWorldAndKeepsItsSharpLayersAtEveryPixel) {
    // A wall across the view and a tilted box on the jets' layer in front of it, each with edges that a picture
    // drawn at half its pixels and stretched would soften.
    const auto open = [&](const std::string& scale) {
        OpenYaml(fmt::format(R"(
- {{name: Eye, components: {{Camera: {{background: "#0000ff", layers: [Default, Player], {}, sharpLayers: [Player]}}}}}}
- {{name: Wall, position: [-16, 0, 40], rotation: [0, 0, 30], scale: 20, components: {{MeshRenderer: {{mesh: quad, material: {{shading: Unlit, color: "#ff0000"}}}}}}}}
- {{name: Jet, layer: Player, position: [6, 1, 20], rotation: [20, 30, 10], scale: 5, components: {{MeshRenderer: {{mesh: cube, material: {{shading: Unlit, color: "#ffffff"}}}}}}}}
)",
                             scale));
        Draw();
        return frame;
    };
    // The largest difference of a channel over a square of pixels, from the bottom left.
    const auto differs = [](const Bitmap& a, const Bitmap& b, Vec2 at, int half) {
        int most = 0;
        for (int y = ToInt(at.y) - half; y <= ToInt(at.y) + half; ++y)
            for (int x = ToInt(at.x) - half; x <= ToInt(at.x) + half; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    most = std::max(most, std::abs(int(a.At(x, a.height - 1 - y)[channel]) -
                                                   int(b.At(x, b.height - 1 - y)[channel])));
        return most;
    };
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::settings->quality = quality;
        const Bitmap sharp = open("renderScaleAtLow: 1"), fraction = open("renderScaleAtLow: 0.5");
        const bool low = quality == Quality::Low;
        EXPECT_EQ(Find<Camera>().DrawnScale(), low ? 0.5f : 1.0f);
        // The wall's slanted edge, where the middle row turns from red to blue, is smoothed at Low only.
        int edge = 0;
        while (edge < 1279 && !(sharp.At(edge, 360)[0] > 200 && sharp.At(edge + 1, 360)[0] < 50)) ++edge;
        ASSERT_LT(edge, 1279) << "the wall ends on the screen";
        EXPECT_EQ(differs(sharp, fraction, Vec2(edge, 359), 3) > 16, low);
        // The box, its edges included, is the same at every pixel.
        const Vec3 jet = Find<Camera>().WorldToScreen({6, 1, 20});
        EXPECT_LE(differs(sharp, fraction, Vec2(jet), 150), 2) << (low ? "at Low" : "at High");
        EXPECT_COLOR(PixelAt({6, 1, 20}), 255, 255, 255);
        EXPECT_COLOR(Pixel(20, 700), 0, 0, 255) << "the stretched picture covers the whole screen";
        // Low's world is stretched unsmoothed, each pixel of the screen showing one of the picture's, so that its
        // edges hold no blend of red and blue; a backdrop drawn at a fraction at every quality is smoothed.
        const Bitmap backdrop = open("renderScale: 0.5");
        const auto blends = [&](const Bitmap& picture) {
            int count = 0;
            for (int y = 300; y < 420; ++y)
                for (int x = 0; x < 1280; ++x) {
                    const std::uint8_t* rgba = picture.At(x, y);
                    count += rgba[0] > 24 && rgba[0] < 231 && rgba[2] > 24 && rgba[2] < 231;
                }
            return count;
        };
        if (low) {
            EXPECT_EQ(blends(fraction), 0);
        }
        EXPECT_GT(blends(backdrop), 20) << (low ? "at Low" : "at High");
    }
}

TEST_F(Render, AFrameHandedOverInPartsDrawsEveryCallAsAWholeOneDoes) {
    // 240 squares of their own colours, each its own drawing call, and a wall nearer the eye over most of them: High
    // hands the frame to the renderer in parts, each waiting for the one before, and Low hands it over whole.
    std::string scene = R"(- {name: Eye, components: {Camera: {background: "#000000"}}})";
    const auto colorOf = [](int column, int row) { return Vec3(10 + column * 12, 20 + row * 18, 255 - column * 5); };
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 20; ++column) {
            const Vec3 color = colorOf(column, row);
            scene += fmt::format(
                "\n- {{position: [{}, {}, 20], scale: 1.2, components: {{MeshRenderer: {{mesh: quad, material: "
                "{{shading: Unlit, color: \"#{:02x}{:02x}{:02x}\"}}}}}}}}",
                column * 1.5 - 15, row * 1.5 - 9, int(color.x), int(color.y), int(color.z));
        }
    scene += R"(
- {name: Wall, position: [0, -14, 19], scale: 32, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, color: "#ffffff"}}}})";
    std::optional<Bitmap> whole;
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::settings->quality = quality;
        OpenYaml(scene);
        Draw();
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 20; ++column) {
                const Vec3 pixel = PixelAt({column * 1.5f - 15, row * 1.5f - 9, 20});
                const bool walled = row * 1.5f - 9 < 2;
                EXPECT_LT(Distance(pixel, walled ? Vec3(255) : colorOf(column, row)), 4)
                    << column << ' ' << row << (quality == Quality::Low ? " at Low" : " at High");
            }
        if (whole) {
            EXPECT_EQ(frame.rgba, whole->rgba) << "in parts as whole";
        }
        whole = frame;
    }
}

TEST_F(Render, APictureNotKeptOnTheDeviceLeavesItOnceNoLongerDrawnAndShowsTheSameWhenDrawnAgain) {
    OpenYaml();
    const std::shared_ptr<Texture> picture = Texture::Load("art/ui/Dusk.png");
    picture->KeepOnDevice(false);
    std::optional<Sheet> sheet(std::in_place, 1, picture.get(), Color{1, 1, 1, 1});
    Draw();
    const Bitmap first = frame;
    for (int frame = 0; frame < 3; ++frame) OffScreenWindow().DrawFrame();
    EXPECT_TRUE(picture->GetStorage().uploaded) << "kept while it is drawn";
    sheet.reset();
    for (int frame = 0; frame < 4; ++frame) OffScreenWindow().DrawFrame();
    EXPECT_FALSE(picture->GetStorage().uploaded) << "gone from the device once no frame draws it";
    sheet.emplace(1, picture.get(), Color{1, 1, 1, 1});
    Draw();
    EXPECT_EQ(frame.rgba, first.rgba) << "read from its file again";
}

TEST_F(Render, PicturesAreUprightAndFollowTheirWrites) {
    OpenYaml();
    Texture texture(1, 2);
    const std::uint8_t red[] = {255, 0, 0, 255}, green[] = {0, 255, 0, 255};
    texture.Write(0, 0, 1, 1, red);
    const Sheet sheet(0, &texture, {});
    Draw();
    EXPECT_COLOR(Pixel(640, 700), 255, 0, 0);
    EXPECT_COLOR(Pixel(640, 20), 0, 0, 0);
    texture.Write(0, 1, 1, 1, green);
    Draw();
    EXPECT_COLOR(Pixel(640, 20), 0, 255, 0);
    EXPECT_THROW(texture.Write(0, 2, 1, 1, green), std::runtime_error);
}

TEST_F(Render, APictureWrittenBetweenItsDrawsShowsEveryWriteAfterIt) {
    // Each frame draws the picture, writes a row of it and draws it over again, so that every write falls on a copy
    // that a frame in flight still reads, and the copies take turns.
    OpenYaml();
    constexpr int Rows = 8;
    Texture texture(1, Rows);
    struct Writer : Overlay {
        Texture& texture;
        std::optional<int> row;
        explicit Writer(Texture& texture) : texture(texture) { ShowOverlay(true); }
        float OverlayDepth() const override { return 1; }
        void Paint(Painter&) override {
            if (!row) return;
            const std::uint8_t rgba[] = {std::uint8_t(30 * *row), std::uint8_t(255 - 30 * *row), 128, 255};
            texture.Write(0, *std::exchange(row, std::nullopt), 1, 1, rgba);
        }
    };
    const Sheet before(0, &texture, {}), after(2, &texture, {});
    Writer writer(texture);
    for (int written = 0; written < Rows; ++written) {
        writer.row = written;
        OffScreenWindow().DrawFrame();
        Draw();
        for (int row = 0; row < Rows; ++row) {
            const Vec3 shown = Pixel(640, 720 - (row * 90 + 45));
            if (row <= written)
                EXPECT_COLOR(shown, 30 * row, 255 - 30 * row, 128) << "row " << row << " after " << written;
            else
                EXPECT_COLOR(shown, 0, 0, 0) << "row " << row << " after " << written;
        }
    }
}

TEST_F(Render, APictureFarAwayShowsTheAverageOfItsPixels) {
    // A checker of red and blue squares of one pixel, which a missing or shifted smaller level shows as one or the
    // other.
    Bitmap checker{64, 64};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.rgba.insert(checker.rgba.end(),
                                {std::uint8_t((x + y) % 2 ? 255 : 0), 0, std::uint8_t((x + y) % 2 ? 0 : 255), 255});
    WritePng(Paths::InDataFolder("Checker.png"), checker);
    WriteContent("art/Checker.png", ReadDataFile("Checker.png"));
    OpenYaml(R"(
- {name: Eye, components: {Camera: {background: "#000000"}}}
- {name: Far, position: [0, 0, 3000], scale: 20, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, texture: art/Checker.png}}}}
)");
    Draw();
    EXPECT_COLOR(PixelAt({0, 0, 3000}), 128, 0, 128);

    const std::vector<Bitmap> levels = Levels({3, 2, {200, 0,   0, 255, 0, 0, 0, 255, 9, 9, 9, 9,  //
                                                      0,   100, 0, 255, 0, 0, 0, 255, 9, 9, 9, 9}},
                                              true);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].rgba, (std::vector<std::uint8_t>{50, 25, 0, 255})) << "the odd column is left out";
    EXPECT_EQ(levels[0].At(2, 0)[0], 0) << "alpha is multiplied in";
}

TEST_F(Render, TheClearPartsOfAPictureAreLeftOutOfItsDrawingWithoutChangingAPixel) {
    // A spot in a clear picture marks its own cell and those within half a cell, for what filtering reads around it.
    Bitmap spot{64, 48, std::vector<std::uint8_t>(64 * 48 * 4)};
    spot.rgba[(20 * 64 + 40) * 4 + 3] = 1;
    const Coverage coverage = CoverageOf(spot);
    ASSERT_EQ(std::tuple(coverage.columns, coverage.rows), std::tuple(4, 3));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(coverage.Shows(column, row), column >= 2 && row <= 1) << column << ' ' << row;
    spot.rgba.assign(spot.rgba.size(), 255);
    EXPECT_TRUE(CoverageOf(spot).shows.empty()) << "a picture clear nowhere is drawn whole";

    // The display's frame of a read-out is mostly clear. Drawn whole and then without its clear cells, at its own
    // size, larger, smaller, mirrored, in part and tinted, the frame is the same.
    OpenYaml();
    const std::shared_ptr<Texture> picture = Texture::Load("art/hud/HUD-RECTANGLES.png");
    struct Frames : Overlay {
        const Texture* picture;
        explicit Frames(const Texture* picture) : picture(picture) { ShowOverlay(true); }
        float OverlayDepth() const override { return 1; }
        void Paint(Painter& painter) override {
            const auto draw = [&](Rect at, Rect uv, Color color) {
                painter.Quad(picture, {at.Min(), {uv.x, uv.Max().y}, color}, {{at.x, at.Max().y}, uv.Min(), color},
                             {at.Max(), {uv.Max().x, uv.y}, color}, {{at.Max().x, at.y}, uv.Max(), color});
            };
            draw({10.3f, 20.7f, 300, 240}, {0, 0, 1, 1}, {1, 1, 1, 1});
            draw({330, 10, 520, 430}, {0, 0, 1, 1}, {1, 1, 1, 1});
            draw({870, 400, 110, 90}, {0, 0, 1, 1}, {1, 1, 1, 1});
            draw({1250, 300, -250, 200}, {0, 0, 1, 1}, {0.2f, 0.9f, 0.4f, 0.7f});
            draw({1000, 30, 200, 250}, {0.1f, 0.25f, 0.6f, 0.7f}, {1, 1, 1, 1});
        }
    } frames(picture.get());
    Draw();
    ASSERT_FALSE(picture->GetStorage().coverage.shows.empty()) << "known once the picture is on the device";
    Draw();
    const Bitmap trimmed = frame;
    picture->GetStorage().coverage = {};
    Draw();
    // Cut into more triangles, a pixel may round its place in the picture the other way.
    EXPECT_TRUE(WithinOneStep(frame, trimmed));
}

TEST_F(Render, APictureOnTheScreenShownSmallerThanItIsShowsTheAverageOfItsPixelsAndAtItsSizeEachOne) {
    // A white column of one pixel in every four: shown smaller, only its smaller levels show it as evenly grey, for
    // the largest alone would show black between its white columns.
    Bitmap stripes{64, 64};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t value = x % 4 == 0 ? 255 : 0;
            stripes.rgba.insert(stripes.rgba.end(), {value, value, value, 255});
        }
    WritePng(Paths::InDataFolder("Stripes.png"), stripes);
    WriteContent("art/Stripes.png", ReadDataFile("Stripes.png"));
    OpenYaml();
    const std::shared_ptr<Texture> picture = Texture::Load("art/Stripes.png");
    // Each at its own place from the left, at a height, from its size in pixels; `apart`, in turn with a plain square
    // between each two, so that each is drawn by itself, else all together.
    struct Shown : Overlay {
        const Texture* picture;
        float pixel;  ///< of the logical screen
        float height;
        std::vector<float> sizes;
        bool apart;
        Shown(const Texture* picture, float pixel, float height, std::vector<float> sizes, bool apart)
            : picture(picture), pixel(pixel), height(height), sizes(std::move(sizes)), apart(apart) {
            ShowOverlay(true);
        }
        float OverlayDepth() const override { return 1; }
        void Paint(Painter& painter) override {
            const auto draw = [&](const Texture* texture, Rect at) {
                const Color white{1, 1, 1, 1};
                painter.Quad(texture, {at.Min(), {0, 1}, white}, {{at.x, at.Max().y}, {0, 0}, white},
                             {at.Max(), {1, 0}, white}, {{at.Max().x, at.y}, {1, 1}, white});
            };
            for (size_t each = 0; each < sizes.size(); ++each) {
                draw(picture, {(100 + 200 * each) * pixel, height * pixel, sizes[each] * pixel, sizes[each] * pixel});
                if (apart) draw(nullptr, {1200 * pixel, 600 * pixel, pixel, pixel});
            }
        }
    };
    Draw();
    // At a quarter, at half, and then at its own size after them; and a quarter and its own size together.
    const float pixel = Screen::Size().x / static_cast<float>(frame.width);
    const Shown apart(picture.get(), pixel, 100, {16, 32, 64}, true),
        together(picture.get(), pixel, 300, {16, 64}, false);
    Draw();
    const auto columns = [&](int from, int to, int y, int period, int white) {
        for (int x = from; x < to; ++x) {
            const int grey = x % period == 0 ? white : 0;
            EXPECT_COLOR(Pixel(x, y), grey, grey, grey) << x << ' ' << y;
        }
    };
    for (const int y : {108, 308}) columns(100, 116, y, 1, 64);
    columns(300, 332, 120, 2, 128);
    columns(500, 564, 130, 4, 255);
    columns(300, 364, 330, 4, 255);
}

TEST_F(Render, TheLandsColourMapKeepsItsColoursInBlocksAboveLowAndAtLowAtSixteenBitsFromHalfItsSize) {
    const std::string map = "art/landscapes/Canyons/colour.png";
    const PngHeader header = ReadPngHeader(Paths::Content(map));
    ASSERT_TRUE(header.opaque);
    ASSERT_EQ(std::tuple(header.redBits, header.greenBits, header.blueBits), std::tuple(5, 6, 5));
    const Bitmap file = ReadPng(Paths::Content(map));
    // One point of the map over the whole view: where four pixels of the file meet, which a missing, shifted or
    // turned level, or colours packed out of place, would show.
    for (const auto& [column, row] : {std::pair(600, 1400), std::pair(1500, 300)}) {
        Vec3 average(0);
        for (const int y : {row, row + 1})
            for (const int x : {column, column + 1})
                average += Vec3(file.At(x, y)[0], file.At(x, y)[1], file.At(x, y)[2]);
        average /= 4;
        for (const Quality quality : {Quality::High, Quality::Low}) {
            Graphics::settings->quality = quality;
            OpenYaml(fmt::format(R"(
- {{name: Eye, components: {{Camera: {{background: "#000000"}}}}}}
- {{name: Near, position: [0, 0, 5], scale: 20, components: {{MeshRenderer: {{mesh: quad, material: {{shading: Unlit, texture: {}, scale: 0, offset: [{}, {}]}}}}}}}}
)",
                                 map, (column + 1) / 2048.0, 1 - (row + 1) / 2048.0));
            Draw();
            EXPECT_EQ(Find<MeshRenderer>("Near").SharedMaterial()->main.texture->GetStorage().InBlocks(),
                      quality != Quality::Low);
            EXPECT_LT(Distance(Pixel(640, 360), average), quality == Quality::Low ? 6.f : 2.f)
                << column << ' ' << row << (quality == Quality::Low ? " at Low" : " at High");
            OpenYaml();
            Draw();
        }
    }
}

TEST_F(Render, AnOpaquePictureReadAtHalfItsSizeOrInStripsHasTheLevelsOfOneReadWhole) {
    // The land's map, which Low reads so, and small ones of odd sides.
    std::vector<std::string> files{Paths::Content("art/landscapes/Canyons/colour.png")};
    for (const auto& [width, height] : {std::pair(5, 3), std::pair(1, 4), std::pair(4, 1), std::pair(1, 1)}) {
        Bitmap noise{width, height};
        for (int pixel = 0; pixel < width * height; ++pixel)
            noise.rgba.insert(noise.rgba.end(), {std::uint8_t(pixel * 37 + 11), std::uint8_t(pixel * 91 + 5),
                                                 std::uint8_t(255 - pixel * 53), 255});
        files.push_back(Paths::InDataFolder(fmt::format("Noise{}x{}.png", width, height)));
        WritePng(files.back(), noise);
    }
    for (const std::string& file : files) {
        const Bitmap half = ReadPngHalved(file);
        const std::vector<Bitmap> levels = Levels(ReadPng(file), true);
        const Bitmap& next = levels.size() > 1 ? levels[1] : levels[0];
        EXPECT_EQ(std::tuple(half.width, half.height), std::tuple(next.width, next.height)) << file;
        EXPECT_TRUE(half.rgba == next.rgba) << file;
    }
    // Above Low the map is read in strips of rows, its largest level going into blocks strip by strip: the same bytes
    // in every level as from the whole picture.
    Graphics::settings->quality = Quality::High;
    OpenYaml();
    OffScreenWindow();
    const std::shared_ptr<Texture> map = Texture::Load("art/landscapes/Canyons/colour.png");
    ASSERT_TRUE(map->GetStorage().InBlocks());
    const std::vector<Bitmap> strips = map->GetStorage().TakeLevels();
    const std::vector<Bitmap> whole = Levels(ReadPng(files[0]), true, true);
    ASSERT_EQ(strips.size(), whole.size());
    for (size_t level = 0; level < whole.size(); ++level) EXPECT_TRUE(strips[level].rgba == whole[level].rgba) << level;
}

TEST_F(Render, AModelsTrianglesOnceDrawnAreReadFromItsFileAgainWhenWanted) {
    OpenYaml(R"(
- {name: Eye, components: {Camera: {background: "#000000"}}}
- {name: Rock, position: [0, 0, 20], scale: 4, components: {MeshRenderer: {mesh: "art/props/rock.glb"}}}
)");
    const std::shared_ptr<const Mesh> mesh = Find<MeshRenderer>().mesh;
    const std::vector<Vertex> vertices = mesh->Vertices();
    const std::vector<std::uint32_t> indices = mesh->Indices();
    Draw();
    EXPECT_NE(Pixel(640, 360), Vec3(0)) << "the rock is drawn";
    EXPECT_EQ(mesh->IndexCount(), indices.size());
    EXPECT_EQ(mesh->Indices(), indices);
    ASSERT_EQ(mesh->Vertices().size(), vertices.size());
    EXPECT_EQ(mesh->Vertices().back().position, vertices.back().position);
}

TEST_F(Render, LandAndLettersThatLeftTheProcessorOnceDrawnShowTheSameInANewWindow) {
    // The land's patches are made again from the heights, and the letters' pages keep one byte a pixel.
    OpenYaml(R"(
- {name: Eye, position: [0, 2500, -9000], rotation: [30, 0, 0], components: {Camera: {background: "#000000"}}}
- name: Land
  position: [-12000, -200, -12000]
  components:
    Terrain: {heights: art/landscapes/Canyons/height.png, size: [24000, 2000, 24000], material: {texture: art/landscapes/Canyons/colour.png}}
- {name: Sign, position: [-40, 2480, -8960], rotation: [30, 0, 0], components: {WorldText: {text: Runway 27, fontSize: 8}}}
)");
    Draw();
    const Bitmap first = frame;
    EXPECT_NE(Pixel(640, 200), Vec3(0)) << "the land is drawn";
    int white = 0;
    for (size_t pixel = 0; pixel < frame.rgba.size(); pixel += 4)
        white += frame.rgba[pixel] > 250 && frame.rgba[pixel + 2] > 250;
    EXPECT_GT(white, 100) << "and the letters";
    CloseWindow();
    Draw();
    EXPECT_EQ(frame.rgba, first.rgba);
}

TEST_F(Render, AShaderFirstNeededLongAfterTheOthersStillBuilds) {
    // By then the shader compiler has let its built-in functions go.
    OpenYaml(R"(
- {name: Eye, components: {Camera: {background: "#000000"}}}
- {name: Wall, position: [-5, -3, 5], scale: 6, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, color: "#ff0000"}}}}
- {name: Box, active: false, position: [2, 0, 8], components: {MeshRenderer: {mesh: cube, material: {shading: Matte, color: "#00ff00"}}}}
)");
    for (int frame = 0; frame < 100; ++frame) Draw();
    EXPECT_COLOR(Pixel(320, 200), 255, 0, 0);
    Named("Box").SetActive(true);
    Draw();
    EXPECT_GT(PixelAt({2, 0, 7.5f}).y, 40) << "the matte box is drawn";
}

TEST_F(Render, AScreenOfAnotherShapeIsFittedIntoTheWindow) {
    Window& window = OffScreenWindow();
    Screen::SetNextSize(360, 360);
    OpenYaml();
    const Sheet corner(0, nullptr, {}, Rect{0, 0, 90, 90});
    Draw();
    EXPECT_EQ(frame.width, 720);
    EXPECT_COLOR(Pixel(175, 175), 255, 255, 255);
    EXPECT_COLOR(Pixel(185, 175), 0, 0, 0);
    EXPECT_LT(Distance(window.ToScreen({280 + 180, 720 - 180}), Vec2(90)), 0.01f);
}

struct FogLifter : Component {
    void BeforeCameraDraws(Camera&) override { Environment::current->fog = false; }
};

TEST_F(Render, MaterialsAreSharedUntilOwnedAndFogIsSetPerCamera) {
    WriteContent("materials/Paint.yaml", "{shading: Unlit, color: '#ff0000'}");
    OpenYaml(R"(
- {name: Eye, components: {Camera: {}, Atmosphere: {fog: true, fogColor: "#ffffff", fogStart: 50, fogEnd: 90}}}
- {name: A, position: [-3, 0, 10], components: {MeshRenderer: {mesh: cube, material: materials/Paint.yaml}}}
- {name: B, position: [3, 0, 10], scale: [-1, 1, 1], components: {MeshRenderer: {mesh: quad, material: materials/Paint.yaml}}}
- {name: C, position: [0, 0, 100], scale: 9, components: {MeshRenderer: {mesh: cube, material: materials/Paint.yaml}}}
)");
    Find<MeshRenderer>("A").OwnMaterial().color = {0, 1, 0};
    Find<MeshRenderer>("B").SharedMaterial()->color = {0, 0, 1};
    Draw();
    EXPECT_COLOR(PixelAt({-3, 0, 10}), 0, 255, 0);
    EXPECT_COLOR(PixelAt({3, 0, 10}), 0, 0, 255);
    EXPECT_COLOR(PixelAt({0, 0, 100}), 255, 255, 255);
    Named("Eye").Add<FogLifter>();
    Draw();
    EXPECT_COLOR(PixelAt({0, 0, 100}), 0, 0, 255);
}

TEST_F(Render, TheLandscapeShowsLandSeaAndSkyWhereTheyAre) {
    Open("test/Scenery");
    Named("Jet").SetPosition({0, 900, -9500});
    Named("Jet").SetEuler({8, 0, 0});
    RunFrames();
    Draw();
    const Vec3 meadow(-250, 20, -6000), sea(2300, 0, -6500), sky(0, 1700, -6000);
    EXPECT_NEAR(Find<Terrain>().HeightAt(meadow), 20, 1);
    EXPECT_GT(PixelAt(meadow).y, PixelAt(meadow).z + 15);
    EXPECT_GT(PixelAt(sea).z, PixelAt(sea).x + 40);
    EXPECT_GT(PixelAt(sky).z, 200);

    const float green = PixelAt(meadow).y, blue = PixelAt(sea).z;
    Find<Terrain>().color = Find<Water>().color = {0.3f, 0.3f, 0.3f};
    Draw();
    EXPECT_LT(PixelAt(meadow).y, green - 30) << "a tint darkens the land";
    EXPECT_LT(PixelAt(sea).z, blue - 30) << "and the sea";

    OpenYaml();
    EXPECT_FALSE(Environment::current->fog);
}

TEST_F(Render, BehindAFarPlaneThatCutsTheFogShortTheSkyIsFog) {
    OpenYaml(R"(
- {name: Eye, components: {Camera: {farClip: 100}, Atmosphere: {fog: true, fogColor: "#ffffff", fogStart: 900, fogEnd: 30000}}}
- {name: Sky, scale: 20000, components: {Sky: {sunSize: 0}}}
)");
    Draw();
    // Thirty degrees up.
    const int x = frame.width / 2, y = frame.height - 2;
    EXPECT_COLOR(Pixel(x, y), 255, 255, 255);
    Find<Camera>().farClip = 150000;
    Draw();
    EXPECT_LT(Pixel(x, y).x, 150) << "a clear sky";
    Find<Camera>().farClip = 100;
    Draw();
    EXPECT_COLOR(Pixel(x, y), 255, 255, 255);
}

// The colour under a sky is not cleared, so whatever was drawn before would show through any gap in it.
TEST_F(Render, ASkyCoversEveryPixelWhereverTheCameraLooks) {
    OpenYaml(R"(
- {name: Eye, components: {Camera: {background: "#ff00ff"}}}
- {name: Sky, scale: 20000, components: {Sky: {sunSize: 0}}}
- {name: Wall, position: [0, 0, 20], scale: 100, components: {MeshRenderer: {mesh: quad, material: {shading: Unlit, color: "#ff0000"}}}}
)");
    Draw();
    EXPECT_COLOR(Pixel(frame.width / 2, frame.height / 2), 255, 0, 0);
    Named("Wall").SetActive(false);
    for (const Vec3& look : {Vec3(0, 0, 0), Vec3(-90, 0, 0), Vec3(90, 0, 0), Vec3(20, 135, 30)}) {
        Named("Eye").SetEuler(look);
        Draw();
        int left = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                left += Distance(Pixel(x, y), Vec3(255, 0, 255)) < 40 || Distance(Pixel(x, y), Vec3(255, 0, 0)) < 40;
        EXPECT_EQ(left, 0) << look.x << ' ' << look.y;
    }
}

TEST_F(Render, TheLandShowsNoCracksWherePatchesOfOtherLevelsMeet) {
    // Rough land seen at a slant, with nothing behind it, so that whatever a crack lets through is magenta: once within
    // the land, and once across its northern edge into its mirror image, whose patches are turned over.
    for (const auto& [eye, surround] :
         {std::pair("[0, 2500, -9000]", "false"), std::pair("[3000, 1800, 8500]", "true")}) {
        OpenYaml(fmt::format(R"(
- {{name: Eye, position: {}, rotation: [30, 0, 0], components: {{Camera: {{background: "#ff00ff"}}}}}}
- name: Land
  layer: Ground
  position: [-12000, -200, -12000]
  components:
    Terrain: {{heights: art/landscapes/Canyons/height.png, size: [24000, 2000, 24000], surround: {}, material: {{texture: art/landscapes/Canyons/colour.png}}}}
)",
                             eye, surround));
        Draw();
        int cracks = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1280; ++x) cracks += Distance(Pixel(x, y), Vec3(255, 0, 255)) < 40;
        EXPECT_EQ(cracks, 0) << "seen from " << eye;
    }
}

TEST_F(Play, BadModelsAndMaterialsAreReported) {
    WriteContent("art/Broken.glb", "glTF and then nothing of use");
    for (const char* text : {"cannot read the model", "no such part", "no field \"colour\""}) ExpectError(text);
    OpenYaml(R"(
- {name: A, components: {MeshRenderer: {mesh: art/Broken.glb}}}
- {name: B, components: {MeshRenderer: {mesh: "art/aircraft/Kestrel.glb#Propeller"}}}
- {name: C, components: {MeshRenderer: {mesh: cube, material: {colour: "#ffffff"}}}}
)");
}

}  // namespace
}  // namespace talvoran
