// Plays an archiver that Debian does not ship (PKZIP-style, LH), so the
// back-ends for them can run end to end:
//   PELZOR_STANDIN_ARGS     file to append the arguments to, one per line,
//                           each run closed by a separator line
//   PELZOR_STANDIN_LISTING  file whose bytes are printed to standard output
//   PELZOR_STANDIN_EXIT     exit status (default 0)
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char **argv) {
    if (const char *argsFile = std::getenv("PELZOR_STANDIN_ARGS"); argsFile && *argsFile) {
        std::ofstream out(argsFile, std::ios::app | std::ios::binary);
        for (int i = 0; i < argc; ++i)
            out << argv[i] << '\n';
        out << "----\n";
    }
    if (const char *listing = std::getenv("PELZOR_STANDIN_LISTING"); listing && *listing) {
        std::ifstream in(listing, std::ios::binary);
        std::cout << in.rdbuf();
        std::cout.flush();
    }
    const char *status = std::getenv("PELZOR_STANDIN_EXIT");
    return status && *status ? std::atoi(status) : 0;
}
