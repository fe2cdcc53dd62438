#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/mesh.h"

namespace ys {

class DrawList;
struct View;

// Every model is also a sprite, with an ink outline: "model:weapons/w01". So are a template's meshes:
// "template:pets/cat".

/// The angles from which a mesh is best known: a long thing from its side, anything else from its front left.
Vec3 naturalViewAngles(const Mesh& mesh);

/// A square, flat view turned by `angles`, in which the mesh fills all but a `margin` share of each half.
View viewFitting(const Mesh& mesh, Vec3 angles, float margin);

/// Draws a finished list, smoothly and with straight alpha, in the light of a clear day. Needs a GL context.
SpritePixels drawPicture(const DrawList& list, int side);
/// Its two halves: what GL gives back, premultiplied and bottom row first, and the turning of that into a sprite's
/// pixels, which needs no GL context.
SpritePixels readPicture(const DrawList& list, int side);
/// The same as a drawing that GL does on its own threads, for one that may take a few frames.
PendingPixels startPicture(const DrawList& list, int side);
/// The first turning of samples into pixels at a picture's size compiles what llvmpipe needs for it (30 to 60 ms), so
/// a frame that loads does it once, and no picture drawn ahead later has to.
void warmUpPictures();
SpritePixels straightened(const SpritePixels& read);

/// Lays a line of ink, `width` pixels wide, round all that is drawn.
void addOutline(SpritePixels& picture, float width);

} // namespace ys
