/*
 * Starts the game and turns an escaping standard exception into exit status 1.
 */
#include <cstdio>
#include <exception>

#include "app/owl_main.h"

int main(int argc, char** argv) {
    try {
        return OwlMain(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanti: %s\n", e.what());
        return 1;
    }
}
