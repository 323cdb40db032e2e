// Stands in for a program the file-manager integration starts (pelzor, or
// nolmex behind a menu): records its working directory and its arguments,
// each ended by a zero byte, in a new file of $STANDIN_RECORD_DIR.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
    const char *dir = std::getenv("STANDIN_RECORD_DIR");
    if (!dir)
        return 1;
    const std::string partial = std::string(dir) + "/." + std::to_string(::getpid());
    FILE *out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return 1;
    char cwd[4096] = {};
    if (!::getcwd(cwd, sizeof cwd))
        cwd[0] = '\0';
    std::fwrite(cwd, 1, std::string(cwd).size() + 1, out);
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, out);
    std::fclose(out);
    // Complete records only: a test may be looking already.
    const std::string done = std::string(dir) + "/" + std::to_string(::getpid()) + ".rec";
    return std::rename(partial.c_str(), done.c_str()) == 0 ? 0 : 1;
}
