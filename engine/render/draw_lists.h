#pragma once
// What one frame draws, gathered from the scene and UI models before any GL call: the
// collectors fill these, the passes draw them. Nothing here points back into the world.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"
#include "engine/render/camera_matrices.h"
#include "engine/render/text_layout.h"

namespace engine::render {

// ---- the 3D scene -------------------------------------------------------------------

struct MeshInstance {
    int mesh = 0; // from GpuMeshes
    glm::mat4 model{1.0f};
    Color color;
    bool castShadow = true;
};

struct SceneLight {
    bool directional = true;
    Vector3 direction{0, -1, 0}; // the way the light travels
    Vector3 position;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;
};

enum class SpriteShape : int { Text = 0, SoftDot = 1, Disc = 2, Square = 3 };

struct SpriteQuad {
    Vector3 center;
    Vector2 size{1, 1};
    Color color;
    SpriteShape shape = SpriteShape::SoftDot;
    bool faceCamera = true;
    Quaternion rotation;    // when not facing the camera
    float rollDegrees = 0;  // about the view axis when facing it
    float arcDegrees = 360; // how much of it shows, clockwise from the top
};

// A line of world text, already laid out in metres around its anchor.
struct WorldText {
    std::vector<TextDrawCommand> lines;
    Vector3 position;
    Quaternion rotation;
    bool faceCamera = false;
    float pixelsPerMetre = 64; // rasterisation density
};

struct SceneFrame {
    bool hasCamera = false;
    CameraView camera;
    Color background = Color::Hex(0x7FC8F8);
    Color skyAmbient = Color::Hex(0x8A94B8);
    Color groundAmbient = Color::Hex(0x5A4E5E);
    Color fogColor = Color::Hex(0xBFE3FA);
    float fogDensity = 0.004f;
    std::vector<SceneLight> lights;
    std::vector<MeshInstance> meshes;
    // Height of the plane that receives planar shadows; none: no shadows.
    std::optional<float> shadowPlane;
    std::vector<SpriteQuad> sprites;
    std::vector<WorldText> texts;
};

// ---- flat drawing in canvas units (y up) ---------------------------------------------

enum class FlatShape : int {
    RoundRect = 0,
    Text = 1,
    Disc = 2,
    Coin = 3,
    Star = 4,
    Gift = 5,
    Heart = 6,
    Cross = 7,
    Check = 8,
    Play = 9,
    Lock = 10,
    Video = 11,
    Glow = 12,
    Ring = 13,
    Gear = 14,
    Wheel = 15,
    Bag = 16,
    Note = 17,
    Speaker = 18,
    Skip = 19,
    Retry = 20,
    Shield = 21,
    Bolt = 22,
    Clock = 23,
    Eye = 24,
    Snowflake = 25,
    Hourglass = 26,
    Figure = 27 // a character: its body in the tint
};
enum class FillMethod : int {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Radial90 = 3,
    Radial180 = 4,
    Radial360 = 5
};

// A rectangle in local units turned and scaled onto the canvas: corner (lx, ly) of the
// local rectangle lands at centre + axisX * lx + axisY * ly.
struct FlatFrame {
    Vector2 center;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 halfSize;
};

struct FlatQuad {
    FlatFrame frame;
    Color color;
    float radius = 0; // corner radius, local units
    FlatShape shape = FlatShape::RoundRect;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool clockwise = true;
};

// One laid-out piece of text. Its bitmap hangs from `topLeft` along the axes, each
// bitmap pixel `unitsPerPixel` canvas units long.
struct FlatText {
    Vector2 topLeft;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    float unitsPerPixel = 1.0f;
    std::string text;
    TextStyle style;
    Color color;
    float shadow = 0; // drop-shadow offset in canvas units; 0 for none
};

// Clips what follows to a canvas rectangle until the matching pop.
struct FlatClip {
    bool push = true;
    float left = 0, bottom = 0, width = 0, height = 0;
};

using FlatCommand = std::variant<FlatQuad, FlatText, FlatClip>;

struct FlatDrawList {
    float canvasWidth = 1080, canvasHeight = 1920;
    std::vector<FlatCommand> commands;
};

} // namespace engine::render
