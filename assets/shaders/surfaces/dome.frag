// A settlement's shield, whole at _Show 1 and gone at 0.5.
#include "surface.glsl"
#include "honeycomb.glsl"

uniform float _Show;

void main() {
    honeycomb(_Show * 2.0 - 1.0);
}
