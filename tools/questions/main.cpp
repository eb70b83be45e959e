#include <cstdio>
int main() { std::puts("question tool: not built yet"); return 0; }
