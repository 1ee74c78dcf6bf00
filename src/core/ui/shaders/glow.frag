#version 440
// A soft glow around a rounded rectangle: full colour inside the rectangle,
// fading to nothing over `blur` pixels outside it. The item is the
// rectangle grown by `blur` on every side.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;   // premultiplied
    vec2 size;    // the item's size in pixels
    float radius; // the rectangle's corner radius
    float blur;
};

void main()
{
    vec2 p = (qt_TexCoord0 - vec2(0.5)) * size;
    vec2 halfBox = size * 0.5 - vec2(blur);
    float r = min(radius, min(halfBox.x, halfBox.y));
    vec2 q = abs(p) - halfBox + vec2(r);
    float outside = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
    float strength = 1.0 - smoothstep(0.0, max(blur, 0.001), outside);
    fragColor = color * strength * strength * qt_Opacity;
}
