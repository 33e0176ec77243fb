// The floor of any process: a statically linked C++ program that does nothing.
int main() {
    return 0;
}
