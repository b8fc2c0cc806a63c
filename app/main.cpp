// Entry point of zentavo-racing.
int main() { return 0; }
