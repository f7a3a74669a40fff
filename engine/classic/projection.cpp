// Clips walls to the sides of the view, which in view space are the planes x = -y and x = y.
#include "engine/classic/projection.h"

#include "engine/classic/classic.h"

namespace classic {

std::array<Projection, kMaxScans> scan_projection;

namespace {

struct End {
    int32_t column, depth;
};

std::optional<End> left_end(Point2 start, Point2 end) {
    if (start.x >= -start.y) {
        // A start at depth 0 gets this far only at the eye itself, where column_of would divide by
        // zero.
        if (start.x > start.y || start.y == 0) return std::nullopt;
        // A point on the right side of the view projects past the window: with xdimen 320 and
        // halfxdimen 160 it gives 321, cut to 319.
        return End{std::min(column_of(start), xdimen - 1), start.y};
    }
    const int32_t approach = (start.y - end.y) + (start.x - end.x);
    if (end.x < -end.y || approach == 0) return std::nullopt;
    // Finds the depth where the wall crosses x = -y. From (-300, 100) to (100, 500), approach is
    // -800 and the depth is 100 + 400 * -200 / -800 = 200, at the point (-200, 200).
    return End{0, start.y + muldiv(end.y - start.y, start.x + start.y, approach)};
}

std::optional<End> right_end(Point2 start, Point2 end) {
    if (end.x <= end.y) {
        if (end.x < -end.y || end.y == 0) return std::nullopt;
        return End{std::min(column_of(end) - 1, xdimen - 1), end.y};  // the end's own column is the next wall's
    }
    // The mirror image of left_end, for the crossing with x = y.
    const int32_t approach = (end.x - start.x) + (start.y - end.y);
    if (start.x > start.y || approach == 0) return std::nullopt;
    return End{xdimen - 1, start.y + muldiv(end.y - start.y, start.y - start.x, approach)};
}

}  // namespace

std::optional<Projection> project_wall(Point2 start, Point2 end) {
    const std::optional<End> left = left_end(start, end);
    if (!left || left->depth < kNearDepth) return std::nullopt;
    const std::optional<End> right = right_end(start, end);
    // The columns are out of order when both ends fall in one column, as the right end gives up
    // its own.
    if (!right || right->depth < kNearDepth || left->column > right->column) return std::nullopt;
    return Projection{left->column, right->column, left->depth, right->depth, start.x, start.y, end.x, end.y};
}

bool scan_covers(int scan, int column) {
    return scan_projection[scan].columns().contains(column);
}

}  // namespace classic
