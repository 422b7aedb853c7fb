VARYING vec3 ink;

void MAIN()
{
    FRAGCOLOR = vec4(min(ink, 1.0), 1.0);
}
