/*
 * Turns UI elements and world points into screen pixel rectangles. Place walks from an element up
 * to its root rectangle and gathers one offset and one scale, from which ScreenRect works. The
 * path then splits: a world-space canvas goes through WorldToScreen and the view stored by
 * SetCamera, while other roots use the window scale fixed in the constructor. SetCamera therefore
 * has to run before world-space elements are asked about, and FitRootCanvas before screen
 * rectangles are read, or they are measured against the old canvas size.
 */
#include "engine/frontend/UiGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The root RectTransform above (or on) the element, with the element's pivot in its local space.
struct Placement {
    const RectTransform* root = nullptr;
    Vector2 pivot;
    Vector2 scale{1.0f, 1.0f};
};

// Composes from the element upward: an ancestor below the root scales the offset gathered so far,
// then adds its own position. An element at (10, 0) in a panel at (100, 0) with scale 2 gets pivot
// 100 + 2 * 10 = 120. For a root itself the loop does not run, which leaves pivot (0, 0) and scale
// (1, 1).
Placement Place(const RectTransform& element) {
    Placement placement;
    // The root's own scale is the canvas's (a world-space canvas's units to metres), applied once
    // where the canvas is placed; only the elements below it scale their rectangles by their own.
    if (element.parentRect() != nullptr) {
        const Vector3 ownScale = element.transform()->localScale();
        placement.scale = {ownScale.x, ownScale.y};
    }
    const RectTransform* at = &element;
    bool first = true;
    while (const RectTransform* parent = at->parentRect()) {
        const Vector3 local = at->transform()->localPosition();
        if (first) {
            placement.pivot = {local.x, local.y};
            first = false;
        } else {
            const Vector3 scale = at->transform()->localScale();
            placement.pivot =
                Vector2{local.x + scale.x * placement.pivot.x, local.y + scale.y * placement.pivot.y};
            placement.scale = {placement.scale.x * scale.x, placement.scale.y * scale.y};
        }
        at = parent;
    }
    placement.root = at;
    return placement;
}

// Lists parents before their children, and descends through objects without a RectTransform so
// that rectangles below them are noted too.
void CollectAnchoredPositions(const Transform& parent,
                              std::vector<std::pair<RectTransform*, Vector2>>& placed) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const Transform* child = parent.GetChild(i);
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) {
            placed.emplace_back(rect, rect->anchoredPosition());
        }
        CollectAnchoredPositions(*child, placed);
    }
}

} // namespace

// With the reference 1920 x 1080 and match 0.5, a 1920 x 2160 window gives 0 by width and 1 by
// height, so exp2(0.5), about 1.41. Empty sizes return 1, which keeps the logarithms defined and
// CanvasSize from dividing by zero.
float CanvasScaling::ScaleFor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // Blended in log space, so a window twice as wide and half as tall keeps the reference scale.
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiGeometry::UiGeometry(Vector2 screenSize, CanvasScaling scaling)
    : screen(screenSize), scaleFactor(scaling.ScaleFor(screenSize)) {}

Vector2 UiGeometry::CanvasSize() const {
    return {screen.x / scaleFactor, screen.y / scaleFactor};
}

void UiGeometry::FitRootCanvas(RectTransform& canvas) const {
    if (canvas.parentRect() != nullptr) {
        return;
    }
    if (const Canvas* own = canvas.gameObject()->GetComponent<Canvas>();
        own != nullptr && own->renderMode == Canvas::RenderMode::WorldSpace) {
        return;
    }
    const Vector2 size = CanvasSize();
    // An unchanged size ends here, so repeated calls for the same window do not rebuild the
    // layout.
    if (canvas.sizeDelta == size) {
        return;
    }
    // The elements keep their places relative to their anchors: noted before the canvas changes
    // size, put back after, and the layout groups arrange their children again.
    std::vector<std::pair<RectTransform*, Vector2>> placed;
    CollectAnchoredPositions(*canvas.transform(), placed);
    canvas.sizeDelta = size;
    for (const auto& [element, anchored] : placed) {
        element->SetAnchoredPosition(anchored);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas);
}

std::optional<Rect> UiGeometry::ScreenRect(const Component& element) const {
    const RectTransform* rect = element.gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const Placement placement = Place(*rect);
    const Rect local = rect->rect();
    const Canvas* rootCanvas = placement.root->gameObject()->GetComponent<Canvas>();
    // A root without a Canvas component takes the screen path further down.
    if (rootCanvas != nullptr && rootCanvas->renderMode == Canvas::RenderMode::WorldSpace) {
        const std::optional<ScreenPoint> anchor = WorldToScreen(placement.root->transform()->position());
        if (!anchor) {
            return std::nullopt;
        }
        // Canvas units from the root's pivot, to metres by the root's scale, to pixels by distance.
        const float pixels = anchor->pixelsPerMetre * placement.root->transform()->lossyScale().x;
        // With 200 pixels per metre and a root scale of 0.01, pixels is 2: a rectangle from x =
        // -50 with width 100 starts 100 pixels left of the anchor and is 200 wide.
        const float left = placement.pivot.x + local.x * placement.scale.x;
        const float top = placement.pivot.y + (local.y + local.height) * placement.scale.y;
        return Rect(anchor->position.x + left * pixels, anchor->position.y - top * pixels,
                    local.width * placement.scale.x * pixels, local.height * placement.scale.y * pixels);
    }
    const Rect root = placement.root->rect();
    // Canvas units from the root's bottom-left corner, then screen pixels from the top-left.
    const float left = placement.pivot.x + local.x * placement.scale.x - root.x;
    // For a 1920 x 1080 root with a central pivot, root starts at (-960, -540). An element pivot
    // of (100, 50) and a local rectangle (-50, -20, 100, 40) give left 1010, bottom 570 and top
    // 1080 - 610 = 470, before the window scale.
    const float bottom = placement.pivot.y + local.y * placement.scale.y - root.y;
    const float width = local.width * placement.scale.x;
    const float height = local.height * placement.scale.y;
    const float top = root.height - (bottom + height);
    return Rect(left * scaleFactor, top * scaleFactor, width * scaleFactor, height * scaleFactor);
}

float UiGeometry::DrawScale(const Component& element) const {
    const RectTransform* rect = element.gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return scaleFactor;
    }
    const RectTransform* root = Place(*rect).root;
    const Canvas* rootCanvas = root->gameObject()->GetComponent<Canvas>();
    if (rootCanvas == nullptr || rootCanvas->renderMode != Canvas::RenderMode::WorldSpace) {
        return scaleFactor;
    }
    const std::optional<ScreenPoint> anchor = WorldToScreen(root->transform()->position());
    return anchor ? anchor->pixelsPerMetre * root->transform()->lossyScale().x : scaleFactor;
}

void UiGeometry::SetCamera(const Camera* camera) {
    if (camera == nullptr) {
        world.reset();
        return;
    }
    // Copies what the projection needs and keeps no pointer to the camera, so later camera
    // movement shows up only after another SetCamera call.
    WorldView view;
    view.worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    view.orthographic = camera->orthographic;
    view.tanHalfFieldOfView = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    view.orthographicSize = camera->orthographicSize;
    world = view;
}

const Camera* UiGeometry::ScreenCamera() {
    const Camera* shown = nullptr;
    for (const Camera* camera : Camera::allCameras()) {
        // Greater-or-equal lets the later camera in the list win a tie in depth.
        if (camera->targetTexture() == nullptr && (shown == nullptr || camera->depth >= shown->depth)) {
            shown = camera;
        }
    }
    return shown;
}

std::optional<UiGeometry::ScreenPoint> UiGeometry::WorldToScreen(Vector3 point) const {
    if (!world) {
        return std::nullopt;
    }
    const Vector4 clip = world->worldToClip * Vector4(point.x, point.y, point.z, 1.0f);
    // In a perspective view w is the distance along the view direction, so zero or less is at or
    // behind the camera; the small margin also keeps the divisions below away from zero. An
    // orthographic w is 1 and passes.
    if (clip.w <= 1e-4f) {
        return std::nullopt;
    }
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    ScreenPoint at;
    at.position = {(ndcX + 1.0f) * 0.5f * screen.x, (1.0f - ndcY) * 0.5f * screen.y};
    // Half the visible height in metres at the point's distance. At 60 degrees, 10 metres away and
    // 720 pixels high, that is 10 * 0.577 = 5.77 metres, and 360 / 5.77 gives about 62 pixels per
    // metre.
    const float halfHeightMetres =
        world->orthographic ? world->orthographicSize : clip.w * world->tanHalfFieldOfView;
    at.pixelsPerMetre = halfHeightMetres > 0.0f ? screen.y * 0.5f / halfHeightMetres : 0.0f;
    return at;
}

Rect UiGeometry::ClipRect(const Component& element) const {
    Rect clip(0.0f, 0.0f, screen.x, screen.y);
    // Starts at the element itself, so a scroll view's own graphic is cut as well, and nested
    // scroll views narrow the area in turn. A viewport without a screen rectangle leaves the area
    // as it is.
    for (const Transform* at = element.transform(); at != nullptr; at = at->parent()) {
        const ScrollRect* scroll = at->gameObject()->GetComponent<ScrollRect>();
        if (scroll == nullptr || !scroll->isActiveAndEnabled()) {
            continue;
        }
        const RectTransform* viewport = scroll->viewport.get();
        const Component& window = viewport != nullptr ? static_cast<const Component&>(*viewport)
                                                      : static_cast<const Component&>(*scroll);
        if (const std::optional<Rect> area = ScreenRect(window)) {
            clip = Intersect(clip, *area);
        }
    }
    return clip;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = Mathf::Max(a.xMin(), b.xMin());
    const float top = Mathf::Max(a.yMin(), b.yMin());
    const float right = Mathf::Min(a.xMax(), b.xMax());
    const float bottom = Mathf::Min(a.yMax(), b.yMax());
    // Raising right and bottom to at least left and top avoids negative sizes: spans 0 to 10 and
    // 20 to 30 give left 20, right 20 and width 0.
    return Rect::MinMaxRect(left, top, Mathf::Max(left, right), Mathf::Max(top, bottom));
}

} // namespace engine
