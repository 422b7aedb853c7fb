VARYING vec3 viewNormal;
VARYING vec3 paint;
VARYING vec3 finish;

void MAIN()
{
    viewNormal = mat3(VIEW_MATRIX) * mat3(MODEL_MATRIX) * NORMAL;
    paint = COLOR.rgb;
    finish = vec3(COLOR.a, UV0);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
