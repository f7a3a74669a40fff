// The open strips are a linked list. A line splits those that it ends in or leaves, so that within each piece it
// crosses neither edge; then the pieces are drawn and shrunk, and neighbours with the same edges are joined again.
//
// The mixture of floats and doubles, and the hundredths of a pixel, are what keeps cracks from opening between pieces.
#include "engine/polygon/scene/span_clipper.h"

#include <algorithm>
#include <utility>

#include "engine/scene/view.h"

namespace polygon {
namespace {

constexpr int kMaxNodes = 4096;
constexpr int kEnd = -1;
constexpr int32_t kClosed = -1;
constexpr double kSlack = 0.01;    // pixels; a line this close to an edge counts as on it
constexpr double kOverlap = 0.02;  // pixels; see border_of

// Indexes of a strip's two edges, and of its two ends.
constexpr int kCeiling = 0, kFloor = 1;
constexpr int kNoEdge = -1;
constexpr int kLeft = 0, kRight = 1;

struct Edge {
    std::array<float, 2> y;  // at each end
    int32_t tag;             // which line set it last; neighbours with equal tags lie on one line
};

// A strip, which reaches to the next node's x. The last node only ends the strip before it.
struct vspnode {
    float x;
    std::array<Edge, 2> edges;
    int next;
    int splittag;  // the edge that the current line crosses at x

    bool closed() const { return edges[kCeiling].tag == kClosed; }
    void close() { edges[kCeiling].tag = edges[kFloor].tag = kClosed; }
};

std::array<vspnode, kMaxNodes> vsp;  // the list starts at node 0
int nodes_used;                      // the nodes beyond have never been taken in this view
int first_free;                      // a list of those that have been given back
int32_t gtag;                        // the current line's tag
ColumnRange columns;

// ---- The nodes

// kEnd when there is none left.
int take_node() {
    if (first_free != kEnd) return std::exchange(first_free, vsp[first_free].next);
    return nodes_used < kMaxNodes ? nodes_used++ : kEnd;
}

// Adds a column of the window's outline, in place of one that is not left of it.
void append_column(double x, double ceiling, double floor) {
    if (nodes_used > 0 && x <= vsp[nodes_used - 1].x) --nodes_used;
    vspnode& node = vsp[nodes_used++];
    node.x = static_cast<float>(x);
    node.edges[kCeiling].y[kLeft] = static_cast<float>(ceiling);
    node.edges[kFloor].y[kLeft] = static_cast<float>(floor);
}

void link_columns() {
    for (int i = 0; i < nodes_used; ++i) {
        const bool last = i + 1 == nodes_used;
        vsp[i].next = last ? kEnd : i + 1;
        for (const int edge : {kCeiling, kFloor}) {
            vsp[i].edges[edge].y[kRight] = vsp[last ? i : i + 1].edges[edge].y[kLeft];
            vsp[i].edges[edge].tag = i;
        }
    }
    gtag = nodes_used;
}

void join_strips() {
    for (vspnode* strip = vsp.data(); strip->next != kEnd;) {
        auto& [ceiling, floor] = strip->edges;
        if (ceiling.y[kLeft] >= floor.y[kLeft] && ceiling.y[kRight] >= floor.y[kRight]) strip->close();

        vspnode& next = vsp[strip->next];
        if (ceiling.tag != next.edges[kCeiling].tag || floor.tag != next.edges[kFloor].tag) {
            strip = &next;
            continue;
        }
        ceiling.y[kRight] = next.edges[kCeiling].y[kRight];
        floor.y[kRight] = next.edges[kFloor].y[kRight];
        const int freed = std::exchange(strip->next, next.next);
        next.next = std::exchange(first_free, freed);
    }
}

// ---- One line

struct Line {
    const Paint& paint;
    int edge;  // the edge that it moves
    float x0, y0, x1, y1;
    float slope = (y1 - y0) / (x1 - x0);

    float y_at(float x) const { return (x - x0) * slope + y0; }
};

// A strip as it was before the line split it.
struct WholeStrip {
    float left, right, width;
    std::array<float, 2> start, rise;  // of each edge

    explicit WholeStrip(const vspnode& strip) : left(strip.x), right(vsp[strip.next].x), width(right - left) {
        for (const int edge : {kCeiling, kFloor}) {
            start[edge] = strip.edges[edge].y[kLeft];
            rise[edge] = strip.edges[edge].y[kRight] - start[edge];
        }
    }

    bool spans(float x) const { return x > left && x < right; }
};

struct Split {
    float x;
    int edge;  // that the line crosses there
};

struct Splits {
    std::array<Split, 4> list;
    int count = 0;

    void add(Split split) { list[count++] = split; }
};

// Whether an end of the line lies in the strip, on the open side of the edge that the line moves.
bool ends_inside(const Line& line, const WholeStrip& strip, float x, float y) {
    if (!strip.spans(x)) return false;
    const float above = (x - strip.left) * strip.rise[line.edge] - (y - strip.start[line.edge]) * strip.width;
    return line.edge == kCeiling ? above < 0 : above > 0;
}

Splits find_splits(const Line& line, const WholeStrip& strip) {
    Splits splits;
    if (ends_inside(line, strip, line.x0, line.y0)) splits.add({line.x0, kNoEdge});
    for (const int edge : {kCeiling, kFloor}) {
        const float whole = (line.y0 - line.y1) * strip.width - (line.x0 - line.x1) * strip.rise[edge];
        const float part = (line.y0 - strip.start[edge]) * strip.width - (line.x0 - strip.left) * strip.rise[edge];
        if (!(std::abs(part) <= std::abs(whole) && whole * part >= 0 && whole != 0)) continue;
        const float x = (line.x1 - line.x0) * (part / whole) + line.x0;
        if (strip.spans(x)) splits.add({x, edge});
    }
    if (splits.count >= 2) {
        Split &earlier = splits.list[splits.count - 2], &later = splits.list[splits.count - 1];
        if (later.x < earlier.x) std::swap(earlier, later);
    }
    if (ends_inside(line, strip, line.x1, line.y1)) splits.add({line.x1, kNoEdge});
    return splits;
}

// Ends a piece at the split and starts the next there. False, with nothing changed, when there is no node for it.
bool split_piece(vspnode& piece, const WholeStrip& strip, Split split) {
    const int node = take_node();
    if (node == kEnd) return false;
    vspnode& rest = vsp[node] = piece;
    piece.next = node;
    rest.x = split.x;
    rest.splittag = split.edge;
    const float t = (split.x - strip.left) / strip.width;
    for (const int edge : {kCeiling, kFloor})
        piece.edges[edge].y[kRight] = rest.edges[edge].y[kLeft] = t * strip.rise[edge] + strip.start[edge];
    return true;
}

// How far the line has come across a piece at one end, from the edge that it moves toward the other.
enum class Reach { Nowhere, Inside, Across };

Reach reach_at(const Line& line, const vspnode& piece, int end, float y) {
    const int crossed = (end == kLeft ? piece : vsp[piece.next]).splittag;
    const bool above = crossed == kCeiling || y <= piece.edges[kCeiling].y[end] + kSlack;
    const bool below = crossed == kFloor || y >= piece.edges[kFloor].y[end] - kSlack;
    if (above == below) return Reach::Inside;
    return above == (line.edge == kCeiling) ? Reach::Nowhere : Reach::Across;
}

// An edge of a strip, as the border of what is drawn against it. OpenGL snaps corners to a fine grid, so two polygons
// that share a line but not its ends leave pinholes; there the later one reaches a little over the earlier.
ScreenLine border_of(const vspnode& piece, int edge) {
    const double overlap = rendmode != kRenderOpenGl ? 0 : edge == kCeiling ? -kOverlap : kOverlap;
    const auto& y = piece.edges[edge].y;
    return {{piece.x, y[kLeft] + overlap}, {vsp[piece.next].x, y[kRight] + overlap}};
}

// At an end where the two meet, drawpoly makes one corner of them.
void draw_between(const ScreenLine& upper, const ScreenLine& lower, const Paint& paint) {
    drawpoly({upper.left, upper.right, lower.right, lower.left}, paint);
}

void cover_piece(const Line& line, vspnode& piece) {
    const float left = piece.x, right = vsp[piece.next].x;
    if (line.x0 > left || right > line.x1) return;

    Edge moved = {{line.y_at(left), line.y_at(right)}, gtag};
    const Reach at_left = reach_at(line, piece, kLeft, moved.y[kLeft]);
    const Reach at_right = reach_at(line, piece, kRight, moved.y[kRight]);
    if (at_left == Reach::Nowhere && at_right == Reach::Nowhere) return;
    if (at_left == Reach::Across && at_right == Reach::Across) {
        draw_between(border_of(piece, kCeiling), border_of(piece, kFloor), line.paint);
        piece.close();
        return;
    }

    Edge& edge = piece.edges[line.edge];
    if (at_left == Reach::Nowhere) moved.y[kLeft] = edge.y[kLeft];
    if (at_right == Reach::Nowhere) moved.y[kRight] = edge.y[kRight];
    const ScreenLine from = border_of(piece, line.edge), to = {{left, moved.y[kLeft]}, {right, moved.y[kRight]}};
    line.edge == kCeiling ? draw_between(from, to, line.paint) : draw_between(to, from, line.paint);
    edge = moved;
}

void cover_strip(const Line& line, vspnode& first_piece) {
    const WholeStrip strip(first_piece);
    const Splits splits = find_splits(line, strip);
    first_piece.splittag = vsp[first_piece.next].splittag = kNoEdge;

    vspnode* piece = &first_piece;
    for (int i = 0; i < splits.count && split_piece(*piece, strip, splits.list[i]); ++i) {
        cover_piece(line, *piece);
        piece = &vsp[piece->next];
    }
    cover_piece(line, *piece);
}

}  // namespace

void open_spans(const Convex<Vec2>& window) {
    const auto before = [&](size_t corner) { return (corner + window.size() - 1) % window.size(); };
    const auto by_column = [](Vec2 a, Vec2 b) { return a.x < b.x; };
    const size_t leftmost = std::min_element(window.begin(), window.end(), by_column) - window.begin();
    nodes_used = 0;
    first_free = kEnd;
    append_column(window[leftmost].x, window[leftmost].y, window[leftmost].y);

    // The outline runs clockwise along the ceiling and anticlockwise along the floor.
    size_t upper = window.after(leftmost), lower = before(leftmost);
    while (upper != lower) {
        const Vec2 top = window[upper], bottom = window[lower];
        if (top.x < bottom.x) {
            append_column(top.x, top.y, ScreenLine{window[window.after(lower)], bottom}.row_at(top.x));
        } else if (bottom.x < top.x) {
            append_column(bottom.x, ScreenLine{window[before(upper)], top}.row_at(bottom.x), bottom.y);
        } else {
            append_column(top.x, top.y, bottom.y);
        }
        if (!(bottom.x < top.x)) upper = window.after(upper);
        if (!(top.x < bottom.x) && upper != lower) lower = before(lower);
    }
    const Vec2 rightmost = window[upper];
    if (static_cast<float>(rightmost.x) > vsp[nodes_used - 1].x) append_column(rightmost.x, rightmost.y, rightmost.y);

    link_columns();
    columns = {vsp[0].x, vsp[nodes_used - 1].x};
}

ColumnRange span_columns() {
    return columns;
}

bool any_span_open(double left, double right) {
    for (const vspnode* strip = vsp.data(); strip->next != kEnd; strip = &vsp[strip->next]) {
        if (!strip->closed() && vsp[strip->next].x > static_cast<float>(left) && static_cast<float>(right) > strip->x)
            return true;
    }
    return false;
}

void domost(const Paint& paint, Plane side, const ScreenLine& line) {
    // A floor reaches a little higher than asked, to overlap whatever meets it there.
    const double lift = side == Plane::Floor ? kSlack : 0;
    const auto row = [&](double y) { return static_cast<float>(static_cast<float>(y) - lift); };
    const auto left = static_cast<float>(line.left.x), right = static_cast<float>(line.right.x);
    if (!(left < right)) return;
    const Line cut = {
        paint, side == Plane::Floor ? kFloor : kCeiling, left, row(line.left.y), right, row(line.right.y)};

    for (vspnode* strip = vsp.data(); strip->next != kEnd && strip->x < right;) {
        vspnode* const next = &vsp[strip->next];
        if (left < next->x && !strip->closed()) cover_strip(cut, *strip);
        strip = next;
    }
    ++gtag;
    join_strips();
}

}  // namespace polygon
