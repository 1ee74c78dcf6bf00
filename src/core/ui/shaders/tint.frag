#version 440
// Paints the opaque parts of the source in one colour, keeping its alpha.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color; // premultiplied
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 pixel = texture(source, qt_TexCoord0);
    vec3 pixelRgb = pixel.rgb / max(pixel.a, 0.00390625);
    vec3 tintRgb = color.rgb / max(color.a, 0.00390625);
    fragColor = vec4(mix(pixelRgb, tintRgb, color.a) * pixel.a, pixel.a) * qt_Opacity;
}
