/*
 * Rolls the cloud field afresh for each view instead of storing it. Draw visits the grid cells
 * round the eye, and dice seeded by the cell and the field's seed give the same cloud on every
 * visit. What passes the distance, frustum and terrain tests becomes one quad facing the eye. The
 * order of the rolls is part of the look, so adding or moving one changes the clouds.
 */
#include "engine/render/landscape/Clouds.h"

#include "engine/render/DrawList.h"
#include "engine/render/landscape/Cells.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"

namespace talvoran {

void Clouds::Draw(DrawList& list) {
    const View& view = list.view;
    const Material& look = *SharedMaterial();
    const Texture* picture = look.main.texture.get();
    if (!picture || view.orthographic) return;
    const Ref<Terrain> terrain = Terrain::Active();
    const float limit = std::min(reach, view.Reach()), share = cover * drawn;

    VisitCells(view.eye, limit, spacing, [&](Cell cell) {
        RandomStream dice = cell.Dice(seed);
        // The first roll decides, so lowering drawn takes clouds away and leaves the others as
        // they were: cover 0.5 and drawn 0.6 keep the rolls below 0.3.
        if (dice.Value() >= share) return;
        const float across = dice.Value(), along = dice.Value();
        const Vec3 center = cell.At(spacing, across, along) + Axis::Up * altitude.Pick(dice);
        const float halfWidth = width.Pick(dice) / 2,
                    halfHeight = halfWidth * picture->Height() / picture->Width() * dice.Range(0.7f, 1.1f);
        const float distance = Distance(center, view.eye);
        // A cloud 2000 metres wide is gone at 1100 metres and full at 2200. The test below thus
        // also keeps out a distance of 0, by which the direction is divided.
        const float alpha =
            InverseLerp(halfWidth * 1.1f, halfWidth * 2.2f, distance) * InverseLerp(limit, limit * 0.7f, distance);
        if (alpha <= 0 || !view.frustum.Touches(center, halfWidth)) return;
        if (terrain && terrain->HeightAt(center) > center.y - halfHeight) return;

        // It stays upright when the camera rolls, and fades where it would swivel overhead.
        const Vec3 away = (center - view.eye) / distance, side = Cross(Axis::Up, away), right = Normalized(side);
        const Color tint = color * look.color;
        // The length of side is the sine of the angle from the vertical: full at 30 degrees, gone
        // at about 9.
        const Color seen = tint.WithAlpha(tint.a * alpha * InverseLerp(0.15f, 0.5f, Length(side)));
        list.BeginQuads(picture, center, order);
        list.AddQuad(center, right * (dice.Value() < 0.5f ? halfWidth : -halfWidth), Cross(away, right) * halfHeight,
                     list.Shade(seen, 0, Lerp(view.eye, center, 0.5f)));
    });
}

void Clouds::Describe(Type<Clouds>& type) {
    type.Base<Renderer>()
        .Field<&Clouds::spacing>()
        .Field<&Clouds::cover>()
        .Field<&Clouds::drawn>()
        .Field<&Clouds::altitude>();
    type.Field<&Clouds::width>().Field<&Clouds::reach>().Field<&Clouds::seed>();
}
TALVORAN_COMPONENT(Clouds);

}  // namespace talvoran
