#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// The fade over the whole screen. It draws, and moves, only while it is enabled.
class FadeInOut : public Component, public SceneSingle<FadeInOut> {
public:
    Asset<Texture> fadeOutTexture;
    float fadeSpeed = 0.3f;  ///< opacity per second of game time, in each of a frame's two GUI passes
    int drawDepth = -1000;
    bool fadeOnStart = true;

    /// From opaque to clear. A fade without a callback keeps an earlier one that has not run yet.
    void fadeIn(Callback call = {}) { Begin(-1, std::move(call)); }
    void fadeOut(Callback call = {}) { Begin(1, std::move(call)); }
    /// Black until the next fade.
    void Lockblack() { lockBlack = covers = true; }
    void Clear();

    static void Describe(Type<FadeInOut>& type);

private:
    void Created() override { RegisterIfFirst(); }
    void Started() override;
    void Gui() override;
    void Begin(float direction, Callback call);

    float alpha = 1;
    float fadeDir = -1;
    bool lockBlack = false;
    bool covers = false;  ///< nothing is drawn before the first fade or lock
    Callback callback;
};

}  // namespace talvoran
