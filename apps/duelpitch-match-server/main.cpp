// The dedicated match server: reads its settings and hosts match rooms.

int main() { return 0; }
