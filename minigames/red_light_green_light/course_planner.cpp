/*
 * Finds a steering direction by laying a grid from the runner to the finish, costing each cell and
 * following the cheapest moves. Rasterise marks cells a hazard blocks or comes close to,
 * CostToFinish fills in the costs from the last row back, and PlanCourseStep walks a few cells
 * down those costs. The grid is built anew on each call, so nothing is remembered between calls.
 */
#include "minigames/red_light_green_light/course_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tenfold {

using engine::Vector2;

static constexpr float CELL = 0.5f;
static constexpr float DIAGONAL = 1.41421356f;
static constexpr float INF = std::numeric_limits<float>::infinity();
static constexpr int LOOK_STEPS = 3;  // the policy followed this many cells ahead gives the heading
static constexpr float MARGIN = 0.5f; // metres kept off a hazard where there is room
// A step of one cell costs 5 inside the margin instead of 1, so a short detour wins but a narrow
// gap stays usable.
static constexpr float CLOSE = 4.0f;  // the extra cost of a step inside that margin

namespace {

struct Grid {
    int cols = 0, rows = 0;
    float x0 = 0, z0 = 0;
    std::vector<unsigned char> blocked;
    std::vector<unsigned char> close; // within the margin of a hazard
    std::vector<float> cost;          // to the finish

    // Row by row: with 61 columns, row 2 and column 3 give index 125.
    std::size_t At(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    }
    bool Free(int r, int c) const { return c >= 0 && c < cols && r >= 0 && r < rows && !blocked[At(r, c)]; }
    // Outside or blocked cells cost infinity, so callers can ask for neighbours without checking
    // the edges.
    float Cost(int r, int c) const { return Free(r, c) ? cost[At(r, c)] : INF; }
    // What stepping onto a cell costs beyond its length.
    float Toll(int r, int c) const { return close[At(r, c)] ? CLOSE : 0.0f; }
};

Grid Rasterise(Vector2 at, const std::vector<CourseHazard>& hazards, CourseBounds b) {
    Grid g;
    // The extra one counts both edges: a half width of 15 gives 61 columns, from x -15 to 15.
    g.cols = static_cast<int>(std::floor(2 * b.halfWidth / CELL)) + 1;
    g.rows = std::max(1, static_cast<int>(std::ceil((b.finishZ - at.y) / CELL)) + 1);
    g.x0 = -b.halfWidth;
    g.z0 = at.y;
    const std::size_t cells = static_cast<std::size_t>(g.cols) * static_cast<std::size_t>(g.rows);
    g.blocked.assign(cells, 0);
    g.close.assign(cells, 0);
    auto mark = [&g](const CourseHazard& h, float grow, std::vector<unsigned char>& into) {
        // Rounding inwards marks just the grid points within the extents. A hazard at x 0 with
        // half extent 1 covers columns 28 to 32 of 61, and 27 to 33 once grown by the margin.
        const int c0 = std::max(0, static_cast<int>(std::ceil((h.centre.x - h.half.x - grow - g.x0) / CELL)));
        const int c1 =
            std::min(g.cols - 1, static_cast<int>(std::floor((h.centre.x + h.half.x + grow - g.x0) / CELL)));
        const int r0 = std::max(0, static_cast<int>(std::ceil((h.centre.y - h.half.y - grow - g.z0) / CELL)));
        const int r1 =
            std::min(g.rows - 1, static_cast<int>(std::floor((h.centre.y + h.half.y + grow - g.z0) / CELL)));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) into[g.At(r, c)] = 1;
    };
    for (const CourseHazard& h : hazards) {
        mark(h, 0, g.blocked);
        mark(h, MARGIN, g.close);
    }
    return g;
}

void CostToFinish(Grid& g) {
    g.cost.assign(g.blocked.size(), INF);
    for (int c = 0; c < g.cols; ++c)
        if (g.Free(g.rows - 1, c)) g.cost[g.At(g.rows - 1, c)] = 0;
    // No move goes backwards, so a row depends just on the one beyond it and on itself, and a
    // single sweep is enough. Cells with no way to the finish stay at infinity.
    for (int r = g.rows - 2; r >= 0; --r) {
        for (int c = 0; c < g.cols; ++c) {
            if (!g.Free(r, c)) continue;
            float best = g.Cost(r + 1, c) + 1;
            // A diagonal step may not cut the corner of a blocked cell.
            for (int side : {-1, 1})
                if (g.Free(r, c + side) && g.Free(r + 1, c))
                    best = std::min(best, g.Cost(r + 1, c + side) + DIAGONAL);
            g.cost[g.At(r, c)] = best + g.Toll(r, c);
        }
        // Aside along the row, both ways.
        for (int c = 1; c < g.cols; ++c)
            if (g.Free(r, c))
                g.cost[g.At(r, c)] = std::min(g.cost[g.At(r, c)], g.Cost(r, c - 1) + 1 + g.Toll(r, c));
        // The first pass carries costs to the right and this one to the left. Together they settle
        // the row however many cells a sidestep spans.
        for (int c = g.cols - 2; c >= 0; --c)
            if (g.Free(r, c))
                g.cost[g.At(r, c)] = std::min(g.cost[g.At(r, c)], g.Cost(r, c + 1) + 1 + g.Toll(r, c));
    }
}

} // namespace

Vector2 PlanCourseStep(Vector2 at, const std::vector<CourseHazard>& hazards, CourseBounds bounds) {
    if (at.y >= bounds.finishZ) return {0, 1};
    Grid g = Rasterise(at, hazards, bounds);
    // A runner outside the lanes starts from the nearest edge column.
    const int start = std::clamp(static_cast<int>(std::lround((at.x - g.x0) / CELL)), 0, g.cols - 1);
    // Inside a hazard's extents the start would otherwise count as blocked, and its neighbours
    // could not route through it.
    g.blocked[g.At(0, start)] = 0; // where the runner stands is where it starts from
    CostToFinish(g);
    int r = 0, c = start;
    // Aiming several cells ahead allows headings between the grid's own: one diagonal and two
    // straight steps point along (0.5, 1.5).
    for (int step = 0; step < LOOK_STEPS && r < g.rows - 1; ++step) {
        struct Move {
            int dr, dc;
            float cost;
        };
        // Straight ahead is tried first, and a later move must be clearly cheaper, so ties do not
        // make the runner swerve.
        const Move moves[] = {{1, 0, 1}, {1, -1, DIAGONAL}, {1, 1, DIAGONAL}, {0, -1, 1}, {0, 1, 1}};
        float best = INF;
        int nr = r, nc = c;
        for (const Move& m : moves) {
            if (m.dr == 1 && m.dc != 0 && !(g.Free(r, c + m.dc) && g.Free(r + 1, c))) continue;
            // The neighbour's cost already holds its toll, so just the length of the step is
            // added.
            const float total = g.Cost(r + m.dr, c + m.dc) + m.cost;
            if (total < best - 1e-4f) {
                best = total;
                nr = r + m.dr;
                nc = c + m.dc;
            }
        }
        if (best == INF) break;
        r = nr;
        c = nc;
    }
    // No move was possible, so the runner goes straight on.
    if (r == 0 && c == start) return {0, 1};
    const Vector2 target{g.x0 + static_cast<float>(c) * CELL, g.z0 + static_cast<float>(r) * CELL};
    return (target - at).Normalized();
}

} // namespace tenfold
