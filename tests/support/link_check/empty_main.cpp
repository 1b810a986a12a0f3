// A program of nothing but the libraries linked into it: it builds only when they need nothing
// else.
int main() {
    return 0;
}
