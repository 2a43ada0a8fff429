#pragma once

/// Fills every hook through which a lower floor calls upward, and registers every scene and module screen.
/// Call it before the first scene. It makes no singleton and needs no window.
void wireGame();
