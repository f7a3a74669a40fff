// Applies the filter, anisotropy and wrapping settings to textures.
#include "engine/polygon/textures/filtering.h"

#include <algorithm>

#include "engine/polygon/models/models.h"
#include "engine/polygon/settings.h"

namespace {

bool has_anisotropy() {
    return glinfo.max_anisotropy > 1.0f;
}

// An anisotropy outside the range from 1 to the device's limit becomes the limit, so 0 asks for
// the most there is: with a limit of 16, both 0 and 32 turn into 16. The filter mode must be
// clamped before apply_filter uses it as an index into glfiltermodes.
void bring_settings_into_range() {
    gltexfiltermode = std::clamp(gltexfiltermode, 0, kLastFilterMode);
    const auto most = static_cast<int32_t>(glinfo.max_anisotropy);
    if (has_anisotropy() && (glanisotropy < 1 || glanisotropy > most)) glanisotropy = most;
}

void apply_filter(const PTMHead& record) {
    if (!record.name) return;
    glfunc.glBindTexture(GL_TEXTURE_2D, record.name);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glfiltermodes[gltexfiltermode].magnification);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glfiltermodes[gltexfiltermode].minification);
    if (has_anisotropy())
        glfunc.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(glanisotropy));
}

}  // namespace

void apply_texture_parameters(const PTMHead& record, bool clamped) {
    if (!record.name) return;
    bring_settings_into_range();
    apply_filter(record);
    // GL_CLAMP lets linear filtering mix the border colour in at the edges, so it serves just
    // where the device has no GL_CLAMP_TO_EDGE.
    const GLint clamp = glinfo.clamptoedge ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glfunc.glTexParameteri(GL_TEXTURE_2D, axis, clamped ? clamp : GL_REPEAT);
}

void gltexapplyprops() {
    bring_settings_into_range();
    // Wrapping is left as it was, because it follows from each texture's clamped flag and not from
    // the settings.
    for (PTIter walk = PTIterNew(); const PTHead* head = PTIterNext(walk);) {
        for (const PTMHead* record : head->pic) {
            if (record) apply_filter(*record);
        }
    }
    for_each_skin_texture(apply_filter);
}
