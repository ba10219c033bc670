#pragma once
// Quillmere's drawing kit: the one look every picture shares.
//
// The look is "cosy mystery": warm, flat-painted shapes with soft gradients, a gentle
// vignette, quiet wood and wallpaper textures, 2-unit darker outlines and soft drop shadows.
// Everything here draws in content units on the cairo context a painter is given, so the
// same code makes the 1x and the @2x file. Nothing here is random: textures use Rng with a
// fixed seed, so the same input always gives the same bytes.
//
// This header brings in the whole kit; each part has its own header under kit/:
//   coords.h    room pictures and the screen (roomX, roomY, Rect, ScreenCoords, Saved)
//   colour.h    colours, the palette (pal::) and the fixed-seed randomness (Rng, seedOf)
//   shapes.h    basic shapes and light (roundedRect, panel, shadows, gradients, vignette)
//   surfaces.h  walls, floors, skirting, wood grain, roomShell and roomFinish
//   doors.h     doors closed, open and ajar
//   props.h     furniture and props
//   buttons.h   menu and HUD buttons
//   text.h      fonts, labels, handwriting, segment digits
//   paint.h     the plain cairo helpers (art::paint: kPi, rad, circle, fillWith)
//   colour_cues.h  the second signs of colours a player must tell apart (cuedColour)
#include "tools/artgen/kit/buttons.h"
#include "tools/artgen/kit/colour.h"
#include "tools/artgen/kit/colour_cues.h"
#include "tools/artgen/kit/coords.h"
#include "tools/artgen/kit/doors.h"
#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/props.h"
#include "tools/artgen/kit/shapes.h"
#include "tools/artgen/kit/surfaces.h"
#include "tools/artgen/kit/text.h"
