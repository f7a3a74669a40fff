// The two presenters of 8-bit frames that need no OpenGL.
#include "engine/platform/software_presenter.h"

#include <cstdint>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/video.h"

namespace platform {

namespace {

// Either the first two exist, or the third. Their pixels are laid out as a `palentry` is.
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
SDL_Surface* surface = nullptr;

constexpr uint32_t kSurfaceFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;

bool report_failure(const char* object) {
    wrenkprintf("Error creating %s: %s\n", object, SDL_GetError());
    return false;
}

bool start_renderer(Size frame) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return report_failure("renderer");
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);

    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
    if (!texture) return report_failure("texture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // every pixel's alpha is 0
    return true;
}

bool start_surface(Size frame) {
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, SDL_BITSPERPIXEL(kSurfaceFormat), kSurfaceFormat);
    return surface || report_failure("surface");
}

void expand_frame(void* pixels, ptrdiff_t pitch) {
    const int width = xres;
    for (int y = 0; y < yres; ++y) {
        const uint8_t* source = frameplace + ylookup[y];
        uint8_t* dest = static_cast<uint8_t*>(pixels) + y * pitch;
        for (int x = 0; x < width; ++x, dest += sizeof(palentry))
            std::memcpy(dest, &curpalettefaded[source[x]], sizeof(palentry));
    }
}

void present_through_renderer() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    expand_frame(pixels, pitch);
    SDL_UnlockTexture(texture);

    Size output;
    if (SDL_GetRendererOutputSize(renderer, &output.width, &output.height) != 0) return;
    const SDL_Rect place = fit_frame({xres, yres}, output);
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, &place) == 0) SDL_RenderPresent(renderer);
}

void present_through_surface() {
    if (SDL_LockSurface(surface) != 0) return;
    expand_frame(surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);

    SDL_Surface* output = SDL_GetWindowSurface(sdl_window);
    if (!output) return;
    SDL_Rect place = fit_frame({xres, yres}, {output->w, output->h});
    SDL_FillRect(output, nullptr, SDL_MapRGB(output->format, 0, 0, 0));
    if (SDL_BlitScaled(surface, nullptr, output, &place) == 0) SDL_UpdateWindowSurface(sdl_window);
}

}  // namespace

bool start_software_presenter(Size frame) {
    return usesdlrenderer ? start_renderer(frame) : start_surface(frame);
}

void stop_software_presenter() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    texture = nullptr;
    renderer = nullptr;
    surface = nullptr;
}

void present_in_software() {
    if (texture) {
        present_through_renderer();
    } else if (surface) {
        present_through_surface();
    }
}

SDL_Rect fit_frame(Size frame, Size output) {
    // The ratios are 16.16; comparing by a product spares a division by the output's height, which may be 0.
    const int64_t frame_ratio = (int64_t{frame.width} << 16) / frame.height;
    const int64_t output_width = int64_t{output.width} << 16;
    if (output_width < frame_ratio * output.height) {
        const auto height = static_cast<int>(output_width / frame_ratio);
        return {0, (output.height - height) / 2, output.width, height};
    }
    const auto width = static_cast<int>(frame_ratio * output.height >> 16);
    return {(output.width - width) / 2, 0, width, output.height};
}

}  // namespace platform
