#pragma once
// One top-down walk of a root canvas: geometry is computed once per element on the way
// down instead of once per ancestor on the way up. Hit-testing, the transform mirror and
// the renderer all walk the tree this way, so they agree on what is where.
#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

struct ElementVisit {
    GameObject& object;
    RectTransform* rect; // none for a plain object placed under a canvas
    Graphic* graphic;    // the element's first graphic, if any
    Canvas& root;
    Affine2 toCanvas;   // the element's local units to the root canvas's units
    Rect localRect;     // around the pivot; empty for a plain object
    Vector2 parentSize; // what the element was laid out in
    Vector2 parentPivot;
    Vector2 pivotPosition; // in the parent's local units
    int sortOrder;         // of the canvas the element is drawn with
    GroupState group;
};

// Pre-order over the active objects under an active, enabled root canvas, the canvas
// itself first; disabled nested canvases hide their subtree.
void VisitCanvas(Canvas& root, const std::function<void(const ElementVisit&)>& visit);

} // namespace engine::ui
