/*
 * Turns two corner objects in the world into a rectangle on the screen and tests touches against
 * it. The rectangle is refreshed each frame, and touches handed in by the owner are judged by its
 * latest value. A press belongs to one finger until that finger lifts or leaves the area. Two
 * small components beside it report a renderer going out of view and turn an object toward a
 * target.
 */
#include "game/menus/globe/Button3D.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"

namespace talvoran {

void Button3D::Describe(Type<Button3D>& type) {
    type.Field<&Button3D::c00>()
        .Field<&Button3D::c11>()
        .Field<&Button3D::model>()
        .Field<&Button3D::hideOnOut>()
        .Field<&Button3D::selectedSptRend>()
        .Field<&Button3D::cornersDeadAreaPercentage>();
}
TALVORAN_COMPONENT(Button3D);

void Button3D::Frame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 a = camera->WorldToScreen(c00->Position()), b = camera->WorldToScreen(c11->Position());
    // Screen y grows upward, so the lower corner gives the origin. Corners at (100, 300) and (180,
    // 240) make x 100, y 240, width 80 and height 60.
    rect = {a.x, b.y, b.x - a.x, a.y - b.y};
    if (hideOnOut) model->SetActive(rect.x >= -rect.width && rect.y <= Screen::Size().y);
}

void Button3D::CheckTouch(const Touch& touch) {
    if (!IsRunning()) return;
    if (pressed) {
        // While pressed, other fingers are ignored, and the holding finger changes nothing as long
        // as it stays down and inside.
        if (touch.fingerId != fingerId || (!touch.IsOver() && rect.Contains(touch.position))) return;
        SetPressed(false);
        if (onExit) onExit();
        return;
    }
    // The width turns negative when the corners swap sides on the screen, as they do when the area
    // is seen from behind.
    const bool farSide = Owner().Position().z > 0 || rect.width < 0;
    const float across = touch.position.x / Screen::Size().x;
    const bool atEdge = across < cornersDeadAreaPercentage || across > 1 - cornersDeadAreaPercentage;
    if (farSide || atEdge || touch.phase != TouchPhase::Began || !rect.Contains(touch.position)) return;
    fingerId = touch.fingerId;
    SetPressed(true);
    if (onEnter) onEnter();
}

// Also runs when the component is disabled, which ends a press without calling onExit.
void Button3D::SetPressed(bool down) {
    pressed = down;
    if (selectedSptRend) selectedSptRend->SetEnabled(down);
}

void Button3D::BecameVisible() {
    isVisible = true;
    if (onBecameVisible) onBecameVisible();
}

void Button3D::BecameInvisible() {
    isVisible = false;
    if (onBecameInvisible) onBecameInvisible();
}

TALVORAN_COMPONENT(HideWhenInvisible);

void HideWhenInvisible::BecameInvisible() {
    if (onHide) onHide();
}

void LookAtTarget::Describe(Type<LookAtTarget>& type) {
    type.Field<&LookAtTarget::target>()
        .Field<&LookAtTarget::lookToMainCamera>()
        .Field<&LookAtTarget::lookAtTag>()
        .Field<&LookAtTarget::lookTag>();
}
TALVORAN_COMPONENT(LookAtTarget);

void LookAtTarget::Started() {
    // The main camera takes precedence over the tag. If no object bears the tag, the target set
    // beforehand stays.
    if (lookToMainCamera)
        target = Camera::Main()->Owner();
    else if (const Ref<Object> tagged = lookAtTag ? Object::FindWithTag(lookTag) : nullptr)
        target = tagged;
}

void LookAtTarget::Frame() {
    if (target) Owner().LookAt(target->Position());
}

}  // namespace talvoran
