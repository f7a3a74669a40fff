// The two presenters of 8-bit frames that need no OpenGL.
#include "engine/platform/software_presenter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/video.h"

namespace platform {

namespace {

// Either the first two exist, or the third. Their pixels are laid out as a `palentry` is.
SDL_Renderer* renderer = nullptr;
// Set only on the renderer path, and `present_in_software` chooses that path by it.
SDL_Texture* texture = nullptr;
// Selects the surface path, but its pixels are used only when the window's are not 4 bytes wide.
SDL_Surface* surface = nullptr;

// SDL names packed formats from the highest bits down, so the name must change with the byte order
// to keep red first in memory, then green and blue.
constexpr uint32_t kSurfaceFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;

bool report_failure(const char* object) {
    wrenkprintf("Error creating %s: %s\n", object, SDL_GetError());
    return false;
}

bool start_renderer(Size frame) {
    // SDL reads this hint when a texture is created, so it has to be set before that.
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
    // X11 can show a surface by itself, but SDL would send it through OpenGL, which is what we are doing without.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, SDL_BITSPERPIXEL(kSurfaceFormat), kSurfaceFormat);
    return surface || report_failure("surface");
}

// `pitch` is in bytes and may exceed the width of a row, so each row's start is computed afresh.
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
    // A locked texture need not hold its earlier pixels, so the whole frame is written each time.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    expand_frame(pixels, pitch);
    SDL_UnlockTexture(texture);

    Size output;
    if (SDL_GetRendererOutputSize(renderer, &output.width, &output.height) != 0) return;
    const SDL_Rect place = fit_frame({xres, yres}, output);
    // The back buffer is undefined after a present, so the bars around the frame must be painted
    // again for each one.
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, &place) == 0) SDL_RenderPresent(renderer);
}

// The top and bottom bars span the full width, and the side bars only the frame's height, so none
// overlap. For a frame at x 240, 1439 wide, in a 1920-pixel output, the right bar starts at 1679
// and is 241 wide.
void clear_around(SDL_Surface& output, SDL_Rect place) {
    const int right = place.x + place.w, bottom = place.y + place.h;
    const SDL_Rect bars[] = {{0, 0, output.w, place.y},
                             {0, bottom, output.w, output.h - bottom},
                             {0, place.y, place.x, place.h},
                             {right, place.y, output.w - right, place.h}};
    SDL_FillRects(&output, bars, std::size(bars), SDL_MapRGB(output.format, 0, 0, 0));
}

// Colours and scales in one pass, onto 4-byte pixels. It picks the same pixels as SDL's scaled blit.
void stretch_frame(SDL_Surface& output, SDL_Rect place) {
    std::array<uint32_t, 256> colours;
    std::ranges::transform(curpalettefaded, colours.begin(),
                           [&](palentry colour) { return SDL_MapRGB(output.format, colour.r, colour.g, colour.b); });
    // Steps are 16.16 source pixels per output pixel, rounded down, and sampling starts half a
    // step in, so the last sample stays inside the frame. For 640 pixels over 1439 the step is
    // 29147, and the last column is (14573 + 1438 * 29147) >> 16 = 639.
    const uint32_t step_x = (xres << 16) / place.w, step_y = (yres << 16) / place.h;
    for (int y = 0; y < place.h; ++y) {
        const uint8_t* source = frameplace + ylookup[(step_y / 2 + y * step_y) >> 16];
        uint32_t* dest = static_cast<uint32_t*>(output.pixels) + (place.y + y) * (output.pitch / 4) + place.x;
        uint32_t column = step_x / 2;
        for (uint32_t& pixel : std::span(dest, place.w)) {
            pixel = colours[source[column >> 16]];
            column += step_x;
        }
    }
}

// A window's surface and a plain one need no locking.
void present_through_surface() {
    // Asked for on every frame, because resizing the window invalidates the surface it had.
    SDL_Surface* output = SDL_GetWindowSurface(sdl_window);
    if (!output) return;
    SDL_Rect place = fit_frame({xres, yres}, {output->w, output->h});
    // `stretch_frame` divides by both sides of this rectangle, so an empty one must not reach it.
    if (SDL_RectEmpty(&place)) return;

    clear_around(*output, place);
    if (output->format->BytesPerPixel == 4) {
        stretch_frame(*output, place);
    } else {
        // For other pixel sizes SDL converts the colours, which needs a 32-bit copy of the frame
        // first.
        expand_frame(surface->pixels, surface->pitch);
        SDL_BlitScaled(surface, nullptr, output, &place);
    }
    SDL_UpdateWindowSurface(sdl_window);
}

}  // namespace

bool start_software_presenter(Size frame) {
    return usesdlrenderer ? start_renderer(frame) : start_surface(frame);
}

// The texture goes first, because destroying a renderer frees its textures too. Each pointer is
// tested, so this also clears up after a start that failed halfway, and the nulls make a second
// call harmless.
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

// Gives the largest centred rectangle with the frame's proportions; `frame.height` must not be 0.
// A 640 by 480 frame has the ratio 87381. In 1080 by 1920 the width is the limit, giving {0, 555,
// 1080, 810}. In 1920 by 1080 the height is, giving {240, 0, 1439, 1080}, one pixel short of 1440
// because the ratio is rounded down.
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
