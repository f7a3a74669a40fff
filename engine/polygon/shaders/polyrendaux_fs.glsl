#glwrenk(ES2) #version 100
#glwrenk(2)   #version 110
#glwrenk(3)   #version 140

// Colours text, lines and other overlays. A file of this name in the current folder is used instead.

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

uniform sampler2D u_texture;
uniform vec4 u_colour;
uniform vec4 u_bgcolour;
uniform int u_mode;
uniform float u_gamma;
varying vec2 v_texcoord;

const int MODE_TEXT = 0;
const int MODE_TILE = 1;

void main() {
    vec4 texel = texture2D(u_texture, v_texcoord);
    vec4 colour = u_colour;
    if (u_mode == MODE_TEXT) {
        colour = mix(u_bgcolour, u_colour, texel.a);
    } else if (u_mode == MODE_TILE) {
        colour = mix(u_bgcolour, texel, texel.a);
    }
    o_fragcolour = vec4(pow(colour.rgb, vec3(1.0 / u_gamma)), colour.a);
}
