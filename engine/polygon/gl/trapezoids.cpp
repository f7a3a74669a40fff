// Sweeps an outline from top to bottom. Between two rows that hold corners the edges keep their order, and each pair
// of them bounds a span; a span becomes a trapezoid once its two edges stop being a pair.
#include "engine/polygon/gl/trapezoids.h"

#include <algorithm>

namespace polygon {
namespace {

// The top lies strictly above the bottom, as slanting_edges ensures, so x_at never divides by
// zero.
struct Edge {
    Vec2 top, bottom;

    double x_at(double y) const { return std::lerp(top.x, bottom.x, (y - top.y) / (bottom.y - top.y)); }
};

// The pointers lead into the edge list of tessectrap, which must not change while spans exist. The
// top may lie several rows above the current one.
struct Span {
    const Edge *left, *right;
    double top;

    Trapezoid down_to(double y) const {
        return {top, left->x_at(top), right->x_at(top), y, left->x_at(y), right->x_at(y)};
    }
};

// Every edge that is not horizontal.
std::vector<Edge> slanting_edges(std::span<const Loop> loops) {
    std::vector<Edge> edges;
    for (const Loop& loop : loops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec2 from = loop[i], to = loop[(i + 1) % loop.size()];
            // A horizontal edge has no single x at its row; the slanting edges that meet it supply
            // the row.
            if (from.y != to.y) edges.push_back(from.y < to.y ? Edge{from, to} : Edge{to, from});
        }
    }
    return edges;
}

std::vector<double> corner_rows(std::span<const Edge> edges) {
    std::vector<double> rows;
    for (const Edge& edge : edges) rows.insert(rows.end(), {edge.top.y, edge.bottom.y});
    std::sort(rows.begin(), rows.end());
    // Without duplicates every band has some height, so its middle lies strictly between two rows.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<Span> spans_between(std::span<const Edge> edges, double top, double bottom) {
    std::vector<const Edge*> crossing;
    for (const Edge& edge : edges) {
        // Each edge's ends are rows themselves, so an edge crosses the whole band or none of it.
        if (edge.top.y <= top && edge.bottom.y >= bottom) crossing.push_back(&edge);
    }
    // Edges that share a corner tie at the band's top or bottom, but not halfway.
    const double middle = (top + bottom) / 2;
    std::stable_sort(crossing.begin(), crossing.end(),
                     [&](const Edge* a, const Edge* b) { return a->x_at(middle) < b->x_at(middle); });

    std::vector<Span> spans;
    // Pairing gives the odd-even rule: for a square with a hole, edges 0-1 and 2-3 bound spans and
    // the gap 1-2 stays empty.
    for (size_t i = 0; i + 1 < crossing.size(); i += 2) spans.push_back({crossing[i], crossing[i + 1], top});
    return spans;
}

}  // namespace

std::vector<Trapezoid> tessectrap(std::span<const Loop> loops) {
    const std::vector<Edge> edges = slanting_edges(loops);
    const std::vector<double> rows = corner_rows(edges);

    std::vector<Trapezoid> pieces;
    std::vector<Span> above;
    // At the last row nothing lies below, so every span still open is written out.
    for (size_t row = 0; row < rows.size(); ++row) {
        std::vector<Span> below;
        if (row + 1 < rows.size()) below = spans_between(edges, rows[row], rows[row + 1]);
        for (const Span& span : above) {
            const auto continued = std::find_if(below.begin(), below.end(), [&](const Span& other) {
                return other.left == span.left && other.right == span.right;
            });
            if (continued == below.end()) {
                pieces.push_back(span.down_to(rows[row]));
            } else {
                // The same pair goes on, so it keeps its earlier top: a corner elsewhere at this
                // row does not split the piece.
                continued->top = span.top;
            }
        }
        above = std::move(below);
    }
    return pieces;
}

}  // namespace polygon
