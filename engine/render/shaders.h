#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Fragment shaders declare
// "precision highp int": an int uniform seen by both stages fails to link otherwise.
#include <string>
#include <string_view>

namespace engine::render::shaders {

// Lit meshes, instanced: per vertex position and normal, per instance a model matrix and
// a colour. The same program draws planar shadows with `uFlatten` set.
extern const std::string_view MESH_VERTEX;
extern const std::string_view MESH_FRAGMENT;

// The sky gradient, drawn after opaque meshes where nothing covers it.
extern const std::string_view SKY_VERTEX;
extern const std::string_view SKY_FRAGMENT;

// Camera-facing sprites (particles, billboards, world sprites) and world text.
extern const std::string_view SPRITE_VERTEX;
extern const std::string_view SPRITE_FRAGMENT;

// Everything flat, one vertex stage for all: plain rectangles (solid or rounded, with bar
// fills), text, and pictures (procedural shapes and radial fills). The picture source
// lacks its first lines: see PictureFragment.
extern const std::string_view FLAT_VERTEX;
extern const std::string_view FLAT_SOLID_FRAGMENT;
extern const std::string_view FLAT_ROUNDED_FRAGMENT;
extern const std::string_view FLAT_TEXT_FRAGMENT;
extern const std::string_view FLAT_PICTURE_FRAGMENT;

// The picture program's fragment source for one shape, with or without fills.
std::string PictureFragment(int shape, bool fills);

} // namespace engine::render::shaders
