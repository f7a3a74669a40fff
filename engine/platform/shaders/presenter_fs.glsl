#glwrenk(ES2) #version 100
#glwrenk(2)   #version 110
#glwrenk(3)   #version 140

// Looks each pixel of the 8-bit frame up in the palette and applies gamma.

#ifdef GL_ES
precision mediump float;
#endif

#if __VERSION__ >= 130
#define varying in
#define texture2D texture
out vec4 o_fragcolour;
#else
#define o_fragcolour gl_FragColor
#endif

uniform sampler2D u_frame;
uniform sampler2D u_palette;
uniform float u_gamma;
varying vec2 v_texcoord;

void main() {
    // Index i reads as i / 255, which falls inside texel i of 256; 255 gets there by clamping.
    float index = texture2D(u_frame, v_texcoord).r;
    vec3 colour = texture2D(u_palette, vec2(index, 0.5)).rgb;
    o_fragcolour = vec4(pow(colour, vec3(1.0 / u_gamma)), 1.0);
}
