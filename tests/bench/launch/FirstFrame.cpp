// Preloaded into a program as it ships, this ends it once its first frame shows, and prints the time since the epoch
// in microseconds and the resident memory in MiB.
#include <chrono>
#include <cstdio>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include "../Memory.h"

void SDL_GL_SwapWindow(SDL_Window* window) {
    using namespace std::chrono_literals;
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    const long micros = std::chrono::system_clock::now().time_since_epoch() / 1us;
    dprintf(STDOUT_FILENO, "%ld %.1f\n", micros, bench::residentMib());
    _exit(EXIT_SUCCESS);
}
