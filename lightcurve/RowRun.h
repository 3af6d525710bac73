#pragma once
// The cells of an image's row within a distance of a centre, as one run. The squared distance
// (x - cx)^2 + dy, computed as written, never shrinks away from the centre, so the cells that
// pass a comparison with it lie together: the run is found from the circle's root and then
// settled cell by cell at each end, so that it holds exactly the cells the comparison passes.
// Apertures, annuli and centroids walk these runs instead of testing every cell of a square.

namespace lightcurve {

struct Run {
    int first = 0, last = -1;  // empty when first > last
};

// The x of [from, to] with (x - cx) * (x - cx) + dy <= limit (< limit when strict).
Run RunWithin(double cx, double dy, double limit, bool strict, int from, int to);

}  // namespace lightcurve
