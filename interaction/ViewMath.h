#pragma once
// The view interaction's arithmetic without widgets: where a magnified view puts the sky's
// origin, the centre a magnified view keeps through a resize, whether Jupiter shows in it,
// and one step of a pan.
// Long = int32_t, Single = float; sums are formed in double and stored as Single.

#include <cstdint>

namespace interaction {

struct Origin {
    float left, top;  // twips of the sky's top-left corner
};

// The origin of a view magnified zoomFactor times around Jupiter's centre at magnification 1
// (centreX, centreY), for a sky pictureHeight twips high; a display scale other than 1 moves it
// by sliderZoom x 80 and x 20 twips per unit of scale.
Origin zoomOrigin(int32_t zoomFactor, int32_t sliderZoom, int32_t centreX, int32_t centreY,
                  double pictureHeight, float viewScale);

// Half the sky's size past its origin, divided by the display scale: the centre a
// magnified view is laid out around again after a resize.
int32_t viewCentre(float origin, double pictureSize, float viewScale);

// Whether a disk of the radius centred x, y twips from the sky's top-left corner shows in a
// sky of the size: its centre the radius, or half the sky where that is less, inside every edge.
bool diskShown(double x, double y, double radius, double width, double height);

// An origin moved against the pointer's travel since the last position taken, at 1/1.2 of it,
// so the drawing follows the pointer and trails it a little.
float panned(float origin, float pointer, int32_t lastPointer);

}  // namespace interaction
