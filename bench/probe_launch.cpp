// Starts a program with the frame probe preloaded, noting the moment of launch for its start-up
// time.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE_LIBRARY PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    setenv("LD_PRELOAD", argv[1], 1);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long launchNs = static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
    setenv("QUENVEL2_PROBE_LAUNCH_NS", std::to_string(launchNs).c_str(), 1);
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}
