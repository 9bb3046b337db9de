/*
 * Finds or makes the navigation mesh for a given input. KeyOf hashes the input to a 64-bit key,
 * and Get looks under it in memory, then in the shipped folder, then in the run's own folder, and
 * builds when all of them miss. What is stored is the tile bytes, not the mesh, so each hit goes
 * through NavMesh::Load and gives the caller a mesh of its own. ReadFile and WriteFile share one
 * layout, a Header followed by the bytes, and must change together.
 */
#include "engine/nav/nav_mesh_cache.h"

#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace engine::nav {

namespace {

// Bumped whenever the build pipeline changes what it makes of the same input.
constexpr std::uint32_t FORMAT = 1;
constexpr char MAGIC[4] = {'T', 'F', 'N', 'M'};

// A running 64-bit hash: each byte is xored in, then the state is multiplied, wrapping on
// overflow, so order matters. It makes both keys and checksums; changing a constant orphans the
// files already stored.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of v, so T must have no padding. Structs are therefore fed field by
    // field.
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    void Vec(Vector3 v) {
        Value(v.x);
        Value(v.y);
        Value(v.z);
    }
};

std::uint64_t Checksum(const std::vector<unsigned char>& data) {
    Fnv f;
    f.Bytes(data.data(), data.size());
    return f.h;
}

// Copied to and from disk as raw memory: 4 + 4 + 8 + 8 + 8 = 32 bytes with no gaps. A change of
// layout needs a new FORMAT.
struct Header {
    char magic[4];
    std::uint32_t format;
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t checksum;
};

} // namespace

// Whatever affects the built mesh has to be hashed here. A setting added to NavMeshBuildSettings
// but not to this list would bring back meshes built with its old value. Order counts too: the
// same triangles listed differently get another key.
NavMeshCache::Key NavMeshCache::KeyOf(const NavMeshBuildInput& input) {
    Fnv f;
    f.Value(FORMAT);
    // Tile data from another Detour format would not load, so its version is part of the key.
    f.Value(static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
    const NavMeshBuildSettings& s = input.settings;
    for (float v : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight})
        f.Value(v);
    // Each list is preceded by its length, so that values cannot slide from one list into the next
    // and give the same byte stream.
    f.Value(input.vertices.size());
    for (Vector3 v : input.vertices) f.Vec(v);
    f.Value(input.indices.size());
    for (int i : input.indices) f.Value(i);
    f.Value(input.obstacles.size());
    for (const NavMeshBox& box : input.obstacles) {
        f.Vec(box.center);
        f.Vec(box.size);
        for (float q : {box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w}) f.Value(q);
    }
    return f.h;
}

std::filesystem::path NavMeshCache::FileOf(const std::filesystem::path& directory, Key key) {
    char name[32];
    // Padded to 16 hex digits; the name takes 28 characters and a terminator, within the 32.
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return directory / name;
}

std::optional<std::vector<unsigned char>> NavMeshCache::ReadFile(const std::filesystem::path& directory,
                                                                 Key key, bool own) {
    if (directory.empty()) return std::nullopt;
    const std::filesystem::path path = FileOf(directory, key);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is an ordinary miss and is not logged.
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header h{};
    const bool headed = bytes.size() >= sizeof h;
    if (headed) std::memcpy(&h, bytes.data(), sizeof h);
    std::vector<unsigned char> data;
    if (headed) data.assign(bytes.begin() + sizeof h, bytes.end());
    // A file too short for a header is ruled out first. The stored key catches a file under the
    // wrong name, and the checksum, which reads all the data, comes last.
    if (!headed || std::memcmp(h.magic, MAGIC, sizeof MAGIC) != 0 || h.format != FORMAT || h.key != key ||
        h.size != data.size() || h.checksum != Checksum(data)) {
        Log::Warning("navigation mesh cache: " + path.filename().string() + " is damaged; building afresh");
        std::error_code ignored;
        if (own) std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    return data;
}

void NavMeshCache::WriteFile(Key key, const std::vector<unsigned char>& data) const {
    if (directory_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    const std::filesystem::path path = FileOf(directory_, key);
    // Kept in the same folder as the target, so that the rename stays within one file system.
    std::filesystem::path partial = path;
    partial += ".partial";
    Header h{};
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.format = FORMAT;
    h.key = key;
    h.size = data.size();
    h.checksum = Checksum(data);
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(partial, error);
            return; // a cache that cannot be written only costs the next build
        }
    }
    // Whole or not at all: a reader never meets half a file.
    std::filesystem::rename(partial, path, error);
    if (error) std::filesystem::remove(partial, error);
}

std::optional<NavMesh> NavMeshCache::Get(const NavMeshBuildInput& input) {
    const Key key = KeyOf(input);
    if (auto found = memory_.find(key); found != memory_.end()) {
        if (auto mesh = NavMesh::Load(*found->second, input.settings)) {
            ++memoryHits_;
            return mesh;
        }
        // Bytes that no longer load are dropped, and the search goes on as if they had not been
        // there.
        memory_.erase(found);
    }
    // false is the shipped folder, true the run's own.
    for (const bool own : {false, true}) {
        auto data = ReadFile(own ? directory_ : shipped_, key, own);
        if (!data) continue;
        if (auto mesh = NavMesh::Load(*data, input.settings)) {
            ++(own ? diskHits_ : shippedHits_);
            memory_[key] = std::make_shared<const std::vector<unsigned char>>(std::move(*data));
            return mesh;
        }
    }
    std::vector<unsigned char> data;
    auto mesh = NavMesh::Build(input, &data);
    // Counts attempts, failed ones included. A failure is not remembered, so the same input is
    // built again on the next call.
    ++builds_;
    if (!mesh) return std::nullopt;
    // Written before the move below empties `data`.
    WriteFile(key, data);
    memory_[key] = std::make_shared<const std::vector<unsigned char>>(std::move(data));
    return mesh;
}

} // namespace engine::nav
