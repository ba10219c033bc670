#pragma once
// Basic shapes and light: rounded boxes, outlines, shadows, gradients, gloss, vignette, glow.
#include <cairo.h>

#include "tools/artgen/kit/colour.h"
#include "tools/artgen/kit/coords.h"

namespace art::kit {

// ---------------------------------------------------------------- basic shapes
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);  // path only
// A five-pointed star about the origin, its first point straight up (path only).
void starPath(cairo_t* cr, double outer, double inner);
// Fill with `fill`, then a 2-unit outline in a darker tone of the fill (or `outline`).
void fillOutline(cairo_t* cr, Colour fill, double lineWidth = 2.0);
void fillOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth = 2.0);
// A rounded box with a soft top-to-bottom gradient and the house outline.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour fill,
           double lineWidth = 2.0);
// A soft drop shadow under a rounded box (drawn before the box). `spread` is the blur size.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread = 6.0,
                double alpha = 0.35, double dx = 2.0, double dy = 4.0);
// A soft oval contact shadow on the floor under a standing object.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// Fills a rectangle with a vertical / radial gradient.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top,
                      Colour bottom);
void radialFill(cairo_t* cr, double cx, double cy, double r, Colour inner, Colour outer);
// A lit ball / knob / rivet: circle (cx,cy,r) with its highlight towards the upper left.
void sphere(cairo_t* cr, double cx, double cy, double r, Colour light, Colour dark);
// A small highlight streak along the upper edge of a rounded box, for gloss.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.25);

// ---------------------------------------------------------------- light
// Darkens the edges of (x,y,w,h) gently. strength 0..1 (0.45 is the room default).
void vignette(cairo_t* cr, double x, double y, double w, double h, double strength = 0.45);
// Additive-looking warm glow: a radial gradient fading to nothing at r.
void lightGlow(cairo_t* cr, double cx, double cy, double r, Colour c = pal::candle,
               double alpha = 0.55);

namespace detail {
// A vignette whose shape comes from `shape`, darkening everything inside `area`.
void vignetteShaped(cairo_t* cr, Rect shape, Rect area, double strength);
}  // namespace detail

}  // namespace art::kit
