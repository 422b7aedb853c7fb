// A dark line around a shape: the shape a little larger, of which only the rim shows past its front.
VARYING vec3 ink;

const float contourWidth = 0.0048;
const vec3 inkTint = vec3(0.30, 0.22, 0.28);

void MAIN()
{
    ink = COLOR.rgb * inkTint;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL * contourWidth, 1.0);
}
