/*
 * Checks how a material stores named properties and how a renderer switches between a shared
 * material and its own. Calling material() puts a private copy in the slot, or a default material
 * when the slot is empty, while sharedMaterial() reports what the slot holds now; tests write
 * through the first and read through the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/test_world.h"
#include "engine/visual/material.h"
#include "engine/visual/renderer.h"

using namespace engine;
using namespace engine::visual;

TEST(Materials, HoldNamedColoursAndFloatsWithAFallbackForUnsetOnes) {
    Material m("lamp");
    m.SetColor("_BaseColor", Color(0, 0.5411765f, 1));
    m.SetFloat("_Arc1", 270);
    m.SetFloat("_Arc1", 90);
    EXPECT_EQ(m.color(), Color(0, 0.5411765f, 1));
    EXPECT_EQ(m.GetFloat("_Arc1"), 90.0f);
    // The caller's fallback is returned but not stored, as the HasProperty check below shows.
    EXPECT_EQ(m.GetFloat("_ShineLocation", 0.5f), 0.5f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::White());
    EXPECT_TRUE(m.HasProperty("_Arc1"));
    EXPECT_FALSE(m.HasProperty("_ShineLocation"));
}

TEST(Renderers, ATintThroughMaterialStaysOnThatRenderer) {
    TestWorld world;
    auto body = std::make_shared<Material>("body");
    body->SetColor(Color::Red());
    auto* doll = world.CreateObject("doll")->AddComponent<SkinnedMeshRenderer>();
    auto* twin = world.CreateObject("twin")->AddComponent<SkinnedMeshRenderer>();
    doll->SetSharedMaterial(body);
    twin->SetSharedMaterial(body);
    doll->material().SetColor(Color(0, 0.5411765f, 1));
    EXPECT_TRUE(doll->hasOwnMaterial());
    // After the copy, sharedMaterial() returns the renderer's own material, so its pointer no
    // longer equals body.
    EXPECT_NE(doll->sharedMaterial(), body);
    EXPECT_EQ(doll->sharedMaterial()->color(), Color(0, 0.5411765f, 1));
    EXPECT_EQ(body->color(), Color::Red());
    EXPECT_EQ(twin->sharedMaterial()->color(), Color::Red());
    // A later shared material replaces the copy; asking again copies again.
    doll->SetSharedMaterial(body);
    EXPECT_FALSE(doll->hasOwnMaterial());
    EXPECT_EQ(doll->material().color(), Color::Red());
}

TEST(Renderers, AnEmptySlotGetsADefaultMaterialOnDemand) {
    TestWorld world;
    auto* r = world.CreateObject("cone")->AddComponent<MeshRenderer>();
    // Reading sharedMaterial() leaves an empty slot empty; only the material() call below fills
    // it.
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    r->material().SetFloat("_Arc1", 10);
    ASSERT_NE(r->sharedMaterial(), nullptr);
    EXPECT_EQ(r->sharedMaterial()->GetFloat("_Arc1"), 10.0f);
}
