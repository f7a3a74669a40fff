#glwrenk(ES2) #version 100
#glwrenk(2)   #version 110
#glwrenk(3)   #version 140

// Places the quad that carries the 8-bit frame.

#if __VERSION__ >= 130
#define attribute in
#define varying out
#endif

attribute vec2 a_vertex;
attribute vec2 a_texcoord;
varying vec2 v_texcoord;

void main() {
    v_texcoord = a_texcoord;
    gl_Position = vec4(a_vertex, 0.0, 1.0);
}
