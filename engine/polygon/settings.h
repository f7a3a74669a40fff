// The polygon renderer's settings. The console shows and changes them; each takes effect where it is next read, so
// those about textures apply from the next load. For the switches, 0 is off.
#pragma once

#include <cstdint>

// ---- What is drawn

extern int32_t usemodels;      // models stand in for the tiles that have one
extern int32_t usehirestile;   // image files and skyboxes stand in for the tiles that have one
extern int32_t usegoodalpha;   // blend every see-through texel instead of discarding the faint ones
extern int32_t glredbluemode;  // alternate views for red-blue glasses

inline constexpr int kPolygonsAsEdges = 1;
inline constexpr int kPolygonsAsPoints = 2;
extern int32_t glpolygonmode;  // for debugging; anything but 0 also clears the screen after each frame

// ---- Multisampling, beyond the platform's `glmultisample`

extern int32_t glnvmultisamplehint;  // the quincunx filter
extern int32_t glsampleshading;      // shade every sample

// ---- Textures

extern int32_t gltexfiltermode;  // a row of `glfiltermodes`
extern int32_t glanisotropy;     // 0 becomes the device's maximum when it is first applied
extern int32_t gltexmaxsize;     // log2 of the largest side; 0 or less becomes the device's maximum at the next upload
extern int32_t gltexmiplevel;    // how many of an image file's finest mip levels are dropped
extern int32_t glusetexcompr;    // image files are compressed
extern int32_t glusetexcache;    // compressed textures are kept on disk from run to run

inline constexpr int kBestCompressionQuality = 2;
extern int32_t gltexcomprquality;  // from 0, the fastest

inline constexpr int kLogTextureErrors = 1;
inline constexpr int kLogEveryTexture = 2;
extern int32_t polyrendtexverbosity;  // 0, or one of the two above
