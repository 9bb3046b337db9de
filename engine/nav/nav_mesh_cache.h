#pragma once
// Built navigation meshes kept by a hash of everything they were built from (geometry,
// obstacles, agent and voxel settings), so a level loaded again with the same input skips
// the build: in memory for the run, and on disk in a folder when one is set. The meshes the
// build baked for the game's own scenes are read from a shipped folder, never written. A disk
// entry whose header, size or checksum does not match is never trusted: it is passed over (and
// dropped, when it is the run's own) and the mesh built afresh.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

class NavMeshCache {
public:
    using Key = std::uint64_t;
    static Key KeyOf(const NavMeshBuildInput& input);

    // Empty: memory only.
    void SetDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
    const std::filesystem::path& directory() const { return directory_; }
    // Read only, looked in before the run's own folder. Empty: none.
    void SetShippedDirectory(std::filesystem::path directory) { shipped_ = std::move(directory); }

    // The mesh for `input`: from memory, else from disk, else built (and kept). Nothing,
    // with the build's warning, when it cannot be built.
    std::optional<NavMesh> Get(const NavMeshBuildInput& input);

    int builds() const { return builds_; }
    int memoryHits() const { return memoryHits_; }
    int diskHits() const { return diskHits_; }
    int shippedHits() const { return shippedHits_; }

private:
    static std::filesystem::path FileOf(const std::filesystem::path& directory, Key key);
    // `own`: the run's folder, where a damaged file is removed.
    static std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& directory, Key key,
                                                              bool own);
    void WriteFile(Key key, const std::vector<unsigned char>& data) const;
    std::filesystem::path directory_;
    std::filesystem::path shipped_;
    std::map<Key, std::shared_ptr<const std::vector<unsigned char>>> memory_;
    int builds_ = 0;
    int memoryHits_ = 0;
    int diskHits_ = 0;
    int shippedHits_ = 0;
};

} // namespace engine::nav
