/*
 * Numbers GL contexts from 1 upwards, goes on counting after a loss, and remembers the current
 * one.
 */
#include "engine/render/Gl.h"

namespace engine::gl {
namespace {

unsigned contextsMade = 0;
unsigned current = 0;

}  // namespace

unsigned currentContext() {
    return current;
}

void contextCreated() {
    current = ++contextsMade;
}

void contextLost() {
    current = 0;
}

}  // namespace engine::gl
