// The figures that `make bench` ends with. Each is a ratio of two times taken in the same run, so that it means
// the same on a slow machine as on a fast one.
#pragma once

// Define one at namespace scope to add a row:
//
//     const Ratio kInflate{"inflate", "inflate_ours", "inflate_zlib", 1.25};
struct Ratio {
    // The figure is `scale` times the best time of one iteration of the benchmark `measured`, over that of
    // `yardstick`; or over one second, when `yardstick` is null.
    Ratio(const char* name, const char* measured, const char* yardstick, double target, double scale = 1.0);

    const char* name;
    const char* measured;
    const char* yardstick;
    double target;  // lower is better
    double scale;
};
