// The game client: builds the composition root and runs the frame loop.

int main() { return 0; }
