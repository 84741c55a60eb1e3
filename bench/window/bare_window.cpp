// The yardstick of the window budget: the smallest SDL program that keeps a window of a given
// size on the screen, clearing and presenting it sixty times a second with the same renderer
// flags as the game. What it costs is what any SDL game costs before drawing anything.
//
//     bare_window WIDTHxHEIGHT SECONDS

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int width = 540;
    int height = 1170;
    double seconds = 10.0;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT SECONDS\n");
        return 2;
    }
    if (argc > 2) {
        seconds = std::atof(argv[2]);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1,
                                                                    SDL_RENDERER_ACCELERATED |
                                                                        SDL_RENDERER_TARGETTEXTURE |
                                                                        SDL_RENDERER_PRESENTVSYNC)
                                               : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    bool running = true;
    while (running && SDL_GetTicks64() < end) {
        const Uint64 frameStart = SDL_GetTicks64();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 40, 40, 48, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const Uint64 spent = SDL_GetTicks64() - frameStart;
        if (spent < 16) {
            SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
