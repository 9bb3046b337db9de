/*
 * Holds the GLSL ES 3.00 sources for the renderer as string constants. The mesh, sky and sprite
 * pairs draw the 3D scene; FLAT_VERTEX feeds the solid, rounded, text and picture fragment shaders
 * for 2D quads. Attribute locations are fixed here with layout qualifiers, so C++ code that fills
 * the buffers must use the same numbers, and the light arrays must keep the size of MAX_LIGHTS in
 * the scene pass. The solid, rounded and text sources are joined from macros at compile time,
 * while the picture source has no version line and becomes a whole shader through PictureFragment.
 */
#include "engine/render/shaders.h"

namespace engine::render::shaders {

// Lighting runs per vertex: soft shading barely changes across a face, and the software
// renderer pays per pixel. The plane primitive is a grid so point lights still vary on it.
const std::string_view MESH_VERTEX = R"(#version 300 es
const int MAX_LIGHTS = 8;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
uniform int uLightCount;
uniform vec4 uLightVector[MAX_LIGHTS]; // w 0: direction towards the light; w 1: position
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb times intensity; a: range of a point light
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCameraPosition;
uniform vec4 uFog; // rgb, density
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * (uFlatten * world);
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    vec3 light = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= uLightCount) break;
        vec3 l = uLightVector[i].xyz;
        float attenuation = 1.0;
        if (uLightVector[i].w > 0.5) {
            vec3 towards = l - world.xyz;
            float d = length(towards);
            l = towards / max(d, 1e-4);
            attenuation = clamp(1.0 - d / max(uLightColor[i].a, 1e-3), 0.0, 1.0);
            attenuation *= attenuation;
        }
        // Half-Lambert keeps the dark side readable: toys, not rocks.
        float wrap = dot(n, l) * 0.5 + 0.5;
        light += uLightColor[i].rgb * (wrap * wrap) * attenuation;
    }
    vec3 toEye = uCameraPosition - world.xyz;
    float distance = length(toEye);
    float rim = pow(1.0 - clamp(dot(n, toEye / max(distance, 1e-4)), 0.0, 1.0), 3.0) * 0.25;
    vec3 color = aColor.rgb * light + vec3(rim);
    float fog = clamp(1.0 - exp(-uFog.a * distance), 0.0, 1.0);
    vColor = vec4(mix(color, uFog.rgb, fog), aColor.a);
}
)";

// The colour arrives lit and fogged from the vertex shader, so a pixel costs one choice. With a
// shadow alpha above zero the instance colour, light and fog are ignored and the uniform goes out
// as it is: the shadow pass sets (0.05, 0.02, 0.12, 0.28), and blending then mixes 28 percent of
// that dark tint over the ground. The uniform must go back to alpha 0 afterwards, or the
// transparent meshes drawn next with this program would come out in flat shadow colour too. Fog
// leaves the instance alpha alone, so transparency does not change with distance.
const std::string_view MESH_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vColor;
uniform vec4 uShadowColor; // a > 0: draw flat in this colour
out vec4 outColor;
void main() {
    outColor = uShadowColor.a > 0.0 ? uShadowColor : vColor;
}
)";

// The sky behind the scene: one triangle over the whole view at the far plane, so it
// costs only the pixels no mesh covered. Lighter towards the top.
const std::string_view SKY_VERTEX = R"(#version 300 es
out float vHeight;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Scales the sky colour by height on the screen, from 0.88 at the bottom edge to 1.08 at the top.
// SKY_VERTEX gives its corners heights 0, 0 and 2, since y runs from -1 to 3, and the visible
// part, y from -1 to 1, interpolates to 0 to 1; the middle row gets 0.98. The clamp holds the
// factor inside that range. The vertex stage sets z equal to w, which is depth 1, so these pixels
// pass a less-or-equal test where the depth buffer still holds a cleared value of 1.
const std::string_view SKY_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
in float vHeight;
uniform vec3 uColor;
out vec4 outColor;
void main() {
    outColor = vec4(uColor * mix(0.88, 1.08, clamp(vHeight, 0.0, 1.0)), 1.0);
}
)";

// Takes corners that are already in world space, because PushQuad has placed and sized the quad on
// the CPU, so one view-projection matrix serves a whole buffer of sprites. Locations 0 to 4 match
// the fields of SpriteVertex as ScenePass::Create wires them, and a change to either side needs
// the other. The shape number travels as a float and is rounded back by adding 0.5 before the cut
// to int: 2.0 gives 2.5 and then 2. Shape and arc are flat; the vertices of a quad carry equal
// values.
const std::string_view SPRITE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
layout(location = 4) in float aArc;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vShape;
flat out float vArc;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = int(aShape + 0.5);
    vArc = aArc;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The quad coordinate p runs from -1 to 1 with the top at -1, because PushQuad gives the top edge
// v = 0, so the angle test negates p.y: the top is 0 degrees, the right side 90, and the left side
// comes out as -90 and becomes 270. An arc of 90 keeps the top right quarter; 360 skips the test.
// The soft particle is a smoothstep of distance, full at the centre, 0.5 halfway out and 0 at the
// rim. The disc fades over about one pixel at any size.
const std::string_view SPRITE_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
in vec4 vColor;
flat in int vShape;
flat in float vArc;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    vec2 p = vUv * 2.0 - 1.0;
    if (vArc < 360.0) {                         // a ring filled part way, clockwise from the top
        float a = degrees(atan(p.x, -p.y));
        if (a < 0.0) a += 360.0;
        if (a > vArc) discard;
    }
    float alpha = 1.0;
    if (vShape == 0) {
        alpha = texture(uTexture, vUv).r;       // text
    } else if (vShape == 1) {
        float d = length(p);
        alpha = clamp(1.0 - d, 0.0, 1.0);       // soft particle
        alpha = alpha * alpha * (3.0 - 2.0 * alpha);
    } else if (vShape == 2) {
        float d = length(p);
        alpha = clamp((1.0 - d) / max(fwidth(d), 1e-4), 0.0, 1.0); // disc
    }                                           // 3: a plain square
    if (alpha <= 0.003) discard;
    outColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Passes a 2D quad through, moved by the projection alone. vLocal is measured from the quad's
// centre in the same units as vHalfSize, so the fragment shaders can work out shape distances in
// local units: with half size (50, 20), the corner (-50, -20) becomes uv (0, 0) and (50, 20)
// becomes (1, 1). aParams carries the corner radius in x, the shape in y and the fill method in z;
// the last two are rounded to the nearest whole number and sent flat, as ints cannot be
// interpolated.
const std::string_view FLAT_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aParams;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vLocal;
out vec2 vHalfSize;
out vec4 vColor;
out vec2 vUv;
out vec4 vFill;
flat out int vShape;
flat out float vRadius;
flat out int vFillMethod;
void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vUv = aUv;
    vFill = aFill;
    vRadius = aParams.x;
    vShape = int(aParams.y + 0.5);
    vFillMethod = int(aParams.z + 0.5);
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The flat programs share inputs; each pays only for what it draws, since the software
// renderer's cost is per pixel. Linear fills (bars) are a compare on the local position.
#define TENFOLD_FLAT_INPUTS                                                                                  \
    "#version 300 es\n"                                                                                      \
    "precision highp float;\n"                                                                               \
    "precision highp int;\n"                                                                                 \
    "in vec2 vLocal;\n"                                                                                      \
    "in vec2 vHalfSize;\n"                                                                                   \
    "in vec4 vColor;\n"                                                                                      \
    "in vec2 vUv;\n"                                                                                         \
    "in vec4 vFill;\n"                                                                                       \
    "flat in int vShape;\n"                                                                                  \
    "flat in float vRadius;\n"                                                                               \
    "flat in int vFillMethod;\n"                                                                             \
    "uniform sampler2D uTexture;\n"                                                                          \
    "out vec4 outColor;\n"

#define TENFOLD_FLAT_LINEAR_FILL                                                                             \
    "bool LinearFill(vec2 uv) {\n"                                                                           \
    "    float amount = vFill.x;\n"                                                                          \
    "    bool fromStart = vFill.y < 0.5;\n"                                                                  \
    "    if (vFillMethod == 1) return fromStart ? uv.x <= amount : uv.x >= 1.0 - amount;\n"                  \
    "    if (vFillMethod == 2) return fromStart ? uv.y <= amount : uv.y >= 1.0 - amount;\n"                  \
    "    return true;\n"                                                                                     \
    "}\n"

const std::string_view FLAT_SOLID_FRAGMENT = TENFOLD_FLAT_INPUTS TENFOLD_FLAT_LINEAR_FILL R"(
void main() {
    vec2 uv = (vLocal + vHalfSize) / max(2.0 * vHalfSize, vec2(1e-4));
    if (!LinearFill(uv)) discard;
    outColor = vec4(vColor.rgb * mix(0.9, 1.06, uv.y), vColor.a);
}
)";

// Draws a rounded rectangle by signed distance, negative inside, and turns the distance into
// coverage over about one pixel through fwidth. The radius is capped at the shorter half side, so
// a large one gives a capsule: with half size (50, 20) and radius 30, r is 20. The point (50, 0)
// then has q (20, 0) and distance 0, which gives alpha 0.5, the middle of the soft edge; the
// corner (50, 20) has q (20, 20) and distance about 8.3, so it is discarded when a pixel covers
// about one unit. The fill cut itself has a hard edge.
const std::string_view FLAT_ROUNDED_FRAGMENT = TENFOLD_FLAT_INPUTS TENFOLD_FLAT_LINEAR_FILL R"(
void main() {
    vec2 uv = (vLocal + vHalfSize) / max(2.0 * vHalfSize, vec2(1e-4));
    if (!LinearFill(uv)) discard;
    float r = min(vRadius, min(vHalfSize.x, vHalfSize.y));
    vec2 q = abs(vLocal) - vHalfSize + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float alpha = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
    if (alpha <= 0.003) discard;
    outColor = vec4(vColor.rgb * mix(0.9, 1.06, uv.y), vColor.a * alpha);
}
)";

// Reads coverage from the red channel of the text texture and uses it as alpha, so the letters
// take the tint in vColor and the texture needs no colour of its own. It uses vUv, not a position
// worked out from vLocal, so the vertices choose which part of the texture is shown. LinearFill is
// not joined in, so fill values have no effect here, and there is no vertical shading. The cut at
// 0.003 lies just under 1/255, about 0.0039, so the faintest step of an 8-bit texture still draws
// while empty pixels around the letters skip blending.
const std::string_view FLAT_TEXT_FRAGMENT = TENFOLD_FLAT_INPUTS R"(
void main() {
    float alpha = texture(uTexture, vUv).r;
    if (alpha <= 0.003) discard;
    outColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Pictures are signed distances in local units, so every edge is smooth at any scale.
// Compiled once per shape (and with or without a fill) after "#version 300 es" and the
// defines PICTURE_SHAPE and PICTURE_FILLS: the software renderer runs every branch a
// shader holds, so one program holding them all would pay for all of them.
const std::string_view FLAT_PICTURE_FRAGMENT = R"(
precision highp float;
precision highp int;
const float PI = 3.14159265;
in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vColor;
in vec2 vUv;
in vec4 vFill; // amount, origin, clockwise
flat in int vShape;
flat in float vRadius;
flat in int vFillMethod;
uniform sampler2D uTexture;
out vec4 outColor;

float RoundBox(vec2 p, vec2 extent, float r) {
    r = min(r, min(extent.x, extent.y));
    vec2 q = abs(p) - extent + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// Five points, folded into one half-sector: the edge from the tip to the inner corner.
float Star(vec2 p, float outer, float inner) {
    float sector = 2.0 * PI / 5.0;
    float a = atan(p.x, p.y);
    a = mod(a + sector * 0.5, sector) - sector * 0.5;
    a = abs(a);
    vec2 q = length(p) * vec2(sin(a), cos(a));
    vec2 tip = vec2(0.0, outer);
    vec2 corner = inner * vec2(sin(sector * 0.5), cos(sector * 0.5));
    float d = Segment(q, tip, corner);
    vec2 e = corner - tip, w = q - tip;
    return (e.x * w.y - e.y * w.x) < 0.0 ? -d : d;
}

// Two discs on the upper edges of a diamond.
float Heart(vec2 p, float s) {
    p /= s;
    vec2 c = vec2(0.0, -0.12);
    vec2 q = p - c;
    vec2 r = vec2(q.x + q.y, q.y - q.x) * 0.70710678;
    float diamond = RoundBox(r, vec2(0.42), 0.0);
    float lobes = min(length(p - vec2(-0.297, 0.177)), length(p - vec2(0.297, 0.177))) - 0.42;
    return min(diamond, lobes) * s;
}

float Cover(float d) { return clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0); }

// Angle of p clockwise from the direction `start`, in 0..2 pi.
float ClockwiseAngle(vec2 p, vec2 start) {
    float a = atan(p.x * start.y - p.y * start.x, dot(p, start));
    return a < 0.0 ? a + 2.0 * PI : a;
}

bool Filled(vec2 uv, vec2 p) {
    float amount = vFill.x;
    int origin = int(vFill.y + 0.5);
    bool clockwise = vFill.z > 0.5;
    if (vFillMethod == 0) return true;
    if (amount >= 1.0) return true;
    if (amount <= 0.0) return false;
    if (vFillMethod == 1) return origin == 0 ? uv.x <= amount : uv.x >= 1.0 - amount;
    if (vFillMethod == 2) return origin == 0 ? uv.y <= amount : uv.y >= 1.0 - amount;
    vec2 pivot = vec2(0.0);
    vec2 start = vec2(0.0, 1.0);
    float sweep = 2.0 * PI;
    vec2 h = vHalfSize;
    if (vFillMethod == 3) {        // radial 90, pivot in a corner
        sweep = 0.5 * PI;
        if (origin == 0) { pivot = vec2(-h.x, -h.y); start = clockwise ? vec2(0, 1) : vec2(1, 0); }
        else if (origin == 1) { pivot = vec2(-h.x, h.y); start = clockwise ? vec2(1, 0) : vec2(0, -1); }
        else if (origin == 2) { pivot = vec2(h.x, h.y); start = clockwise ? vec2(0, -1) : vec2(-1, 0); }
        else { pivot = vec2(h.x, -h.y); start = clockwise ? vec2(-1, 0) : vec2(0, 1); }
    } else if (vFillMethod == 4) { // radial 180, pivot on an edge
        sweep = PI;
        if (origin == 0) { pivot = vec2(0, -h.y); start = clockwise ? vec2(-1, 0) : vec2(1, 0); }
        else if (origin == 1) { pivot = vec2(-h.x, 0); start = clockwise ? vec2(0, 1) : vec2(0, -1); }
        else if (origin == 2) { pivot = vec2(0, h.y); start = clockwise ? vec2(1, 0) : vec2(-1, 0); }
        else { pivot = vec2(h.x, 0); start = clockwise ? vec2(0, -1) : vec2(0, 1); }
    } else {                       // radial 360 from the bottom, right, top or left
        if (origin == 0) start = vec2(0, -1);
        else if (origin == 1) start = vec2(1, 0);
        else if (origin == 2) start = vec2(0, 1);
        else start = vec2(-1, 0);
    }
    vec2 q = p - pivot;
    if (!clockwise) {
        q.x = -q.x;
        start.x = -start.x;
    }
    return ClockwiseAngle(q, start) <= amount * sweep;
}

void main() {
    const int SHAPE = PICTURE_SHAPE; // one shape a program: the others fold away
    vec2 p = vLocal;
    vec2 h = vHalfSize;
    float m = min(h.x, h.y);
    vec2 uv = (p + h) / max(2.0 * h, vec2(1e-4));
#if PICTURE_FILLS
    if (!Filled(uv, p)) discard;
#endif
    vec4 color = vColor;
    float alpha = 1.0;
    if (SHAPE == 0) {                // rounded rectangle with a soft inner shade
        alpha = Cover(RoundBox(p, h, vRadius));
        color.rgb *= mix(0.9, 1.06, uv.y);
    } else if (SHAPE == 1) {         // text
        alpha = texture(uTexture, vUv).r;
    } else if (SHAPE == 2) {         // disc
        alpha = Cover(length(p) - m);
    } else if (SHAPE == 3) {         // coin
        float r = length(p);
        alpha = Cover(r - m);
        vec3 gold = mix(vec3(0.95, 0.62, 0.08), vec3(1.0, 0.86, 0.25), uv.y);
        float rim = Cover(r - m * 0.78);
        color.rgb *= mix(vec3(0.85, 0.5, 0.05), gold, rim);
        float mark = Cover(RoundBox(p, vec2(m * 0.12, m * 0.42), m * 0.1));
        color.rgb = mix(color.rgb, vColor.rgb * vec3(0.9, 0.55, 0.05), mark * 0.8);
    } else if (SHAPE == 4) {         // star
        alpha = Cover(Star(p, m, m * 0.45));
        color.rgb *= mix(vec3(1.0, 0.7, 0.1), vec3(1.0, 0.9, 0.3), uv.y);
    } else if (SHAPE == 5) {         // gift box with a ribbon
        vec2 bp = p + vec2(0.0, m * 0.12);
        float box = RoundBox(bp, vec2(m * 0.8, m * 0.68), m * 0.1);
        float lid = RoundBox(p - vec2(0.0, m * 0.5), vec2(m * 0.9, m * 0.2), m * 0.08);
        float bow = min(length(p - vec2(-m * 0.28, m * 0.82)) - m * 0.22, length(p - vec2(m * 0.28, m * 0.82)) - m * 0.22);
        float body = min(min(box, lid), bow);
        alpha = Cover(body);
        float ribbon = min(abs(p.x) - m * 0.14, bow);
        color.rgb *= mix(vec3(0.93, 0.2, 0.35), vec3(1.0, 0.85, 0.2), Cover(ribbon));
    } else if (SHAPE == 6) {         // heart
        alpha = Cover(Heart(p, m));
        color.rgb *= vec3(0.95, 0.22, 0.35);
    } else if (SHAPE == 7) {         // close cross
        float d = min(Segment(p, vec2(-m, -m) * 0.6, vec2(m, m) * 0.6), Segment(p, vec2(-m, m) * 0.6, vec2(m, -m) * 0.6));
        alpha = Cover(d - m * 0.14);
    } else if (SHAPE == 8) {         // check mark
        float d = min(Segment(p, vec2(-0.6, 0.0) * m, vec2(-0.15, -0.45) * m), Segment(p, vec2(-0.15, -0.45) * m, vec2(0.65, 0.5) * m));
        alpha = Cover(d - m * 0.13);
    } else if (SHAPE == 9) {         // play triangle
        vec2 q = p / m;
        float d = max(max(-q.x - 0.45, dot(q, normalize(vec2(0.5, 0.866))) - 0.35), dot(q, normalize(vec2(0.5, -0.866))) - 0.35);
        alpha = Cover(d * m);
    } else if (SHAPE == 10) {        // padlock
        float body = RoundBox(p + vec2(0.0, m * 0.25), vec2(m * 0.65, m * 0.5), m * 0.12);
        float shackle = abs(length(p - vec2(0.0, m * 0.25)) - m * 0.38) - m * 0.11;
        shackle = max(shackle, -(p.y - m * 0.25));
        alpha = Cover(min(body, shackle));
    } else if (SHAPE == 11) {        // video badge: a rounded screen with a play mark
        float screen = RoundBox(p, h * 0.9, m * 0.25);
        vec2 q = p / m;
        float tri = max(max(-q.x - 0.25, dot(q, normalize(vec2(0.5, 0.866))) - 0.22), dot(q, normalize(vec2(0.5, -0.866))) - 0.22);
        alpha = Cover(screen) * (1.0 - Cover(tri * m)); // the mark cut through, readable on any body
    } else if (SHAPE == 12) {        // soft glow
        float r = length(p) / m;
        alpha = clamp(1.0 - r, 0.0, 1.0);
        alpha *= alpha;
    } else if (SHAPE == 13) {        // ring
        alpha = Cover(abs(length(p) - m * 0.85) - m * 0.15);
    } else if (SHAPE == 14) {        // gear
        float r = length(p);
        float a = atan(p.y, p.x);
        float teeth = smoothstep(-0.2, 0.2, cos(a * 8.0)) * m * 0.16;
        float d = r - (m * 0.78 + teeth);
        d = max(d, -(r - m * 0.3));
        alpha = Cover(d);
    } else if (SHAPE == 15) {        // prize wheel: eight coloured slices round a hub
        float r = length(p);
        alpha = Cover(r - m);
        float slice = floor(mod(atan(p.y, p.x) / (PI / 4.0) + 8.0, 8.0));
        int k = int(mod(slice, 4.0));
        vec3 c = k == 0 ? vec3(1.0, 0.35, 0.5) : k == 1 ? vec3(1.0, 0.82, 0.25) : k == 2 ? vec3(0.2, 0.8, 0.75) : vec3(0.55, 0.45, 1.0);
        float rim = Cover(r - m * 0.86);
        color.rgb *= mix(vec3(1.0), c, rim);
        color.rgb = mix(color.rgb, vec3(1.0), Cover(r - m * 0.16));
    } else if (SHAPE == 16) {        // shopping bag
        float body = RoundBox(p + vec2(0.0, m * 0.2), vec2(m * 0.7, m * 0.6), m * 0.12);
        float handle = abs(length(p - vec2(0.0, m * 0.4)) - m * 0.3) - m * 0.08;
        handle = max(handle, -(p.y - m * 0.4));
        alpha = Cover(min(body, handle));
    } else if (SHAPE == 17) {        // music note
        float head = length((p - vec2(-m * 0.25, -m * 0.5)) * vec2(1.0, 1.35)) - m * 0.27;
        float stem = RoundBox(p - vec2(m * 0.0, m * 0.05), vec2(m * 0.06, m * 0.55), 0.0);
        float flag = Segment(p, vec2(m * 0.03, m * 0.58), vec2(m * 0.45, m * 0.25)) - m * 0.08;
        alpha = Cover(min(min(head, stem), flag));
    } else if (SHAPE == 18) {        // speaker with two waves
        float box = RoundBox(p + vec2(m * 0.45, 0.0), vec2(m * 0.16, m * 0.22), m * 0.04);
        vec2 q = p + vec2(m * 0.2, 0.0);
        float cone = max(max(-q.x - m * 0.05, q.x - m * 0.3), abs(q.y) - (m * 0.22 + q.x * 1.3));
        float waves = 1e5;
        for (int i = 1; i <= 2; ++i) {
            float w = abs(length(p - vec2(m * 0.05, 0.0)) - m * (0.28 + 0.24 * float(i))) - m * 0.06;
            vec2 o = p - vec2(m * 0.05, 0.0);
            w = max(w, (abs(atan(o.y, o.x)) - 0.8) * length(o)); // the angle as a distance
            waves = min(waves, w);
        }
        alpha = Cover(min(min(box, cone), waves));
    } else if (SHAPE == 19) {        // skip: two triangles and a bar
        vec2 q = p / m;
        vec2 a = q + vec2(0.3, 0.0), b = q - vec2(0.15, 0.0);
        float t1 = max(max(-a.x - 0.28, dot(a, normalize(vec2(0.5, 0.866))) - 0.2), dot(a, normalize(vec2(0.5, -0.866))) - 0.2);
        float t2 = max(max(-b.x - 0.28, dot(b, normalize(vec2(0.5, 0.866))) - 0.2), dot(b, normalize(vec2(0.5, -0.866))) - 0.2);
        float bar = RoundBox(q - vec2(0.62, 0.0), vec2(0.07, 0.45), 0.0);
        alpha = Cover(min(min(t1, t2), bar) * m);
    } else if (SHAPE == 20) {        // retry: an open ring with an arrow head
        float r = length(p);
        float arc = abs(r - m * 0.6) - m * 0.13;
        float a = atan(p.y, p.x);
        arc = max(arc, -(abs(a - 0.9) - 0.45)); // a gap at the top right
        vec2 tip = vec2(cos(0.45), sin(0.45)) * m * 0.6;
        vec2 q = (p - tip) / m;
        // a closed triangle pointing down the arc's way round, flat side up
        float head = max(q.y - 0.15, max(0.83 * q.x - 0.55 * q.y - 0.165, -0.83 * q.x - 0.55 * q.y - 0.165));
        alpha = Cover(min(arc, head * m));
    } else if (SHAPE == 21) {        // shield, two-toned
        vec2 q = vec2(abs(p.x), p.y);
        vec2 edge = normalize(vec2(0.75, -0.62));
        float top = RoundBox(p - vec2(0.0, m * 0.25), vec2(m * 0.62, m * 0.5), m * 0.14);
        float point = max(dot(q - vec2(m * 0.62, -m * 0.1), edge), p.y - m * 0.0);
        float d = min(top, point);
        alpha = Cover(d);
        color.rgb *= mix(vec3(0.2, 0.45, 0.95), vec3(0.45, 0.75, 1.0), Cover(d + m * 0.16));
    } else if (SHAPE == 22) {        // lightning bolt
        vec2 a = vec2(0.3, 0.85) * m, b = vec2(-0.22, 0.02) * m, c = vec2(0.22, -0.02) * m, e = vec2(-0.3, -0.85) * m;
        float d = min(min(Segment(p, a, b), Segment(p, b, c)), Segment(p, c, e)) - m * 0.13;
        alpha = Cover(d);
        color.rgb *= vec3(1.0, 0.82, 0.2);
    } else if (SHAPE == 23) {        // clock
        float r = length(p);
        alpha = Cover(r - m * 0.9);
        float face = Cover(r - m * 0.76);
        float hands = min(Segment(p, vec2(0.0), vec2(0.0, m * 0.52)), Segment(p, vec2(0.0), vec2(m * 0.38, 0.0))) - m * 0.07;
        color.rgb *= mix(vec3(0.3, 0.55, 0.95), mix(vec3(1.0), vec3(0.15, 0.15, 0.3), Cover(hands)), face);
    } else if (SHAPE == 24) {        // eye
        float lens = max(length(p - vec2(0.0, -m * 0.55)) - m * 0.95, length(p + vec2(0.0, -m * 0.55)) - m * 0.95);
        alpha = Cover(lens);
        float r = length(p);
        vec3 eye = mix(vec3(1.0), mix(vec3(0.2, 0.55, 0.95), vec3(0.1, 0.1, 0.2), Cover(r - m * 0.14)), Cover(r - m * 0.32));
        color.rgb *= eye;
    } else if (SHAPE == 25) {        // snowflake: three bars and their tips
        float d = 1e5;
        for (int k = 0; k < 3; ++k) {
            float a = float(k) * PI / 3.0;
            vec2 q = mat2(cos(a), -sin(a), sin(a), cos(a)) * p;
            d = min(d, Segment(q, vec2(-m * 0.85, 0.0), vec2(m * 0.85, 0.0)));
            vec2 t = vec2(abs(q.x), q.y);
            d = min(d, Segment(t, vec2(m * 0.55, 0.0), vec2(m * 0.75, m * 0.18)));
            d = min(d, Segment(t, vec2(m * 0.55, 0.0), vec2(m * 0.75, -m * 0.18)));
        }
        alpha = Cover(d - m * 0.07);
        color.rgb *= vec3(0.6, 0.9, 1.0);
    } else if (SHAPE == 26) {        // hourglass: two glass cones between two caps
        vec2 q = abs(p);
        float glass = max(q.x - q.y * 0.72 - m * 0.07, q.y - m * 0.72);
        float caps = RoundBox(vec2(p.x, q.y - m * 0.8), vec2(m * 0.62, m * 0.09), m * 0.04);
        alpha = Cover(min(glass, caps));
        float sand = Cover(max(glass + m * 0.06, p.y < 0.0 ? -p.y - m * 0.62 : p.y - m * 0.1));
        color.rgb *= mix(mix(vec3(0.75, 0.88, 1.0), vec3(1.0, 0.78, 0.3), sand), vec3(0.55, 0.33, 0.2), Cover(caps));
    } else if (SHAPE == 27) {        // figure: a head, a body in the tint, two legs
        float head = length(p - vec2(0.0, m * 0.56)) - m * 0.27;
        float body = RoundBox(p - vec2(0.0, -m * 0.06), vec2(m * 0.36, m * 0.36), m * 0.2);
        float legs = RoundBox(vec2(abs(p.x) - m * 0.16, p.y + m * 0.62), vec2(m * 0.11, m * 0.24), m * 0.09);
        float d = min(min(head, body), legs);
        alpha = Cover(d - m * 0.05); // a pale rim keeps a dark tint apart from a dark ground
        vec3 fill = vColor.rgb * mix(0.85, 1.1, uv.y);
        fill = mix(fill, vec3(0.96), Cover(legs) * (1.0 - Cover(body)));
        fill = mix(fill, vec3(1.0, 0.84, 0.64), Cover(head));
        color.rgb = mix(vec3(0.92), fill, Cover(d));
    }
    if (color.a * alpha <= 0.003) discard;
    outColor = vec4(color.rgb, color.a * alpha);
}
)";

// Builds the source of one picture program for a shape number and a choice of fill support. The
// shape is fixed by the define and not read from vShape, so quads of different shapes need
// different programs. The shader knows 0 to 27; another number matches no branch, leaves alpha at
// 1 and gives a plain rectangle in the tint. With fills false the call to Filled is cut out, so a
// fill amount in the vertices is ignored and the picture is drawn whole. The string is put
// together anew on each call.
std::string PictureFragment(int shape, bool fills) {
    // GLSL ES wants the version directive before anything else, so it leads, and the defines must
    // stand before the body that reads them. For shape 3 with fills the header defines
    // PICTURE_SHAPE as 3 and PICTURE_FILLS as 1. The flag is written as 1 or 0 because the body
    // tests it with #if. In Filled, a radial 360 fill from the top, clockwise, with amount 0.25
    // allows angles up to a quarter turn, so the point straight right of centre, at 90 degrees, is
    // on the limit.
    return "#version 300 es\n#define PICTURE_SHAPE " + std::to_string(shape) + "\n#define PICTURE_FILLS " +
           (fills ? "1" : "0") + "\n" + std::string(FLAT_PICTURE_FRAGMENT);
}

} // namespace engine::render::shaders
