#pragma once

namespace engine {

class Engine;
class Window;

/// Plays in real time until the window is closed, the process is asked to end or the game asks to quit. The game rests while it is minimised.
void RunMainLoop(Engine& engine, Window& window);

} // namespace engine
