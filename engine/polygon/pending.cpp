// Entry points of the polygon renderer that have no body yet.
#include "engine/polygon/polyrend.h"
#include "engine/polygon/settings.h"

int32_t glusetexcache = 1;
int32_t hicfirstinit;
uint8_t mdinited;
float gtang;
int32_t mdtims, omdtims;

void polyrend_initosdfuncs() {}
void hicinit() {}
void mdinit() {}
void freeallmodels() {}
void PTCacheLoadIndex() {}
void PTCacheUnloadIndex() {}
void PTClear() {}
void polyrend_glreset() {}
void polyrend_glinit() {}
void polyrend_setview() {}
void polyrend_nextpage() {}
void polyrend_aftershowframe() {}
void polyrend_texinvalidate(int, int, int) {}
void polyrend_texinvalidateall() {}
void replace_voxel_model(int, const std::string&) {}
