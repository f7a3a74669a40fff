#glwrenk(ES2) #version 100
#glwrenk(2)   #version 110
#glwrenk(3)   #version 140

// Places text, lines and other overlays. A file of this name in the current folder is used instead.

#if __VERSION__ >= 130
#define attribute in
#define varying out
#endif

uniform mat4 u_projection;
attribute vec3 a_vertex;
attribute vec2 a_texcoord;
varying vec2 v_texcoord;

void main() {
    v_texcoord = a_texcoord;
    gl_Position = u_projection * vec4(a_vertex, 1.0);
}
