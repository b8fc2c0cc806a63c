/*
 * Gives the game's objects something to see, by hanging simple shapes, ribbons and lines on the
 * tracks, cars, skid marks, exhausts, tyre effects and road guides it finds in the scene.
 * DressNewObjects may be called again and again: tracks and cars are dressed once and remembered,
 * while the other effects are compared with the game's state on each call and changed when they
 * differ. The memory is a set of function-static lists of weak references, so it does not keep
 * destroyed objects alive, and Reset empties those lists. Built without ZENTAVO_HAVE_FRONTEND,
 * both methods do nothing.
 */
#include "app/SceneDresser.h"

#ifdef ZENTAVO_HAVE_FRONTEND

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/TestTrackSceneLoader.h"
#include "game/race/track/DrawRoadPath.h"
#include "game/race/track/RaceTrackDescription.h"
#include "game/vehicle/effects/ExhaustParticleSystem.h"
#include "game/vehicle/effects/KARVO_ExhaustNitro.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_SkidmarksManager.h"
#include "game/vehicle/testground/TestRaceDriver.h"
#include "game/vehicle/testground/TestTrack.h"
#include "game/vehicle/components/CarParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Loaders, drivers, road paths and cars share this one list. A reference that yields null stands
// for an object that has since been destroyed.
std::vector<engine::WeakRef<engine::Object>>& Dressed() {
    static std::vector<engine::WeakRef<engine::Object>> dressed;
    return dressed;
}

// A test that also records: the first call for an owner returns false and adds it, so the caller
// must dress it right then. Put any other condition before this call, or an owner that is not
// ready is marked and then passed over for good. References to destroyed objects are dropped
// first, which keeps the list from growing from scene to scene.
bool AlreadyDressed(engine::Object& owner) {
    auto& dressed = Dressed();
    std::erase_if(dressed,
                  [](const engine::WeakRef<engine::Object>& entry) { return entry.get() == nullptr; });
    for (const auto& entry : dressed) {
        if (entry.get() == &owner) {
            return true;
        }
    }
    dressed.emplace_back(&owner);
    return false;
}

// Registers the name only when the lookup fails, so repeated calls share one shader.
std::shared_ptr<engine::Shader> ShaderNamed(const char* name) {
    if (std::shared_ptr<engine::Shader> known = engine::Shader::Find(name)) {
        return known;
    }
    return engine::Shader::Register(name);
}

// Makes a new material on each call. Pieces that should share one must be handed the same pointer,
// as the posts and the banner of a gate are.
std::shared_ptr<engine::Material> Paint(Color color, bool lit = true,
                                        std::shared_ptr<engine::Texture> texture = nullptr) {
    auto material = std::make_shared<engine::Material>(ShaderNamed(lit ? "Standard" : "Unlit/Texture"));
    material->SetMainColor(color);
    if (texture) {
        material->SetMainTexture(std::move(texture));
    }
    return material;
}

// Car materials are named after the part they paint (Body, Windows, Rims, Calipers, Tyre), so
// whatever picks a car's materials by name finds them.
std::shared_ptr<engine::Material> Named(std::shared_ptr<engine::Material> material, const char* name) {
    // Renames the given material itself and hands the same pointer back, so pass a freshly made
    // one rather than one that other pieces use.
    material->name = name;
    return material;
}

// The measurements go into the renderer's size and not into the transform's scale, so children
// hung on a piece are not stretched. The position is local to the parent.
GameObject* Piece(const std::string& name, engine::Transform* parent, engine::PrimitiveShape shape,
                  Vector3 size, Vector3 localPosition, std::shared_ptr<engine::Material> material) {
    GameObject* piece = GameObject::Create(name, parent);
    // The piece joins its parent's layer, so it is treated like the object it dresses. Without a
    // parent it keeps the layer it was created with.
    if (parent != nullptr) {
        piece->layer = parent->gameObject()->layer;
    }
    piece->transform()->SetLocalPosition(localPosition);
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->SetSharedMaterial(std::move(material));
    return piece;
}

// Black and white squares, cells pixels each, for the start and finish.
std::shared_ptr<engine::Texture2D> Chequer() {
    // Built on the first call and then shared by the gates; Reset does not drop it.
    static std::shared_ptr<engine::Texture2D> texture;
    if (!texture) {
        constexpr int Cell = 8;
        // 128 by 16 pixels, which makes two rows of sixteen squares.
        texture =
            engine::Texture2D::Create(Cell * 16, Cell * 2, engine::TextureFormat::RGBA32, false, "Chequer");
        for (int y = 0; y < texture->height(); ++y) {
            for (int x = 0; x < texture->width(); ++x) {
                // Whole cells are counted by integer division, and an even sum is white. Pixel (8,
                // 0) gives 1 + 0 and is black; pixel (8, 8) gives 1 + 1 and is white.
                const bool white = ((x / Cell) + (y / Cell)) % 2 == 0;
                texture->SetPixel(
                    x, y, white ? Color(0.95f, 0.95f, 0.95f, 1.0f) : Color(0.05f, 0.05f, 0.05f, 1.0f));
            }
        }
        texture->Apply(false);
    }
    return texture;
}

// A round blob, dark in the middle and fading to nothing at the rim.
std::shared_ptr<engine::Texture2D> SoftBlob() {
    static std::shared_ptr<engine::Texture2D> texture;
    if (!texture) {
        constexpr int Size = 64;
        texture = engine::Texture2D::Create(Size, Size, engine::TextureFormat::RGBA32, false, "Shadow Blob");
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Maps pixel centres to the range -1 to 1. The added half keeps the blob
                // symmetrical: x = 0 gives about -0.984 and x = 63 gives about 0.984.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // Full alpha up to a distance of 0.45, then a smooth fall to zero at 1. At 0.725 t
                // is 0.5 and alpha is 1 - 0.25 * 2 = 0.5. The corners lie beyond 1 and are clamped
                // to fully clear.
                const float t = engine::Mathf::Clamp01((distance - 0.45f) / 0.55f);
                const float alpha = 1.0f - t * t * (3.0f - 2.0f * t);
                texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
            }
        }
        texture->Apply(false);
    }
    return texture;
}

// Lays one strip along the whole centreline. The offset moves it sideways from the middle, and the
// lift sets it above the strips beneath it so that they do not fight for the same depth. Both
// colours start out equal, so no stripes show unless the caller sets another stripe colour.
engine::RibbonRenderer* Ribbon(GameObject& owner, const Zentavo::Vehicle::TestTrack& track, float width,
                               float offset, float lift, Color color) {
    GameObject* holder = GameObject::Create("Ribbon", owner.transform());
    auto* ribbon = holder->AddComponent<engine::RibbonRenderer>();
    ribbon->points = track.centreline;
    ribbon->closed = track.roadClosed;
    ribbon->width = width;
    ribbon->offset = offset;
    ribbon->lift = lift;
    ribbon->color = color;
    ribbon->stripeColor = color;
    ribbon->MarkChanged();
    return ribbon;
}

// Builds the gate in its own local space and lets the holder carry the pose, so posts, banner and
// line turn with the yaw together.
void Gate(engine::Transform& parent, const Zentavo::Vehicle::TrackPose& pose, float roadWidth,
          const char* name) {
    GameObject* gate = GameObject::Create(name, &parent);
    gate->transform()->SetPositionAndRotation(pose.position, engine::Quaternion::Euler(0.0f, pose.yaw, 0.0f));
    // Posts stand one unit outside the road's edges. For a road 10 wide, half is 6 and the banner
    // is 12.5 wide, which just reaches the outer faces of the two 0.5 wide posts.
    const float half = roadWidth * 0.5f + 1.0f;
    const auto post = Paint(Color(0.85f, 0.85f, 0.88f, 1.0f));
    Piece("Post L", gate->transform(), engine::PrimitiveShape::Cube, {0.5f, 6.0f, 0.5f}, {-half, 3.0f, 0.0f},
          post);
    Piece("Post R", gate->transform(), engine::PrimitiveShape::Cube, {0.5f, 6.0f, 0.5f}, {half, 3.0f, 0.0f},
          post);
    const auto chequer = Paint(Color::white(), false, Chequer());
    Piece("Banner", gate->transform(), engine::PrimitiveShape::Cube, {half * 2.0f + 0.5f, 1.2f, 0.2f},
          {0.0f, 6.0f, 0.0f}, chequer);
    // At 0.06 the line lies above the highest ribbon, the kerbs at 0.05, when the pose is on the
    // road's surface.
    Piece("Line", gate->transform(), engine::PrimitiveShape::Plane, {roadWidth, 1.0f, 1.6f},
          {0.0f, 0.06f, 0.0f}, chequer);
}

// Each part is drawn only if the description has data for it: the grass is laid in any case, while
// road, screens and gates depend on the centreline, the width and the checkpoints.
void DressTrack(GameObject& owner, const Zentavo::Vehicle::TestTrack& track) {
    const engine::FrontEndLook& look = engine::FrontEndLook::Current();
    GameObject* dressing = GameObject::Create("Track Dressing", owner.transform());
    // The track's points are world coordinates, while the pieces take local positions. Putting the
    // holder at the world origin without rotation makes the two agree wherever the owner stands.
    dressing->transform()->SetPosition(Vector3::zero());
    dressing->transform()->SetRotation(engine::Quaternion::identity());
    // The slab's position is its centre, so half its height is added: a centre at -0.5 with a
    // height of 1 puts the grass at 0.
    const float groundTop = track.groundCenter.y + track.groundSize.y * 0.5f;
    Piece("Grass", dressing->transform(), engine::PrimitiveShape::Plane,
          {track.groundSize.x, 1.0f, track.groundSize.z},
          {track.groundCenter.x, groundTop, track.groundCenter.z}, Paint(look.grass));
    if (track.centreline.size() >= 2 && track.roadWidth > 0.0f) {
        const float half = track.roadWidth * 0.5f;
        Ribbon(*dressing, track, track.roadWidth, 0.0f, 0.02f, look.asphalt);
        // The edge lines run 0.4 inside the asphalt. A road 10 wide has a half of 5, so they lie
        // at -4.6 and 4.6.
        Ribbon(*dressing, track, 0.25f, -(half - 0.4f), 0.04f, look.roadLine);
        Ribbon(*dressing, track, 0.25f, half - 0.4f, 0.04f, look.roadLine);
        for (const float side : {-1.0f, 1.0f}) {
            // A kerb is 1 wide and centred 0.5 beyond the road's edge, so its inner side meets the
            // asphalt without covering it.
            engine::RibbonRenderer* kerb =
                Ribbon(*dressing, track, 1.0f, side * (half + 0.5f), 0.05f, look.kerbRed);
            kerb->stripeColor = look.kerbWhite;
            kerb->stripeLength = 2.0f;
            kerb->minTurnDegrees = 1.5f;
            // Ribbon has already marked its own settings as changed; the stripe and turn settings
            // came after that and need marking again.
            kerb->MarkChanged();
        }
    }
    // One material serves all the screens, so a change to it would show on each of them.
    const auto faint = Paint(look.checkpoint, false);
    // Starts at 1 because the first checkpoint gets the start gate below instead of a screen.
    for (std::size_t i = 1; i < track.checkpoints.size(); ++i) {
        const Zentavo::Vehicle::TrackPose& pose = track.checkpoints[i];
        // The size is never narrower than 4, even for a track with no road width. The piece is
        // made at zero and then placed by its world pose, raised by half its height of 3 so that
        // it stands on the checkpoint.
        GameObject* screen =
            Piece("Checkpoint Screen", dressing->transform(), engine::PrimitiveShape::Quad,
                  {engine::Mathf::Max(track.roadWidth, 4.0f), 3.0f, 1.0f}, Vector3::zero(), faint);
        screen->transform()->SetPositionAndRotation(pose.position + Vector3{0.0f, 1.5f, 0.0f},
                                                    engine::Quaternion::Euler(0.0f, pose.yaw, 0.0f));
    }
    if (!track.checkpoints.empty()) {
        Gate(*dressing->transform(), track.checkpoints.front(), track.roadWidth, "Start Gate");
    } else if (!track.centreline.empty()) {
        // Without checkpoints there is no pose to take, so the gate stands at the road's first
        // point with a yaw of zero.
        Gate(*dressing->transform(), {track.centreline.front(), 0.0f}, track.roadWidth, "Start Gate");
    }
    // A closed road ends where it starts and needs no second gate. The direction comes from the
    // last two points, hence the need for at least two.
    if (!track.roadClosed && track.centreline.size() >= 2) {
        const Vector3 end = track.centreline.back();
        const Vector3 along = end - track.centreline[track.centreline.size() - 2];
        // The arguments are x and then z, so a yaw of zero looks along +z. A last stretch of (5,
        // 0, 0) gives 90 degrees.
        const float yaw = std::atan2(along.x, along.z) * engine::Mathf::Rad2Deg;
        Gate(*dressing->transform(), {end, yaw}, track.roadWidth, "Finish Gate");
    }
}

std::vector<engine::WeakRef<GameObject>>& ShadowBlobs() {
    static std::vector<engine::WeakRef<GameObject>> blobs;
    return blobs;
}

// The cars' blobs are the soft shadows: shown in the soft mode only (the hard mode's shadows are
// drawn by the backend from the shapes themselves).
void FollowShadowMode() {
    const bool soft = engine::RenderSettings::Current().lightShadows == engine::LightShadows::Soft;
    auto& blobs = ShadowBlobs();
    // Must run before the loop, which uses each reference without testing it for null.
    std::erase_if(blobs, [](const engine::WeakRef<GameObject>& entry) { return entry.get() == nullptr; });
    for (const auto& entry : blobs) {
        if (entry.get()->activeSelf() != soft) {
            entry.get()->SetActive(soft);
        }
    }
}

// The road guide of a street race as a line painted along the middle of the road, shown while
// the guide's renderer is on. The renderer itself is the switch the race turns, not a shape to see.
struct RoadGuideLine {
    // The guide's renderer is both the key that tells whether a line exists already and the switch
    // the line follows.
    engine::WeakRef<engine::MeshRenderer> guide;
    engine::WeakRef<engine::LineRenderer> line;
};

std::vector<RoadGuideLine>& RoadGuideLines() {
    static std::vector<RoadGuideLine> lines;
    return lines;
}

// Works in two steps: guides not seen before get their line, then all lines copy the enabled state
// of their guide. A new line is therefore right within the same call.
void DrawRoadGuides() {
    auto& lines = RoadGuideLines();
    std::erase_if(lines, [](const RoadGuideLine& entry) { return entry.guide.get() == nullptr; });
    for (Zentavo::InGameSystem::DrawRoadPath* path :
         engine::Object::FindObjectsOfType<Zentavo::InGameSystem::DrawRoadPath>(true)) {
        auto* guide = path->gameObject()->GetComponent<engine::MeshRenderer>();
        // A path without a renderer or with fewer than two points is not recorded, so it is looked
        // at again on the next call, when its points may be there.
        if (guide == nullptr || path->PointList.size() < 2) {
            continue;
        }
        const bool known = std::any_of(lines.begin(), lines.end(), [guide](const RoadGuideLine& entry) {
            return entry.guide.get() == guide;
        });
        if (known) {
            continue;
        }
        GameObject* holder = GameObject::Create("Road Guide Line", path->transform());
        holder->layer = path->gameObject()->layer;
        auto* line = holder->AddComponent<engine::LineRenderer>();
        line->alignment = engine::LineAlignment::Flat;
        line->width = 0.6f;
        for (const Vector3& point : path->PointList) {
            // The points are copied once, raised by 0.06 to clear the road's ribbons. Points added
            // to the path later do not reach the line.
            line->positions.push_back(point + Vector3{0.0f, 0.06f, 0.0f});
        }
        const std::shared_ptr<engine::Material> material = guide->sharedMaterial();
        // The colour is read once, when the line is made; a light see-through blue stands in if
        // the guide has no material.
        const Color colour = material != nullptr ? material->color() : Color(0.2f, 0.9f, 1.0f, 0.6f);
        line->startColor = colour;
        line->endColor = colour;
        // The shape stays out of sight; its enabled state still says whether the guide shows.
        guide->size = Vector3::zero();
        lines.push_back({guide, line});
    }
    for (const RoadGuideLine& entry : lines) {
        // The line may be gone while its guide lives on, so it is tested. The guide needs no test,
        // since dead ones were removed at the top.
        engine::LineRenderer* line = entry.line.get();
        if (line != nullptr && line->enabled() != entry.guide.get()->enabled()) {
            line->SetEnabled(entry.guide.get()->enabled());
        }
    }
}

// The car's first box collider is its body box; a kit car always has one.
const engine::BoxCollider* BodyBox(const GameObject& car) {
    return car.GetComponent<engine::BoxCollider>();
}

// Wheels are cylinders, so any renderer of another shape below the car counts as a body. DressCar
// has to ask before it adds its own pieces, because the cubes and the shadow plane would count as
// well.
bool HasBody(const GameObject& car) {
    for (const engine::MeshRenderer* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->shape != engine::PrimitiveShape::Cylinder) {
            return true;
        }
    }
    return false;
}

// Fills in only what is missing: a tyre that has a material keeps it, and a wheel that has spokes
// gets no more. A missing wheel or one without a mesh renderer is left alone.
void DressWheel(engine::Transform* wheel, const engine::FrontEndLook& look) {
    if (wheel == nullptr) {
        return;
    }
    auto* tyre = wheel->gameObject()->GetComponent<engine::MeshRenderer>();
    if (tyre == nullptr) {
        return;
    }
    if (!tyre->sharedMaterial()) {
        tyre->SetSharedMaterial(Named(Paint(Color(0.08f, 0.08f, 0.09f, 1.0f)), "Tyre"));
    }
    // A car built with its own model brings its rims (painted with the player's colours).
    for (int i = 0; i < wheel->childCount(); ++i) {
        if (wheel->GetChild(i)->gameObject()->name == "Spoke") {
            return;
        }
    }
    // Two crossed spokes through the axle (the tyre's own y axis) show the wheel turning.
    const float diameter = tyre->size.x;
    // Slightly wider than the tyre, so the spokes show on both sides: a width of 0.25 becomes
    // 0.26, which leaves 0.005 sticking out at each face.
    const float width = tyre->size.y * 1.04f;
    const auto rim = Named(Paint(look.rims), "Rims");
    Piece("Spoke", wheel, engine::PrimitiveShape::Cube, {diameter * 0.7f, width, diameter * 0.14f},
          Vector3::zero(), rim);
    Piece("Spoke", wheel, engine::PrimitiveShape::Cube, {diameter * 0.14f, width, diameter * 0.7f},
          Vector3::zero(), rim);
}

// The player's marker picks the player's car out of a race's field; in the garage and the show
// rooms the car stands alone and wears nothing over its roof.
bool InRaceScene() {
    return engine::Object::FindObjectOfType<Zentavo::InGameSystem::GeneralRaceManager>() != nullptr ||
           engine::Object::FindObjectOfType<Zentavo::Vehicle::TestRaceDriver>() != nullptr;
}

// Takes all proportions from the body box, so cars of different sizes get fitting shapes. The
// built body is for cars that have none; wheels and shadow are handled for every car passed in.
// The index chooses the paint and must not be negative.
void DressCar(KARVO_CarControllerV3& controller, int index) {
    GameObject& car = *controller.gameObject();
    const engine::FrontEndLook& look = engine::FrontEndLook::Current();
    const engine::BoxCollider* box = BodyBox(car);
    const Vector3 size = box != nullptr ? box->size : Vector3{1.8f, 0.7f, 4.2f};
    const Vector3 centre = box != nullptr ? box->center : Vector3{0.0f, 0.75f, 0.0f};
    const bool player = car.tag == "Player";
    if (!HasBody(car)) {
        // The remainder wraps long fields around the list, which must hold at least one colour.
        // With four colours, index 5 takes colour 1.
        const Color paint = look.carBodies[static_cast<std::size_t>(index) % look.carBodies.size()];
        const auto body = Named(Paint(paint), "Body");
        engine::Transform* root = car.transform();
        // Fills the lower part of the box: 0.55 of the height, centred 0.225 below the middle,
        // spans from -0.5 to 0.05 of the height.
        Piece("Body", root, engine::PrimitiveShape::Cube, {size.x, size.y * 0.55f, size.z},
              centre - Vector3{0.0f, size.y * 0.225f, 0.0f}, body);
        // Spans from 0.03 to 0.51 of the height, so it sinks a little into the body below and the
        // roof above, and no gap shows between them.
        Piece("Cabin", root, engine::PrimitiveShape::Cube, {size.x * 0.8f, size.y * 0.48f, size.z * 0.46f},
              centre + Vector3{0.0f, size.y * 0.27f, -size.z * 0.06f}, Named(Paint(look.window), "Windows"));
        Piece("Roof", root, engine::PrimitiveShape::Cube, {size.x * 0.78f, size.y * 0.06f, size.z * 0.4f},
              centre + Vector3{0.0f, size.y * 0.53f, -size.z * 0.07f}, body);
        Piece("Spoiler", root, engine::PrimitiveShape::Cube, {size.x * 0.9f, 0.06f, 0.32f},
              centre + Vector3{0.0f, size.y * 0.42f, -size.z * 0.45f}, body);
        for (const float side : {-1.0f, 1.0f}) {
            Piece("Spoiler Strut", root, engine::PrimitiveShape::Cube, {0.06f, size.y * 0.3f, 0.12f},
                  centre + Vector3{side * size.x * 0.3f, size.y * 0.25f, -size.z * 0.45f}, body);
            // Calipers sit inside the front wheels, on the car, so they do not turn with them.
            if (const engine::Transform* front = controller.FrontLeftWheelTransform.get()) {
                // The left wheel serves for both sides: the absolute x is mirrored by the side. A
                // wheel at -0.8 puts the calipers at -0.64 and 0.64, 0.16 nearer the middle.
                const Vector3 at = front->localPosition();
                Piece("Caliper", root, engine::PrimitiveShape::Cube, {0.05f, 0.16f, 0.2f},
                      {side * (std::abs(at.x) - 0.16f), at.y + 0.08f, at.z},
                      Named(Paint(look.calipers), "Calipers"));
            }
        }
    }
    // Runs for cars with their own model too; DressWheel passes over null transforms and wheels
    // that already have spokes.
    for (engine::Transform* wheel :
         {controller.FrontLeftWheelTransform.get(), controller.FrontRightWheelTransform.get(),
          controller.RearLeftWheelTransform.get(), controller.RearRightWheelTransform.get()}) {
        DressWheel(wheel, look);
    }
    Color shadow = look.shadow;
    // Reaches past the body box on all sides so that the faded rim stays visible: a box of 1.8 by
    // 4.2 gives a blob of 2.43 by 4.83.
    GameObject* blob = Piece("Shadow", car.transform(), engine::PrimitiveShape::Plane,
                             {size.x * 1.35f, 1.0f, size.z * 1.15f}, {centre.x, 0.035f, centre.z},
                             Paint(shadow, false, SoftBlob()));
    // The blob stands for the soft shadow; it lies flat on the ground and casts none of its own.
    blob->GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    // Registered here so that FollowShadowMode can switch it, which happens at the end of the same
    // DressNewObjects call.
    ShadowBlobs().emplace_back(blob);
    if (player && InRaceScene()) {
        // A flat diamond floating over the roof, low enough to stay out of the chase camera's view.
        GameObject* marker =
            Piece("Player Marker", car.transform(), engine::PrimitiveShape::Cube, {0.32f, 0.05f, 0.32f},
                  {centre.x, centre.y + size.y * 0.5f + 0.55f, centre.z}, Paint(look.playerMarker, false));
        // A quarter of a right angle's double, 45 degrees, stands the square on its corner when
        // seen from above.
        marker->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    }
}

void DressTracks() {
    for (Zentavo::InGameSystem::TestTrackSceneLoader* loader :
         engine::Object::FindObjectsOfType<Zentavo::InGameSystem::TestTrackSceneLoader>()) {
        // The track is tested first, so a loader whose track is not there yet stays unmarked and
        // is tried again on the next call.
        if (loader->Track() != nullptr && !AlreadyDressed(*loader)) {
            DressTrack(*loader->gameObject(), *loader->Track());
        }
    }
    for (Zentavo::Vehicle::TestRaceDriver* driver :
         engine::Object::FindObjectsOfType<Zentavo::Vehicle::TestRaceDriver>()) {
        if (driver->track != nullptr && !AlreadyDressed(*driver)) {
            DressTrack(*driver->gameObject(), *driver->track);
        }
    }
    // A race track scene keeps its road as the road guide's path; the rest of its ground (width,
    // slab, checkpoints) is in the scene's description.
    for (Zentavo::InGameSystem::DrawRoadPath* path :
         engine::Object::FindObjectsOfType<Zentavo::InGameSystem::DrawRoadPath>()) {
        // An unset path is likewise left unmarked. Once set, it is marked before the load below,
        // so a scene whose description fails to load is warned about once and not on every call.
        if (!path->isSet || AlreadyDressed(*path)) {
            continue;
        }
        const std::string sceneName = path->gameObject()->scene().name();
        try {
            const auto description = Zentavo::InGameSystem::RaceTrackDescription::Load(sceneName);
            // The dressing hangs on the path's parent where there is one, so switching off the
            // path's own object does not hide the road.
            engine::Transform* root = path->transform()->parent();
            DressTrack(root != nullptr ? *root->gameObject() : *path->gameObject(), description.ground);
        } catch (const std::exception& error) {
            engine::Debug::LogWarning("The road of " + sceneName + " is not drawn: " + error.what());
        }
    }
}

// The skid marks as dark strips on the road, rebuilt when the wheels have laid new segments.
struct SkidMarkStrips {
    engine::WeakRef<KARVO_SkidmarksManager> manager;
    // Highest segment serial already drawn. The starting -1 equals the value used for a manager
    // without segments, so nothing is built until the first mark.
    long long lastSerial = -1;
    std::vector<engine::WeakRef<engine::RibbonRenderer>> strips;
};

std::vector<SkidMarkStrips>& SkidMarks() {
    static std::vector<SkidMarkStrips> all;
    return all;
}

// The strips of segments that continue one another, oldest segment first.
std::vector<std::vector<Vector3>> StripsOf(const KARVO_SkidmarksManager& manager) {
    // First marks the segments that a later one continues; those left over are the ends of strips.
    // From each end it walks back through the previous indices and then reverses the points.
    // Segments 0, 1, 2 with previous -1, 0, 1 leave only 2 as an end, walk 2, 1, 0 and give the
    // strip 0, 1, 2.
    const std::vector<KARVO_SkidmarksManager::Segment>& segments = manager.segments();
    std::vector<bool> continued(segments.size(), false);
    for (const auto& segment : segments) {
        // The index must be in range before it is used, and ContinuesFrom must agree as well,
        // since an index alone does not prove that the two segments belong together.
        if (segment.previous >= 0 && static_cast<std::size_t>(segment.previous) < segments.size() &&
            segment.ContinuesFrom(segments[static_cast<std::size_t>(segment.previous)])) {
            continued[static_cast<std::size_t>(segment.previous)] = true;
        }
    }
    std::vector<std::vector<Vector3>> strips;
    for (std::size_t end = 0; end < segments.size(); ++end) {
        if (continued[end] || segments[end].intensity <= 0.0f) {
            continue;
        }
        std::vector<Vector3> strip;
        std::size_t at = end;
        while (true) {
            strip.push_back(segments[at].point);
            const auto& segment = segments[at];
            // The last condition stops the walk if the links ever form a circle; without it the
            // loop would not end.
            if (segment.previous < 0 || static_cast<std::size_t>(segment.previous) >= segments.size() ||
                !segment.ContinuesFrom(segments[static_cast<std::size_t>(segment.previous)]) ||
                strip.size() > segments.size()) {
                break;
            }
            at = static_cast<std::size_t>(segment.previous);
        }
        // A single point has no length to draw, so it makes no strip.
        if (strip.size() >= 2) {
            strips.emplace_back(strip.rbegin(), strip.rend());
        }
    }
    return strips;
}

void DrawSkidMarks() {
    auto& all = SkidMarks();
    std::erase_if(all, [](const SkidMarkStrips& entry) { return entry.manager.get() == nullptr; });
    for (KARVO_SkidmarksManager* manager : engine::Object::FindObjectsOfType<KARVO_SkidmarksManager>()) {
        auto found = std::find_if(all.begin(), all.end(), [&](const SkidMarkStrips& entry) {
            return entry.manager.get() == manager;
        });
        if (found == all.end()) {
            // Adding to the vector can move its elements and invalidate the iterator, so it is
            // taken anew from the end.
            all.push_back({manager, -1, {}});
            found = std::prev(all.end());
        }
        // An empty list is handled apart because max_element would return the end, which must not
        // be read.
        const long long newest =
            manager->segments().empty()
                ? -1
                : std::max_element(manager->segments().begin(), manager->segments().end(),
                                   [](const auto& a, const auto& b) { return a.serial < b.serial; })
                      ->serial;
        // Spares the rebuild while no segment was added. If the marks are cleared, newest falls
        // back to -1, differs from the stored serial, and the rebuild below hides all the ribbons.
        if (newest == found->lastSerial) {
            continue;
        }
        found->lastSerial = newest;
        const std::vector<std::vector<Vector3>> strips = StripsOf(*manager);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            // Ribbons are reused by position; a new one is made only for an extra strip or in
            // place of one that was destroyed.
            if (i >= found->strips.size() || found->strips[i].get() == nullptr) {
                GameObject* holder = GameObject::Create("Skid Mark", manager->transform());
                auto* ribbon = holder->AddComponent<engine::RibbonRenderer>();
                ribbon->width = 0.22f;
                // Between the edge lines at 0.04 and the kerbs at 0.05, so marks cover the lines.
                ribbon->lift = 0.045f;
                ribbon->color = Color(0.07f, 0.07f, 0.08f, 0.85f);
                ribbon->stripeColor = ribbon->color;
                if (i >= found->strips.size()) {
                    found->strips.emplace_back(ribbon);
                } else {
                    found->strips[i] = ribbon;
                }
            }
            engine::RibbonRenderer* ribbon = found->strips[i].get();
            ribbon->points = strips[i];
            // The ribbon may have been hidden by an earlier rebuild that had fewer strips.
            ribbon->SetEnabled(true);
            ribbon->MarkChanged();
        }
        // Surplus ribbons are hidden and kept for later: with five ribbons and three strips,
        // numbers 3 and 4 are switched off.
        for (std::size_t i = strips.size(); i < found->strips.size(); ++i) {
            if (engine::RibbonRenderer* unused = found->strips[i].get()) {
                unused->SetEnabled(false);
            }
        }
    }
}

// Exhaust flames while their emitter plays: orange for backfire, blue for nitro.
void DrawExhaustFlames() {
    for (ExhaustParticleSystem* emitter : engine::Object::FindObjectsOfType<ExhaustParticleSystem>(true)) {
        GameObject& owner = *emitter->gameObject();
        engine::Transform* flame = nullptr;
        // The child's name is the only record that a flame exists, so renaming it would make a new
        // flame on each call.
        for (int i = 0; i < owner.transform()->childCount(); ++i) {
            if (owner.transform()->GetChild(i)->gameObject()->name == "Exhaust Flame") {
                flame = owner.transform()->GetChild(i);
            }
        }
        if (flame == nullptr) {
            // Decided once, when the flame is made, by looking for the nitro component on the
            // owner or above it.
            const bool nitro = owner.GetComponentInParent<KARVO_ExhaustNitro>() != nullptr;
            const Color colour = nitro ? Color(0.35f, 0.6f, 1.0f, 0.8f) : Color(1.0f, 0.55f, 0.1f, 0.8f);
            flame = Piece("Exhaust Flame", owner.transform(), engine::PrimitiveShape::Capsule,
                          {0.16f, 0.45f, 0.16f}, {0.0f, 0.0f, -0.25f}, Paint(colour, false))
                        ->transform();
            // A capsule is long along y; the turn about x lays it along the emitter's z axis.
            flame->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        }
        const bool burning = emitter->isActiveAndEnabled() && emitter->isPlaying();
        if (flame->gameObject()->activeSelf() != burning) {
            flame->gameObject()->SetActive(burning);
        }
    }
}

// Tyre smoke as a grey puff at the wheel while its effect emits: the burnout's smoke by its rate
// a second, a drift trail by its rate a metre.
void DrawTyreSmoke() {
    using Zentavo::InGameSystem::CarParticleSystem;
    for (CarParticleSystem* effect : engine::Object::FindObjectsOfType<CarParticleSystem>(true)) {
        GameObject& owner = *effect->gameObject();
        engine::Transform* puff = nullptr;
        for (int i = 0; i < owner.transform()->childCount(); ++i) {
            if (owner.transform()->GetChild(i)->gameObject()->name == "Smoke Puff") {
                puff = owner.transform()->GetChild(i);
            }
        }
        // The rate a metre is weighed as if the car moved at 5 metres a second, so 4 a metre
        // counts as 20 a second. The larger of the two rates decides.
        const float rate = std::max(effect->rateOverTime, effect->rateOverDistance * 5.0f);
        const bool smoking = effect->isActiveAndEnabled() && effect->isPlaying() && effect->emissionEnabled &&
                             effect->maxParticles >= 1 && rate > 0.5f;
        if (puff == nullptr) {
            // The puff is made when the effect first smokes, so effects that never emit cost no
            // object.
            if (!smoking) {
                continue;
            }
            puff = Piece("Smoke Puff", owner.transform(), engine::PrimitiveShape::Sphere, {1.0f, 0.7f, 1.0f},
                         {0.0f, 0.2f, -0.5f}, Paint(Color(0.85f, 0.85f, 0.88f, 0.55f), false))
                       ->transform();
        }
        if (smoking) {
            // Thirty a second is size 1, held between 0.4 and 1.6: a rate of 15 gives 0.5, 6 gives
            // 0.4 and 60 gives 1.6.
            const float size = std::clamp(rate / 30.0f, 0.4f, 1.6f);
            puff->SetLocalScale({size, size, size});
        }
        if (puff->gameObject()->activeSelf() != smoking) {
            puff->gameObject()->SetActive(smoking);
        }
    }
}

} // namespace

// Safe order matters at the end only: FollowShadowMode comes after the cars, so blobs made in this
// call get the right visibility at once.
void SceneDresser::DressNewObjects() {
    DressTracks();
    DrawSkidMarks();
    DrawExhaustFlames();
    DrawTyreSmoke();
    DrawRoadGuides();
    int index = 0;
    for (KARVO_CarControllerV3* controller : engine::Object::FindObjectsOfType<KARVO_CarControllerV3>()) {
        const bool player = controller->gameObject()->tag == "Player";
        if (!AlreadyDressed(*controller)) {
            // The player takes the first colour. The others start one further on and meet it again
            // only when the list wraps: with six colours, the car at index 5 gets 6 % 6 = 0.
            DressCar(*controller, player ? 0 : index + 1);
        }
        // Counts cars that are already dressed too, so the number follows a car's place among
        // those found.
        ++index;
    }
    FollowShadowMode();
}

// Forgets without destroying anything. An object still alive afterwards counts as new, and a car
// would gain a second shadow, so this belongs where the dressed objects go away.
void SceneDresser::Reset() {
    Dressed().clear();
    SkidMarks().clear();
    ShadowBlobs().clear();
    RoadGuideLines().clear();
}

} // namespace app

#else

namespace app {

// Without the front end there is no window to dress for.
void SceneDresser::DressNewObjects() {}
// This build keeps no lists, so there is nothing to forget.
void SceneDresser::Reset() {}

} // namespace app

#endif
