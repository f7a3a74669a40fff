#glwrenk(ES2) #version 100
#glwrenk(2)   #version 110
#glwrenk(3)   #version 140

// Textures, fogs and shades the world, sprites and models. A file of this name in the current folder is used instead.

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
uniform sampler2D u_glowtexture;
uniform float u_alphacut;
uniform vec4 u_colour;
uniform vec4 u_fogcolour;
uniform float u_fogdensity;
uniform float u_gamma;
varying vec2 v_texcoord;

const float LOG2_E = 1.442695;

void main() {
    vec4 base = texture2D(u_texture, v_texcoord);
    vec4 glow = texture2D(u_glowtexture, v_texcoord);
    if (base.a < u_alphacut) discard;

    // Fog leaves alpha alone, or the clear parts of a distant sprite would fill in.
    float thickness = u_fogdensity * gl_FragCoord.z / gl_FragCoord.w;
    float fog = 1.0 - clamp(exp2(-thickness * thickness * LOG2_E), 0.0, 1.0);
    vec4 fogged = vec4(mix(base.rgb, u_fogcolour.rgb, fog), base.a);

    vec4 colour = mix(fogged * u_colour, glow, glow.a);
    o_fragcolour = vec4(pow(colour.rgb, vec3(1.0 / u_gamma)), colour.a);
}
