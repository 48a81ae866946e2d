// The least that a program can do: open an OpenGL window, show one frame, and wait to be ended.

#include <SDL.h>

#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 750, 1334, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("the first frame is on screen\n", stderr);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
