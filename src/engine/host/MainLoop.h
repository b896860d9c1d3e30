#pragma once

namespace engine {

class Engine;
class Window;

/// Plays in real time until the window is closed or the process is asked to end. The game rests while it is minimised.
void RunMainLoop(Engine& engine, Window& window);

} // namespace engine
