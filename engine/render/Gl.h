#pragma once

/// Which GL context is current. A GL object notes the context that it was made in: when that is no longer the
/// current one, its handle means nothing and must be neither used nor deleted.
namespace engine::gl {

/// A number that no earlier context had; 0 when there is none.
unsigned currentContext();
inline bool hasContext() {
    return currentContext() != 0;
}
inline bool isCurrent(unsigned context) {
    return context != 0 && context == currentContext();
}

void contextCreated();
void contextLost();

/// The attribute locations of every program.
enum Attribute : unsigned { Position, Color, TexCoord };

}  // namespace engine::gl
