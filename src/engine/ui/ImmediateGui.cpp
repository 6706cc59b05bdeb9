/*
 * Collects what Gui hooks draw as a list of strokes and paints it as one overlay. RunPasses runs
 * the hooks twice a frame: in the first pass buttons take presses and answer releases while
 * strokes are dropped, and in the second the strokes are kept, then sorted by depth for Paint.
 * GuiPen's methods reach all this through the shared sheet. Rectangles stay in pixels from the top
 * left until Paint and ImmediateGuiTexts flip them.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/Brush.h"
#include "engine/ui/ShownText.h"

namespace talvoran {
namespace {

constexpr Color PressedTint{0.7f, 0.7f, 0.7f, 1};

Vec2 FlipY(Vec2 point) { return {point.x, float(Screen::Height()) - point.y}; }

/// A picture, a plain rectangle or, with `text`, a label.
struct Stroke {
    int depth;
    Rect rect;
    Color color;
    Asset<Texture> picture;
    Insets border;
    std::string text;
    GuiStyle style;
};

class Sheet : public Overlay {
public:
    struct Press {
        int depth;
        Rect rect;
    };

    std::vector<Stroke> strokes;
    // The button that took the press, known only by its depth and rectangle: one that moves
    // meanwhile no longer matches.
    std::optional<Press> press;
    bool repaint = false;

    Sheet() { ShowOverlay(true); }

    void RunPasses() {
        strokes.clear();
        if (Input::PointerPressed()) press.reset();
        repaint = false;
        Engine::RunGuiPass();
        // This waits until after the first pass, since on the frame of release Button still needs
        // the press to answer. Clearing it here leaves the second pass without a held button, so a
        // click is not reported twice.
        if (!Input::PointerHeld()) press.reset();
        repaint = true;
        Engine::RunGuiPass();
        repaint = false;
        // The greatest depth is painted first, and so lies behind; the stable sort keeps later
        // strokes on top within a depth. Depths 0, -100, 0 become 0, 0, -100.
        std::ranges::stable_sort(strokes, std::greater(), &Stroke::depth);
    }

    void Add(Stroke stroke) {
        if (repaint && stroke.color.a > 0) strokes.push_back(std::move(stroke));
    }

private:
    float OverlayDepth() const override { return ImmediateGuiDepth; }

    void Paint(Painter& painter) override {
        layouts.resize(strokes.size());
        for (size_t i = 0; i < strokes.size(); ++i) {
            const Stroke& stroke = strokes[i];
            // On a screen 720 high, a stroke at y = 100 from the top starts at 620 from the
            // bottom, and y runs down from there.
            const Brush brush{painter, Transform2D::DownFrom(FlipY(stroke.rect.Min())), stroke.color};
            if (stroke.text.empty())
                brush.Picture(stroke.rect.Size(), stroke.picture.get(), stroke.border);
            else
                brush.Letters(layouts[i].Get(stroke.text, stroke.style, stroke.rect.Size()),
                              {stroke.style.outlineColor, stroke.style.fontSize * OutlineShare});
        }
    }

    std::vector<CachedTextLayout> layouts;  ///< by stroke, as most frames draw what the last one did
};

PerRun<Sheet> sheet;
const PhaseHook passes(Phase::Gui, [] { sheet->RunPasses(); });

}  // namespace

void GuiPen::Picture(const Rect& rect, const Asset<Texture>& picture, const Insets& border) const {
    // A stroke with neither picture nor text paints as a plain rectangle, so an absent picture
    // must stop here.
    if (picture) sheet->Add({depth, rect, color, picture, border});
}

void GuiPen::FittedPicture(const Rect& rect, const Asset<Texture>& picture) const {
    if (picture) Picture(FitInside(rect, Vec2(picture->Width(), picture->Height())), picture);
}

void GuiPen::Fill(const Rect& rect) const { sheet->Add({depth, rect, color}); }

void GuiPen::Box(const Rect& rect, std::string_view caption) const {
    GuiPen{depth, color * Color{0, 0, 0, 0.4f}}.Fill(rect);
    Label(rect, caption, {{.fontSize = 14, .alignment = Anchor::Top}});
}

void GuiPen::Label(const Rect& rect, std::string_view text, const GuiStyle& style) const {
    Picture(rect, style.background, style.border);
    if (!text.empty()) sheet->Add({depth, rect, color * style.color, nullptr, {}, std::string(text), style});
}

bool GuiPen::Button(const Rect& rect, std::string_view text, const GuiStyle& style) const {
    auto& press = sheet->press;
    const bool under = rect.Contains(FlipY(Input::PointerPosition()));
    // Where buttons overlap, the press goes to the lowest depth, and at one depth to the last to
    // ask, which is the one drawn on top. A press taken at depth 0 passes to a later button at
    // -100, but not the other way round.
    if (under && !IsRepaint() && Input::PointerPressed() && (!press || depth <= press->depth)) press = {depth, rect};
    const bool held = under && press && press->depth == depth && press->rect == rect;
    GuiPen{depth, held ? color * PressedTint : color}.Label(rect, text, style);
    if (!held || !Input::PointerReleased()) return false;
    press.reset();
    return true;
}

bool GuiPen::IsRepaint() { return sheet->repaint; }

std::vector<ShownText> ImmediateGuiTexts() {
    const auto flipped = [](const Rect& rect) {
        return Rect{rect.x, float(Screen::Height()) - rect.y - rect.height, rect.width, rect.height};
    };
    std::vector<ShownText> texts;
    for (const Stroke& stroke : sheet->strokes) {
        if (stroke.text.empty() || stroke.color.a < ReadableAlpha) continue;
        const TextLayout layout = LayOutText(stroke.text, stroke.style, stroke.rect.Size());
        // The anchor's fractions share out the spare room: text of 60 x 20 centred in a box of 100
        // x 40 starts (20, 10) into it.
        const Vec2 min = stroke.rect.Min() + (stroke.rect.Size() - layout.size) * AnchorPoint(stroke.style.alignment);
        texts.push_back({PlainText(stroke.text),
                         FlipY(stroke.rect.Center()),
                         {},
                         flipped(RectBetween(min, min + layout.size)),
                         flipped(stroke.rect),
                         layout.splitsWord,
                         layout.missing});
    }
    return texts;
}

void GuiStyle::Describe(Type<GuiStyle>& type) {
    DescribeStyle(type);
    type.Field<&GuiStyle::color>()
        .Field<&GuiStyle::outlineColor>()
        .Field<&GuiStyle::background>()
        .Field<&GuiStyle::border>();
}

}  // namespace talvoran
