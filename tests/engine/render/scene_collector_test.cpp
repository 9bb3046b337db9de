/*
 * Builds small worlds, runs SceneCollector over them and checks the SceneFrame it fills: meshes,
 * sprites, texts, lights, camera, background and shadow plane. The collector asks a MeshSink for
 * the id of each mesh, and the recording sink here shows whether a mesh went up as a built-in
 * primitive or as custom geometry. The fixture's Frame() collects afresh on each call, so a test
 * can change the world and compare two frames. The sink lives as long as the fixture, so its
 * record grows from one frame to the next.
 */
#include "engine/render/scene_collector.h"

#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "engine/visual/camera.h"
#include "engine/visual/light.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "engine/visual/sprite_renderer.h"
#include "engine/visual/text_mesh.h"
#include "tests/engine/render/fake_rasterizer.h"

namespace engine::render {
namespace {

// Primitives keep their ids; each custom mesh is remembered with the version it came in.
struct RecordingSink final : MeshSink {
    // The pointers are borrowed from the world's meshes, and the version is copied at the time of
    // the call, so later edits don't change what was recorded.
    std::vector<std::pair<const visual::Mesh*, std::uint64_t>> custom;
    // The method hides the enum of the same name inside this class, which is why the parameter
    // type is written render::Primitive.
    int Primitive(render::Primitive shape) override { return static_cast<int>(shape); }
    int Custom(const visual::Mesh& mesh) override {
        custom.emplace_back(&mesh, mesh.version());
        // The mesh is recorded before the size is read, so the first custom id is 101. The tests
        // tell custom meshes from primitives by ids above 100.
        return 100 + static_cast<int>(custom.size());
    }
};

struct Collect : ::testing::Test {
    TestWorld world;
    RecordingSink sink;
    FakeRasterizer fake;
    SceneFrame Frame() {
        SceneFrame frame;
        SceneCollector(sink, fake).Collect(world, frame);
        return frame;
    }
    GameObject* Primitive(visual::PrimitiveType type, Color color, GameObject* parent = nullptr) {
        GameObject* go = visual::CreatePrimitive(world, type, "thing", parent);
        go->GetComponent<visual::MeshRenderer>()->material().SetColor(color);
        return go;
    }
};

TEST_F(Collect, RenderersArriveWithTheirShapeBaseColourAndWholeHierarchyPose) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* box = Primitive(visual::PrimitiveType::Box, Color::Hex(0xFF5A5F), parent);
    box->transform().SetLocalPosition({0, 0, 1});
    auto frame = Frame();
    ASSERT_EQ(frame.meshes.size(), 1u);
    // Name lookup before "::" ignores functions, so this is the enum although the fixture has a
    // method called Primitive.
    EXPECT_EQ(frame.meshes[0].mesh, static_cast<int>(Primitive::Box));
    EXPECT_EQ(frame.meshes[0].color, Color::Hex(0xFF5A5F));
    // A corner is compared, not the centre, because the centre would come out right even if the
    // box's own turn or scale were lost. TransformPoint goes through the parent's position, 90
    // degree turn and scale of 2, and the model matrix must agree with it.
    Vector3 expected = box->transform().TransformPoint({0.5f, 0.5f, 0.5f});
    glm::vec4 corner = frame.meshes[0].model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_NEAR(corner.x, expected.x, 1e-4);
    EXPECT_NEAR(corner.y, expected.y, 1e-4);
    EXPECT_NEAR(corner.z, expected.z, 1e-4);
}

// One sphere is switched off as a whole object, the other only in its renderer, and either is
// enough to keep it out of the frame.
TEST_F(Collect, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Primitive(visual::PrimitiveType::Sphere, Color::White())->SetActive(false);
    Primitive(visual::PrimitiveType::Sphere, Color::White())
        ->GetComponent<visual::MeshRenderer>()
        ->SetEnabled(false);
    EXPECT_TRUE(Frame().meshes.empty());
}

TEST_F(Collect, AProceduralOrEditedMeshGoesUpWithItsVersion) {
    GameObject* edited = Primitive(visual::PrimitiveType::Quad, Color::White());
    auto& mesh = *edited->GetComponent<visual::MeshFilter>()->mesh;
    // Still untouched, the quad goes up by its primitive id and adds nothing to sink.custom, so
    // the edited mesh below becomes entry 0.
    EXPECT_EQ(Frame().meshes[0].mesh, static_cast<int>(Primitive::Quad));
    // This is a copy, so moving a vertex in it has no effect on the mesh until SetVertices hands
    // it back.
    auto vertices = mesh.vertices();
    vertices[0].x -= 1;
    mesh.SetVertices(vertices); // no longer the primitive
    auto frame = Frame();
    ASSERT_EQ(sink.custom.size(), 1u);
    EXPECT_GT(frame.meshes[0].mesh, 100);
    const auto before = sink.custom[0].second;
    // The positions stay the same, but the version must still rise, or a sink that compares
    // versions would keep the old normals.
    mesh.RecalculateNormals();
    Frame();
    EXPECT_GT(sink.custom[1].second, before);
}

// The cool-down ring: its material's "_Arc1" is the share of the ring drawn.
TEST_F(Collect, ASpritesArcPropertyIsHowMuchOfItIsDrawn) {
    const struct {
        const char* what;
        bool hasMaterial, setsArc;
        float arc, drawn;
    } cases[] = {
        {"no material", false, false, 0, 360}, {"a material without the property", true, false, 0, 360},
        {"a quarter", true, true, 90, 90},     {"an empty ring", true, true, 0, 0},
        {"past full", true, true, 400, 360},   {"below empty", true, true, -5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a world of its own, so exactly one sprite is expected. The fixture's
        // Frame() would read the shared world instead, hence the direct call to the collector
        // below.
        TestWorld w;
        auto* ring = w.CreateObject("coolDown")->AddComponent<visual::SpriteRenderer>();
        ring->sprite = "Textures/CoolDown";
        if (c.hasMaterial) ring->material().SetColor(Color::White());
        if (c.setsArc) ring->material().SetFloat("_Arc1", c.arc);
        SceneFrame frame;
        SceneCollector(sink, fake).Collect(w, frame);
        ASSERT_EQ(frame.sprites.size(), 1u);
        // The value is clamped to 0 to 360: 400 draws 360 and -5 draws 0. Without the property the
        // full 360 is drawn although c.arc is 0, so a missing value must not be read as an empty
        // ring.
        EXPECT_EQ(frame.sprites[0].arcDegrees, c.drawn);
    }
}

TEST(SpriteMaterial, ASpritesOwnMaterialIsACopyOfTheSharedOne) {
    TestWorld w;
    auto shared = std::make_shared<visual::Material>("Ring", "Sprite");
    shared->SetFloat("_Arc1", 360);
    auto* a = w.CreateObject("a")->AddComponent<visual::SpriteRenderer>();
    auto* b = w.CreateObject("b")->AddComponent<visual::SpriteRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;
    // Asking for material() gives this renderer its own copy and points its sharedMaterial at that
    // copy. So a reads 45 through either name, while b still reads the 360 of the material they
    // began with.
    a->material().SetFloat("_Arc1", 45);
    EXPECT_EQ(a->sharedMaterial->GetFloat("_Arc1"), 45.0f);
    EXPECT_EQ(b->sharedMaterial->GetFloat("_Arc1"), 360.0f);
    EXPECT_EQ(a->material().name, "Ring");
}

TEST(MeshConversion, AMeshWithoutNormalsGetsThemFromItsTriangles) {
    visual::Mesh mesh;
    // No normals are set here. The edges (0, 0, 1) and (1, 0, 0) have the cross product (0, 1, 0),
    // so the conversion must supply normals pointing up.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    MeshData data = ToMeshData(mesh);
    ASSERT_EQ(data.vertices.size(), 3u);
    EXPECT_EQ(data.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_NEAR(data.vertices[1].normal.y, 1.0f, 1e-5);
}

TEST_F(Collect, ShadowsFallOnTheTopOfTheWidestReceiverThatIsWiderThanTall) {
    GameObject* floor = Primitive(visual::PrimitiveType::Box, Color::White());
    floor->transform().SetLocalScale({40, 6, 40}); // a thick slab: its top is the ground
    // The slab is 6 high and centred at -3, so its top lies at -3 + 3 = 0, the height expected
    // below.
    floor->transform().SetPosition({0, -3, 0});
    GameObject* plate = Primitive(visual::PrimitiveType::Plane, Color::White());
    plate->transform().SetPosition({0, 3, 0}); // 10 x 10: flat but smaller
    GameObject* pillar = Primitive(visual::PrimitiveType::Cylinder, Color::White());
    // A cylinder is 1 wide and 2 high before scaling, so this one is 10 wide and 10 high, and not
    // wider than tall.
    pillar->transform().SetLocalScale({10, 5, 10}); // wide but not flat
    auto frame = Frame();
    ASSERT_TRUE(frame.shadowPlane);
    EXPECT_NEAR(*frame.shadowPlane, 0.0f, 1e-4);
    // With the slab out of the running the plate at height 3 is the widest flat receiver left. The
    // pillar is as wide but still doesn't count.
    floor->GetComponent<visual::MeshRenderer>()->receiveShadows = false;
    EXPECT_NEAR(*Frame().shadowPlane, 3.0f, 1e-4);
}

TEST_F(Collect, TheSceneIsLitByItsLightsOrBySunlightWhenItHasNone) {
    // The world has no light yet, so the single light in this frame is the substitute sun, and a
    // negative y means it shines downwards.
    auto frame = Frame();
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_TRUE(frame.lights[0].directional);
    EXPECT_LT(frame.lights[0].direction.y, 0);
    GameObject* lamp = world.CreateObject("lamp");
    lamp->transform().SetEulerAngles({90, 0, 0}); // shining straight down
    auto* light = lamp->AddComponent<visual::Light>();
    light->intensity = 0.5f;
    frame = Frame();
    // The count is still one: the lamp replaces the substitute sun and is not added to it.
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_NEAR(frame.lights[0].direction.y, -1.0f, 1e-5);
    EXPECT_EQ(frame.lights[0].intensity, 0.5f);
}

TEST_F(Collect, TheViewIsTheMainCamerasAndAnUntouchedBlackBackgroundBecomesSky) {
    EXPECT_FALSE(Frame().hasCamera);
    GameObject* go = world.CreateObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 5, -10});
    auto* camera = go->AddComponent<visual::Camera>();
    camera->fieldOfView = 40;
    auto frame = Frame();
    ASSERT_TRUE(frame.hasCamera);
    EXPECT_EQ(frame.camera.position, (Vector3{0, 5, -10}));
    EXPECT_EQ(frame.camera.fieldOfView, 40);
    // The camera's background has not been set, so the frame must hold some other colour than
    // black. A colour that was set, as below, is passed on exactly.
    EXPECT_NE(frame.background, Color::Black());
    camera->backgroundColor = Color::Hex(0x223344);
    EXPECT_EQ(Frame().background, Color::Hex(0x223344));
}

TEST_F(Collect, ParticlesOfALocalSystemFollowItsTransform) {
    GameObject* go = world.CreateObject("confetti");
    go->transform().SetPosition({0, 2, 0});
    auto* ps = go->AddComponent<visual::ParticleSystem>();
    ps->playOnAwake = false;
    // Without speed the particles stay where they were emitted, so their height comes from the
    // object's position alone: 0 + 2 = 2.
    ps->startSpeed = 0;
    ps->Emit(3);
    auto frame = Frame();
    ASSERT_EQ(frame.sprites.size(), 3u);
    EXPECT_NEAR(frame.sprites[0].center.y, 2.0f, 1e-4);
    EXPECT_TRUE(frame.sprites[0].faceCamera);
}

TEST_F(Collect, WorldTextIsSizedByFontAndCharacterSizeAndHangsFromItsAnchor) {
    GameObject* go = world.CreateObject("sign");
    go->transform().SetPosition({0, 3, 0});
    auto* text = go->AddComponent<visual::TextMesh>();
    text->text = "GO";
    text->fontSize = 20;
    // 20 x 0.5 = 10, and the expected line size is a tenth of that product, 1.
    text->characterSize = 0.5f; // a metre-high line
    auto frame = Frame();
    ASSERT_EQ(frame.texts.size(), 1u);
    const auto& line = frame.texts[0].lines.at(0);
    EXPECT_FLOAT_EQ(line.size, 1.0f);
    // Centred: "GO" is a metre wide in the fake font, so it starts half a metre left.
    EXPECT_NEAR(line.x, -0.5f, 1e-4);
    // The top of the line is above the anchor and the baseline below it, so the text is centred
    // vertically too. Line offsets are relative to the anchor, and the object's position is
    // carried separately in the frame.
    EXPECT_GT(line.baseline + line.ascent, 0);
    EXPECT_LT(line.baseline, 0);
    EXPECT_EQ(frame.texts[0].position, (Vector3{0, 3, 0}));
}

} // namespace
} // namespace engine::render
